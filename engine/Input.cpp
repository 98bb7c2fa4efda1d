/*
 * Turns queued touch, mouse, scroll and key events into the state that is polled during a frame.
 * The Simulate calls only add to the queue. BeginFrame clears the last frame's edges, then applies
 * at most one event per channel (a finger, the mouse, the scroll, a key) and leaves the rest for
 * later frames, so a press and its release queued together show up in two frames instead of
 * cancelling out in one. The getters read the result, with the first touch standing in for the
 * mouse and its button 0, except in the RealMouse ones.
 */
#include "engine/Input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {
constexpr int kButtons = 3;
constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);

// One queued event. The fields depend on the kind: id is a finger, a mouse button or a key index,
// and position holds the delta for a scroll.
struct Pending {
    enum class Kind { Touch, Mouse, Scroll, Key } kind;
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};
    bool down = false;
    bool moveOnly = false;
};

// The held arrays and the mouse position last from frame to frame; the down and up arrays and the
// scroll last for one. Touches stay in order of arrival, so the front one is the oldest finger
// still tracked.
struct State {
    std::vector<Touch> touches;
    std::deque<Pending> queue;
    glm::vec2 mouse{0.0f};
    bool mouseUsed = false;
    std::array<bool, kButtons> held{}, down{}, up{};
    glm::vec2 scroll{0.0f};
    std::array<bool, kKeys> keyHeld{}, keyDown{}, keyUp{};
};

State& S() {
    static State s;
    return s;
}

void Enqueue(const Pending& p) {
    UiSystem::Get();  // the input step runs from now on
    S().queue.push_back(p);
}

bool Valid(int button) { return button >= 0 && button < kButtons; }
// Clamps a code outside the enum to the last key, so the result can index the key arrays
// unchecked.
size_t K(KeyCode k) { return std::min(static_cast<size_t>(k), kKeys - 1); }

// The pointer holds only until a touch is added or erased.
Touch* FindTouch(int fingerId) {
    for (auto& t : S().touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

// A finger not yet tracked starts with Began whatever phase was sent, so readers see a start
// before any movement. For a tracked finger, the phase follows from what the position did.
void ApplyTouch(const Pending& p, float dt) {
    State& s = S();
    Touch* t = FindTouch(p.id);
    bool ending = TouchEnded(p.phase);
    if (!t) {
        if (ending) return;  // nothing to lift
        Touch n;
        n.fingerId = p.id;
        n.position = n.rawPosition = p.position;
        n.deltaTime = dt;
        n.phase = TouchPhase::Began;
        s.touches.push_back(n);
        return;
    }
    // Taken before the position is overwritten: from (100, 50) to (130, 50) gives (30, 0).
    t->deltaPosition = p.position - t->position;
    t->position = p.position;
    t->deltaTime = dt;
    // An ending phase is kept as sent. Otherwise Stationary holds only if the finger really stayed
    // put; a Stationary event at a new place, or a second Began, becomes Moved.
    if (ending) t->phase = p.phase;
    else if (p.phase == TouchPhase::Stationary && t->deltaPosition == glm::vec2(0.0f)) t->phase = TouchPhase::Stationary;
    else t->phase = TouchPhase::Moved;
}
}  // namespace

bool Input::touchSupported = true;
bool Input::multiTouchEnabled = true;

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

// Returns a copy, which later frames do not change.
Touch Input::GetTouch(int index) {
    const auto& t = S().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) throw std::out_of_range("Index out of bounds.");
    return t[static_cast<size_t>(index)];
}

// This is the live list, which the next BeginFrame changes; copy it to keep it longer.
const std::vector<Touch>& Input::touches() { return S().touches; }
bool Input::touchesThisFrame() { return !S().touches.empty(); }

// A touch hides the mouse position, even in the frame it ends, so code that handles a button
// release reads the place where the finger lifted.
glm::vec3 Input::mousePosition() {
    const State& s = S();
    if (!s.touches.empty()) return glm::vec3(s.touches.front().position, 0.0f);
    return glm::vec3(s.mouse, 0.0f);
}

bool Input::mousePresent() { return S().mouseUsed; }

// In the frame the first touch ends, it no longer counts as held and the real button decides.
bool Input::GetMouseButton(int button) {
    const State& s = S();
    if (button == 0 && !s.touches.empty() && !TouchEnded(s.touches.front().phase)) return true;
    return RealMouseButton(button);
}

bool Input::GetMouseButtonDown(int button) {
    const State& s = S();
    if (button == 0 && !s.touches.empty() && s.touches.front().phase == TouchPhase::Began) return true;
    return RealMouseButtonDown(button);
}

bool Input::GetMouseButtonUp(int button) {
    const State& s = S();
    if (button == 0 && !s.touches.empty() && TouchEnded(s.touches.front().phase)) return true;
    return RealMouseButtonUp(button);
}

glm::vec2 Input::mouseScrollDelta() { return S().scroll; }

bool Input::RealMouseButton(int b) { return Valid(b) && S().held[static_cast<size_t>(b)]; }
bool Input::RealMouseButtonDown(int b) { return Valid(b) && S().down[static_cast<size_t>(b)]; }
bool Input::RealMouseButtonUp(int b) { return Valid(b) && S().up[static_cast<size_t>(b)]; }
glm::vec2 Input::RealMousePosition() { return S().mouse; }

