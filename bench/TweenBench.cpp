// A busy screen's worth of tweens stepped frame by frame: moves, pulsing sequences, shakes.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/fx/Tweens.h"

using namespace engine;

static void BM_TweenFrame(benchmark::State& state) {
    EngineOptions options;
    // A fixed clock, time zone setting and seed keep the starting state the same from run to run,
    // whatever the machine's date.
    options.clockStart = 1767261600.0;
    options.useSystemTimeZone = false;
    options.seed = 1;
    options.dataPath = "/tmp/warden-bench-tweens";
    Engine engine(options);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Transform* t = GameObject::Create("t")->transform();
        // Deals the kinds out in turn, so 100 objects give 34 moves, 33 sequences and 33 shakes;
        // endless loops keep that load steady while frames are timed.
        switch (i % 3) {
            case 0: Tweens::LocalMoveY(t, 100.0f, 2.0f).SetLoops(-1, LoopType::Yoyo); break;
            case 1: {
                Sequence s = Sequence::Create();
                s.Append(Tweens::Scale(t, 1.1f, 0.5f)).Append(Tweens::Scale(t, 0.9f, 0.5f)).SetLoops(-1, LoopType::Restart);
                break;
            }
            default: Tweens::ShakePosition(t, 3.0f, 30.0f, 10, 90.0f).SetLoops(-1); break;
        }
    }
    for (auto _ : state) engine.Step(1);
    // One item is one object for one frame; a sequence counts once although it holds two scale
    // tweens.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweenFrame)->Arg(100)->Arg(1000);
