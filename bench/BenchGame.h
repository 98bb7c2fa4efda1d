#pragma once
// What the game benchmarks share: a fresh engine on its own data folder, a set clock and seed,
// and a late-game player booted as the app boots.
#include <filesystem>
#include <string>

#include "content/Content.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "tests/support/LateGame.h"

namespace bench {

inline engine::EngineOptions Options(const std::string& dir) {
    engine::Debug::SetEcho(false);
    std::filesystem::remove_all(dir);
    engine::EngineOptions o;
    o.dataPath = dir;
    o.clockStart = 1767261600.0;
    o.seed = 7;
    return o;
}

// Boots the late-game player on `dir` up to the game's first frame.
inline void BootLateGame(engine::Engine& e, const std::string& dir) {
    RegisterGameContent();
    PrepareLateGame(dir);
    e.LoadSceneNow(kStartSceneName);
    while (e.activeScene() != "Game") e.Step(1);
}

}  // namespace bench
