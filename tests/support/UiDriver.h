#pragma once
// Drives the UI as a player would: taps, holds and drags go through the real input queue and
// the real UI ray cast, so overlays, hit filters and disabled buttons behave as on a phone.
//
// Paths: "Root/Child/Leaf", where Root is the name of an object at the top of the scene (the
// first in creation order that has the rest of the path) and the rest is looked up below it
// with Transform::Find (inactive objects included).
#include <glm/glm.hpp>
#include <string>

#include "engine/GameObject.h"

class Harness;

class UiDriver {
public:
    explicit UiDriver(Harness& harness) : h_(harness) {}

    static engine::GameObject* Find(const std::string& path);
    static engine::GameObject* Find(engine::Transform* root, const std::string& path);
    // The object's path from its root, as Find takes it.
    static std::string PathOf(engine::GameObject* o);
    // The object's screen rectangle and its centre (null object: nothing / zero).
    static engine::Rect ScreenRect(engine::GameObject* o);
    static glm::vec2 Center(engine::GameObject* o);
    // What a tap at the point would hit first (null when no UI there).
    static engine::GameObject* TopHit(glm::vec2 screenPoint);
    // Whether a tap at the object's centre would land on it (or on something inside it).
    static bool Reaches(engine::GameObject* o);

    // A tap (down in one frame, up in the next) at the centre of the object; runs both frames.
    // Returns whether the tap landed on the object (see Reaches), tested before tapping. A
    // missing object taps nothing and returns false.
    bool Click(const std::string& path);
    bool Click(engine::GameObject* o);
    void TapAt(glm::vec2 screenPoint, int fingerId = 0);
    // Press at the object's centre, keep the finger there for `seconds` of game time, release
    // (one more frame).
    bool Hold(const std::string& path, double seconds);
    void HoldAt(glm::vec2 screenPoint, double seconds, int fingerId = 0);
    // Down at `from` (one frame), `frames` moves evenly to `to` (one frame each), up at `to`.
    void Drag(glm::vec2 from, glm::vec2 to, int frames, int fingerId = 0);
    // Drags from the object's centre by `delta` pixels.
    bool DragBy(const std::string& path, glm::vec2 delta, int frames);
    // Drags a slider's handle from its value now to `value`.
    bool DragSliderTo(const std::string& path, float value, int frames = 5);

    // The text of the object's Text (or the first Text below it); empty when there is none.
    static std::string TextOf(const std::string& path);
    static std::string TextOf(engine::GameObject* o);

private:
    Harness& h_;
};
