#pragma once
// What the scripted players (RandomPlayer, SensiblePlayer) share: booting through the start
// scene to the game scene, and the error lines a run tolerates.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/SceneManager.h"

namespace player_support {

// Frames a boot through the start scene may take before the game scene must be there.
inline constexpr int kBootFrameLimit = 600;

// Runs `frame` until the game scene is the active one, `failed` says stop, or the limit is
// reached; whether the game scene is there.
template <class Frame, class Failed>
bool FramesUntilTheGameScene(Frame frame, Failed failed) {
    for (int i = 0; i < kBootFrameLimit && !failed() && engine::SceneManager::GetActiveSceneName() != "Game"; ++i)
        frame();
    return engine::SceneManager::GetActiveSceneName() == "Game";
}

// Whether a log line ends in one of `endings`.
inline bool EndsInOneOf(const std::string& text, const std::vector<std::string>& endings) {
    return std::any_of(endings.begin(), endings.end(), [&](const std::string& e) {
        return text.size() >= e.size() && text.compare(text.size() - e.size(), e.size(), e) == 0;
    });
}

}  // namespace player_support
