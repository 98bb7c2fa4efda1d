// The late-game prison: renovation 5, all eleven lines with every unit, six check points and
// the top cell level, filled by ten game minutes of the flow before it is measured. Reports the
// time of one frame and the heap allocations frames make (counted by this program's own
// allocation functions).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "content/Content.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "simulation/walkers/Prisoner.h"
#include "tests/support/AllocationCounter.h"
#include "bench/BenchGame.h"
#include "tests/support/LateGame.h"


namespace {
const char* kDir = "/tmp/warden-bench-prison";

engine::EngineOptions Options() { return bench::Options(kDir); }

void BootLateGame(engine::Engine& e) {
    bench::BootLateGame(e, kDir);
}

void BM_LateGamePrisonFrame(benchmark::State& state) {
    engine::Engine e(Options());
    BootLateGame(e);
    e.StepSeconds(600);

    std::vector<long> perFrame;
    perFrame.reserve(1 << 20);
    for (auto _ : state) {
        const long n = allocation_counter::Count([&] { e.Step(1); });
        if (perFrame.size() < perFrame.capacity()) perFrame.push_back(n);
    }
    long total = 0, quiet = 0;
    for (long a : perFrame) {
        total += a;
        quiet += a == 0;
    }
    state.counters["prisoners"] = static_cast<double>(engine::GameObject::FindObjectsOfType<Prisoner>().size());
    state.counters["allocs/frame"] = perFrame.empty() ? 0.0 : static_cast<double>(total) / perFrame.size();
    state.counters["frames without alloc"] = perFrame.empty() ? 0.0 : static_cast<double>(quiet) / perFrame.size();
}
BENCHMARK(BM_LateGamePrisonFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

// A game hour of the late-game prison, as `warden --headless --seconds 3600` plays it.
void BM_LateGameHour(benchmark::State& state) {
    for (auto _ : state) {
        engine::Engine e(Options());
        BootLateGame(e);
        e.StepSeconds(3600.0 - e.gameTime());
    }
}
BENCHMARK(BM_LateGameHour)->Unit(benchmark::kSecond)->Iterations(1);
}  // namespace
