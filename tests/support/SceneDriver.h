#pragma once
// Taps scene objects as a player would: at the point where the object shows on the screen
// through the main camera, down in one frame and up in the next, through the real input queue.
// Whatever the game does with the touch (UI in the way, its own ray cast) happens as on a phone.
//
// Paths as in UiDriver ("Root/Child").
#include <glm/glm.hpp>
#include <string>

#include "engine/GameObject.h"
#include "tests/support/UiDriver.h"

class Harness;

class SceneDriver {
public:
    explicit SceneDriver(Harness& harness) : ui_(harness) {}

    // The screen point of the centre of the object's box collider (of its position when it has
    // none) through the main camera; zero without an object or a main camera.
    static glm::vec2 ScreenPoint(engine::GameObject* o);
    // Whether a ray from the main camera through that point hits this object, or one below it,
    // first.
    static bool Reaches(engine::GameObject* o);

    // Taps at the object's screen point and runs both frames. Returns Reaches, tested before the
    // tap. A missing object taps nothing and returns false.
    bool Tap(engine::GameObject* o);
    bool Tap(const std::string& path);
    // Presses at the object's screen point for `seconds` of game time, then releases.
    bool Hold(engine::GameObject* o, double seconds);

private:
    UiDriver ui_;
};
