#pragma once
// Turns this frame's touches and mouse into UI events, at the input step of every frame (after
// the touches are applied, before any start step). One per running engine: current().
//
// For each pointer: a UI ray cast over every canvas with a raycaster, top-most first (sorting
// layer, sorting order, then creation; within a canvas later siblings on top). On a press the
// nearest object at or above the hit with a pointer-down handler takes it (else the one with a
// click handler); the object with a drag handler is noted and told of a possible drag. A move
// beyond pixelDragThreshold starts the drag (the pressed object is then released without a click).
// On release: pointer up to the pressed object, then a click when the pointer is still over the
// same click handler, then the end of the drag; a finger also leaves (exit) everything it was
// over. Enter and exit follow the pointer as it moves.
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/ui/EventData.h"

namespace engine {

class GameObject;

class EventSystem {
public:
    static EventSystem* current();

    bool enabled = true;       // when false no UI events are sent
    int pixelDragThreshold = 10;

    // Every UI element under eventData.position, top-most first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    // The top-most UI element under a screen point, or null.
    GameObject* RaycastTop(glm::vec2 screenPoint);

    // Whether the pointer (a finger id, or -1 for the mouse) is over a UI element. A finger that
    // lifted this frame still counts until the next frame.
    bool IsPointerOverGameObject(int pointerId);
    // Whether any pointer is.
    bool IsPointerOverGameObject();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* go);

    // The pointer's state as tracked (null when the pointer is not down or known).
    PointerEventData* pointerData(int pointerId);

    // Engine-internal: runs at the input step.
    void Process();
    void Reset();

private:
    PointerEventData& GetPointer(int id, bool& created);
    void RemoveEnded();
    void ProcessPress(PointerEventData& d, bool pressed, bool released, bool isTouch);
    void ProcessMove(PointerEventData& d);
    void ProcessDrag(PointerEventData& d);
    void HandleEnterExit(PointerEventData& d, GameObject* newEnter);
    void Cast(PointerEventData& d);

    struct Pointer {
        int id;
        bool ended;
        PointerEventData data;
    };
    std::vector<std::unique_ptr<Pointer>> pointers_;
    std::vector<RaycastResult> results_;
    std::vector<RaycastResult> scratch_;
    bool selecting_ = false;
    Ref<GameObject> selected_;
};

}  // namespace engine
