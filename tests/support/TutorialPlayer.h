#pragma once
// The tutorial played by a new player through the real interface: each of the twelve steps up
// to its hand-over, with the taps a player makes (the step's buttons, the copies over the
// display's icons, the buildings through the overlay's hole) after the waits a player sees.
//
// Each call returns what did not go as a player expects (a tap that missed its button, a
// building not shown in the hole, a hole that does not let the tap through); empty when all
// went well. Callers report these their own way: tests as failures, long runs as a stop.
#include <string>
#include <vector>

#include "engine/GameObject.h"

class Harness;

class TutorialPlayer {
public:
    static constexpr int kSteps = 12;

    explicit TutorialPlayer(Harness& harness) : h_(harness) {}

    // "UIRoot/System/GuidePanel<n>" and a child path below it.
    static std::string StepPath(int n, const std::string& child = "");
    // Plays step `n` up to its hand-over.
    std::vector<std::string> Finish(int n);
    // Plays steps `from` to 12, stopping at the first step that went wrong.
    std::vector<std::string> PlayFrom(int from = 1);

    // The player taps the building where the step's camera shows it: that point lies in the
    // overlay's hole, which lets it through to the scene (and nowhere else), and the camera's own
    // ray cast reaches the building's collider.
    std::vector<std::string> TapTheSceneThroughTheHole(int step, engine::GameObject* building);

private:
    Harness& h_;
};
