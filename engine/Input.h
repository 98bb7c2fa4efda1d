#pragma once
// Touches, the mouse and keys, as of this frame. The state changes only at the input step of a
// frame; between frames it holds still.
//
// Tests and the driver inject input with the Simulate calls: the events are queued and applied
// at the input step of the next frame, then the UI events are dispatched there. Each finger,
// mouse button and key takes at most one queued event per frame (the rest wait for the frames
// after), so a tap (press, release) spans two frames. A finger with no event in a frame is
// Stationary; one that ended is gone the frame after.
//
// As on a phone, the first touch also drives the mouse state that game code reads (position,
// button 0). UI events come from the touches; from the mouse only once the mouse itself was used.
#include <glm/glm.hpp>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
// The finger was lifted, or the touch was lost.
inline bool TouchEnded(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 rawPosition{0.0f};
    glm::vec2 deltaPosition{0.0f};
    float deltaTime = 0.0f;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode {
    None, Backspace, Tab, Return, Escape, Space,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    UpArrow, DownArrow, RightArrow, LeftArrow, Menu,
    Count
};

class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);  // index 0 .. touchCount()-1
    static const std::vector<Touch>& touches();
    static bool touchSupported;
    static bool multiTouchEnabled;

    static glm::vec3 mousePosition();
    static bool mousePresent();  // a mouse was used (headless: by Simulate calls)
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 mouseScrollDelta();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    // ---- injection (queued for the next frames)
    static void SimulateTouch(int fingerId, TouchPhase phase, glm::vec2 position);
    // Finger down this frame, up the next, at the same point.
    static void SimulateTap(glm::vec2 position, int fingerId = 0);
    static void SimulateMouseMove(glm::vec2 position);
    static void SimulateMouseButton(int button, bool down, glm::vec2 position);
    static void SimulateMouseClick(glm::vec2 position, int button = 0);
    static void SimulateScroll(glm::vec2 delta);
    static void SimulateKey(KeyCode key, bool down);
    // Key down this frame, up the next.
    static void SimulateKeyPress(KeyCode key);
    static size_t pendingEvents();
    static void ClearPending();

    // Engine-internal: the input step applies the queue; the reset forgets everything.
    static void BeginFrame();
    static void Reset();
    // Whether touches existed this frame (they take over the mouse).
    static bool touchesThisFrame();
    // Mouse state of the mouse itself, not the touch standing in for it.
    static bool RealMouseButton(int button);
    static bool RealMouseButtonDown(int button);
    static bool RealMouseButtonUp(int button);
    static glm::vec2 RealMousePosition();
};

}  // namespace engine
