// Drawing one frame as the window does: the new player's first tutorial step (the overlay over
// the whole screen) and the late-game prison with its interface: the time of one frame (the
// game's frame between two drawings is not counted).
#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/platform/FrameDrawer.h"
#include "engine/platform/Painter.h"

namespace {
const char* kDir = "/tmp/warden-bench-drawing";

void Measure(benchmark::State& state, engine::Engine& e) {
    engine::platform::Painter painter(engine::Screen::width, engine::Screen::height);
    engine::platform::DrawFrame(painter);
    for (auto _ : state) {
        engine::platform::DrawFrame(painter);
        state.PauseTiming();
        e.Step(1);
        state.ResumeTiming();
    }
}

void BM_DrawNewPlayerFrame(benchmark::State& state) {
    engine::Engine e(bench::Options(kDir));
    RegisterGameContent();
    e.LoadSceneNow(kStartSceneName);
    while (e.activeScene() != "Game") e.Step(1);
    e.StepSeconds(3);
    Measure(state, e);
}
BENCHMARK(BM_DrawNewPlayerFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_DrawLateGameFrame(benchmark::State& state) {
    engine::Engine e(bench::Options(kDir));
    bench::BootLateGame(e, kDir);
    e.StepSeconds(60);
    Measure(state, e);
}
BENCHMARK(BM_DrawLateGameFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);
}  // namespace
