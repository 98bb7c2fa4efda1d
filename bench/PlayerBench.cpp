// What a player's session costs: a late-game frame with the largest panel open, leaving the
// app (both saves written) and the next launch's loads, and 100 game hours of the random
// player's game (tests/support/RandomPlayer.h) with every check it makes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/Content.h"
#include "core/SaveDataMgr.h"
#include "core/UIManager.h"
#include "economy/GameData.h"
#include "economy/GameDataMgr.h"
#include "economy/PLData.h"
#include "economy/PLDataMgr.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "tests/support/Harness.h"
#include "bench/BenchGame.h"
#include "tests/support/LateGame.h"
#include "tests/support/RandomPlayer.h"

namespace {
const char* kDir = "/tmp/warden-bench-player";

engine::EngineOptions Options() { return bench::Options(kDir); }

void BootLateGame(engine::Engine& e) {
    bench::BootLateGame(e, kDir);
    e.StepSeconds(2);
}

void CloseMiddlePanels(engine::Engine& e) {
    engine::Transform* mid = UIManager::Instance->mid.get();
    for (int i = 0; i < mid->childCount(); ++i) engine::Destroy(mid->GetChild(i)->gameObject());
    e.Step(2);
}

// Opens each panel a player reaches from the heads-up display and keeps open the one that
// makes the most objects.
std::string OpenLargestPanel(engine::Engine& e) {
    UIManager& ui = *UIManager::Instance;
    std::vector<std::pair<std::string, std::function<void()>>> panels = {
        {"prison centre, lines", [&] { ui.ShowProductLineMgrPanel(); }},
        {"prison centre, marketing", [&] { ui.ShowJiJianPanel(); }},
        {"prison centre, revenue", [&] { ui.ShowYinShouPanel(); }},
    };
    for (int line = 0; line < 11; ++line)
        panels.push_back({"line panel " + std::to_string(line), [&ui, line] { ui.ShowProductLineDetailPanel(line); }});
    size_t best = 0, bestCount = 0;
    for (size_t i = 0; i < panels.size(); ++i) {
        const size_t before = e.liveObjectCount();
        panels[i].second();
        e.Step(5);
        const size_t made = e.liveObjectCount() > before ? e.liveObjectCount() - before : 0;
        if (made > bestCount) bestCount = made, best = i;
        CloseMiddlePanels(e);
    }
    panels[best].second();
    e.Step(5);
    return panels[best].first + " (" + std::to_string(bestCount) + " objects)";
}

void BM_LateGameFrameWithTheLargestPanelOpen(benchmark::State& state) {
    engine::Engine e(Options());
    BootLateGame(e);
    e.StepSeconds(300);
    state.SetLabel(OpenLargestPanel(e));
    for (auto _ : state) e.Step(1);
}
BENCHMARK(BM_LateGameFrameWithTheLargestPanelOpen)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// Leaving the app writes both late-game saves (each to a temporary file, flushed and renamed);
// the next launch reads both back through the game's readers.
void BM_SaveAndLoadBothFiles(benchmark::State& state) {
    engine::Engine e(Options());
    BootLateGame(e);
    SaveDataMgr& saves = *SaveDataMgr::getInstance();
    for (auto _ : state) {
        GameDataMgr::Instance->OnApplicationFocus(false);
        PLDataMgr::Instance->OnApplicationFocus(false);
        benchmark::DoNotOptimize(saves.LoadByJson<GameData>(GameDataMgr::Instance->fileName));
        benchmark::DoNotOptimize(saves.LoadByJson<PLData>(PLDataMgr::Instance->fileName));
    }
}
BENCHMARK(BM_SaveAndLoadBothFiles)->Unit(benchmark::kMicrosecond);

// The same, with the flushes left out of the picture: the saves' text and the loads alone.
void BM_SaveAndLoadBothFilesInMemoryFolder(benchmark::State& state) {
    if (!std::filesystem::is_directory("/dev/shm")) return state.SkipWithError("no /dev/shm");
    engine::EngineOptions o = Options();
    o.dataPath = "/dev/shm/warden-bench-player";
    std::filesystem::remove_all(o.dataPath);
    engine::Engine e(o);
    RegisterGameContent();
    PrepareLateGame(o.dataPath);
    e.LoadSceneNow(kStartSceneName);
    while (e.activeScene() != "Game") e.Step(1);
    SaveDataMgr& saves = *SaveDataMgr::getInstance();
    for (auto _ : state) {
        GameDataMgr::Instance->OnApplicationFocus(false);
        PLDataMgr::Instance->OnApplicationFocus(false);
        benchmark::DoNotOptimize(saves.LoadByJson<GameData>(GameDataMgr::Instance->fileName));
        benchmark::DoNotOptimize(saves.LoadByJson<PLData>(PLDataMgr::Instance->fileName));
    }
    std::filesystem::remove_all(o.dataPath);
}
BENCHMARK(BM_SaveAndLoadBothFilesInMemoryFolder)->Unit(benchmark::kMicrosecond);

// 100 game hours of the random player over ten seeds, as `make soak` plays them (even seeds
// start late in the game).
void BM_RandomPlayerHundredHours(benchmark::State& state) {
    for (auto _ : state) {
        long long frames = 0;
        for (uint32_t seed = 1; seed <= 10; ++seed) {
            HarnessOptions options;
            options.seed = seed;
            Harness h(options);
            if (seed % 2 == 0) PrepareLateGame(h.dataDir());
            RandomPlayerLimits limits;
            limits.toleratedErrorEndings = {": no such panel"};
            RandomPlayer player(h, seed, limits);
            if (!player.Play(10 * 3600.0)) return state.SkipWithError(player.failure().c_str());
            frames += player.stats().frames;
        }
        state.counters["frames"] = static_cast<double>(frames);
    }
}
BENCHMARK(BM_RandomPlayerHundredHours)->Unit(benchmark::kSecond)->Iterations(1);
}  // namespace
