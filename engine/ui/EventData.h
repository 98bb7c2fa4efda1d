#pragma once
// What UI event handlers are told: the hit of a UI ray cast, and the state of a pointer (a
// finger or the mouse) as the event system tracks it from press to release.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/Object.h"

namespace engine {

class EventSystem;
class GameObject;
class GraphicRaycaster;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<GraphicRaycaster> module;
    float distance = 0.0f;
    int index = 0;          // position in the list the ray cast gave
    int depth = 0;          // draw order within its canvas (higher is on top)
    int sortingLayer = 0;   // of its canvas
    int sortingOrder = 0;   // of its canvas
    uint64_t sortingRootId = 0;  // the canvas that orders it; breaks ties between canvases
    glm::vec3 worldPosition{0.0f};
    glm::vec3 worldNormal{0.0f, 0.0f, -1.0f};
    glm::vec2 screenPosition{0.0f};

    bool isValid() const { return gameObject.get() != nullptr; }
    void Clear() { *this = RaycastResult(); }
};

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* system = nullptr) : eventSystem(system) {}
    virtual ~BaseEventData() = default;
    EventSystem* eventSystem;
    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }

private:
    bool used_ = false;
};

class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left, Right, Middle };

    using BaseEventData::BaseEventData;

    Ref<GameObject> pointerEnter;      // what the pointer is over
    Ref<GameObject> pointerPress;      // what took the press (the down handler, else the click handler)
    Ref<GameObject> lastPress;         // the press before, for double taps
    Ref<GameObject> rawPointerPress;   // what was hit at the press, handler or not
    Ref<GameObject> pointerDrag;       // what takes the drag
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;  // every object the pointer is inside, innermost first

    int pointerId = 0;                 // finger id; the mouse's left, right, middle are -1, -2, -3
    glm::vec2 position{0.0f};          // screen pixels
    glm::vec2 delta{0.0f};             // since the last frame
    glm::vec2 pressPosition{0.0f};
    glm::vec2 scrollDelta{0.0f};
    float clickTime = 0.0f;            // real time of the last press
    int clickCount = 0;                // presses in quick succession
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    bool dragging = false;
    InputButton button = InputButton::Left;

    bool IsPointerMoving() const { return delta.x * delta.x + delta.y * delta.y > 0.0f; }
    bool IsScrolling() const { return scrollDelta.x * scrollDelta.x + scrollDelta.y * scrollDelta.y > 0.0f; }
};

}  // namespace engine