bool Input::GetKey(KeyCode key) { return S().keyHeld[K(key)]; }
bool Input::GetKeyDown(KeyCode key) { return S().keyDown[K(key)]; }
bool Input::GetKeyUp(KeyCode key) { return S().keyUp[K(key)]; }
// A touch counts for as long as it is listed, which includes the frame it ends.
bool Input::anyKey() {
    const State& s = S();
    return std::any_of(s.keyHeld.begin(), s.keyHeld.end(), [](bool b) { return b; }) ||
           std::any_of(s.held.begin(), s.held.end(), [](bool b) { return b; }) || !s.touches.empty();
}
bool Input::anyKeyDown() {
    const State& s = S();
    bool began = std::any_of(s.touches.begin(), s.touches.end(), [](const Touch& t) { return t.phase == TouchPhase::Began; });
    return began || std::any_of(s.keyDown.begin(), s.keyDown.end(), [](bool b) { return b; }) ||
           std::any_of(s.down.begin(), s.down.end(), [](bool b) { return b; });
}

void Input::SimulateTouch(int fingerId, TouchPhase phase, glm::vec2 position) {
    Pending p{Pending::Kind::Touch};
    p.id = fingerId;
    p.phase = phase;
    p.position = position;
    Enqueue(p);
}

// Both events belong to one finger, so they take two frames: Began in the first, Ended in the
// second, and the touch is gone in the third.
void Input::SimulateTap(glm::vec2 position, int fingerId) {
    SimulateTouch(fingerId, TouchPhase::Began, position);
    SimulateTouch(fingerId, TouchPhase::Ended, position);
}

// A move uses up the mouse's turn for the frame: a move and then a click need three frames, for
// the move, the press and the release.
void Input::SimulateMouseMove(glm::vec2 position) {
    Pending p{Pending::Kind::Mouse};
    p.position = position;
    p.moveOnly = true;
    Enqueue(p);
}

void Input::SimulateMouseButton(int button, bool down, glm::vec2 position) {
    // Refused here because BeginFrame indexes the button arrays with this number unchecked.
    if (!Valid(button)) return;
    Pending p{Pending::Kind::Mouse};
    p.id = button;
    p.down = down;
    p.position = position;
    Enqueue(p);
}

void Input::SimulateMouseClick(glm::vec2 position, int button) {
    SimulateMouseButton(button, true, position);
    SimulateMouseButton(button, false, position);
}

void Input::SimulateScroll(glm::vec2 delta) {
    Pending p{Pending::Kind::Scroll};
    p.position = delta;
    Enqueue(p);
}

void Input::SimulateKey(KeyCode key, bool down) {
    Pending p{Pending::Kind::Key};
    // Clamped before it is queued, since BeginFrame uses it as an index.
    p.id = static_cast<int>(K(key));
    p.down = down;
    Enqueue(p);
}

void Input::SimulateKeyPress(KeyCode key) {
    SimulateKey(key, true);
    SimulateKey(key, false);
}

// Counts the events still waiting; above zero after BeginFrame means some channel had more than
// one.
size_t Input::pendingEvents() { return S().queue.size(); }
void Input::ClearPending() { S().queue.clear(); }

// Runs once per frame, before the state is read. Old edges must be cleared before the queue is
// applied, or this frame's new ones would be wiped too.
void Input::BeginFrame() {
    State& s = S();
    float dt = Engine::Exists() ? Engine::Current().deltaTime() : 0.0f;
    // A finished touch stays readable for the whole frame it ended in and is dropped only here.
    std::erase_if(s.touches, [](const Touch& t) { return TouchEnded(t.phase); });
    // Fingers without an event this frame rest where they are; an event below overwrites these
    // values.
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.0f);
        t.deltaTime = dt;
    }
    s.down.fill(false);
    s.up.fill(false);
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    s.scroll = glm::vec2(0.0f);

    // One event per channel per frame; later events of a busy channel wait, in order.
    std::vector<int> fingers;
    std::array<bool, kKeys> keyBusy{};
    bool mouseBusy = false, scrollBusy = false;
    for (auto it = s.queue.begin(); it != s.queue.end();) {
        const Pending& p = *it;
        bool busy = false;
        switch (p.kind) {
            case Pending::Kind::Touch:
                // Once a finger has had its event, its later ones are all passed over this frame,
                // which keeps them in order.
                busy = std::find(fingers.begin(), fingers.end(), p.id) != fingers.end();
                if (!busy) {
                    fingers.push_back(p.id);
                    ApplyTouch(p, dt);
                }
                break;
            case Pending::Kind::Mouse:
                busy = mouseBusy;
                if (!busy) {
                    mouseBusy = true;
                    s.mouseUsed = true;
                    s.mouse = p.position;
                    if (!p.moveOnly) {
                        auto b = static_cast<size_t>(p.id);
                        // An edge needs a real change: a second press while the button is held
                        // sets no new down, and a release of a button not held sets no up.
                        if (p.down && !s.held[b]) s.down[b] = true;
                        if (!p.down && s.held[b]) s.up[b] = true;
                        s.held[b] = p.down;
                    }
                }
                break;
            case Pending::Kind::Scroll:
                busy = scrollBusy;
                if (!busy) {
                    scrollBusy = true;
                    s.scroll = p.position;
                }
                break;
            case Pending::Kind::Key: {
                auto k = static_cast<size_t>(p.id);
                busy = keyBusy[k];
                if (!busy) {
                    keyBusy[k] = true;
                    if (p.down && !s.keyHeld[k]) s.keyDown[k] = true;
                    if (!p.down && s.keyHeld[k]) s.keyUp[k] = true;
                    s.keyHeld[k] = p.down;
                }
                break;
            }
        }
        // A waiting event stays in place and is stepped over; an applied one is erased, and the
        // walk goes on from the iterator erase returns. After that, p refers to nothing.
        it = busy ? it + 1 : s.queue.erase(it);
    }
}

// Drops waiting events along with held buttons, keys and touches. The two public flags lie outside
// State and keep their values.
void Input::Reset() { S() = State(); }

}  // namespace engine
