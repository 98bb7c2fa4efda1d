// One frame of the world: empty, and with 10,000 components that have a per-frame step.
#include <benchmark/benchmark.h>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {
struct Ticker : engine::Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};

// The baseline: what a step costs before the benchmark adds objects of its own.
void BM_FrameEmptyWorld(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    engine::EngineOptions o;
    o.dataPath = "/tmp/warden-bench";
    o.clockStart = 1767261600.0;
    engine::Engine e(o);
    for (auto _ : state) e.Step(1);
}
BENCHMARK(BM_FrameEmptyWorld);

void BM_FrameTenThousandUpdaters(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    engine::EngineOptions o;
    o.dataPath = "/tmp/warden-bench";
    o.clockStart = 1767261600.0;
    engine::Engine e(o);
    const int objects = static_cast<int>(state.range(0));
    for (int i = 0; i < objects; ++i) engine::GameObject::Create("ticker")->AddComponent<Ticker>();
    // Runs before the timed loop so that the new components' one-time start work stays out of the
    // measured frames.
    e.Step(1);  // start steps
    for (auto _ : state) e.Step(1);
    // Counts component updates, not frames: 100 iterations over 1000 objects give 100,000 items,
    // which makes the rates of both sizes comparable.
    state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(BM_FrameTenThousandUpdaters)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
}  // namespace
