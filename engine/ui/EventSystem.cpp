/*
 * Turns the state of the fingers and the mouse into handler calls. For a pointer, Process finds
 * its kept record, updates position and delta, casts a ray, then runs press, move and drag in that
 * order, since the later steps read what the earlier ones stored. The records in pointers_ carry a
 * gesture from frame to frame: what was pressed, what may be dragged and which objects are
 * hovered. Selection is separate state, shared by all pointers.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {
constexpr float kDoubleClickTime = 0.3f;

// A key decides only when those before it are equal: sorting layer 1 with order 0 comes ahead of
// layer 0 with order 50.
bool TopFirst(const RaycastResult& a, const RaycastResult& b) {
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.sortingRootId != b.sortingRootId) return a.sortingRootId > b.sortingRootId;  // later canvas on top
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.index < b.index;
}

// For each ancestor of a, starting with a itself, the whole chain of b is searched, so the first
// match is the deepest shared object; it can be a or b. Separate trees give null.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* ta = a->transform(); ta; ta = ta->parent())
        for (Transform* tb = b->transform(); tb; tb = tb->parent())
            if (ta == tb) return ta->gameObject();
    return nullptr;
}

// Keeps the outgoing press in lastPress, which the next press reads to count clicks. The early
// return matters when a drag has already let go of the press: clearing it a second time would
// overwrite lastPress with null.
void SetPress(PointerEventData& d, GameObject* go) {
    if (d.pointerPress.get() == go) return;
    d.lastPress = d.pointerPress;
    d.pointerPress = go;
}
}  // namespace

EventSystem* EventSystem::current() { return &UiSystem::Get().events(); }

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    results.clear();
    for (const auto& r : UiSystem::Get().raycasters())
        if (GraphicRaycaster* rc = r.get()) rc->Raycast(eventData, results);
    std::sort(results.begin(), results.end(), TopFirst);  // a total order: no stable sort (and its buffer) needed
}

GameObject* EventSystem::RaycastTop(glm::vec2 screenPoint) {
    PointerEventData probe(this);
    probe.position = screenPoint;
    RaycastAll(probe, scratch_);
    GameObject* top = scratch_.empty() ? nullptr : scratch_.front().gameObject.get();
    scratch_.clear();
    return top;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    for (const auto& p : pointers_)
        if (p->id == pointerId) return p->data.pointerCurrentRaycast.gameObject.get() != nullptr;
    return false;
}

bool EventSystem::IsPointerOverGameObject() {
    for (const auto& p : pointers_)
        if (p->data.pointerCurrentRaycast.gameObject.get()) return true;
    return false;
}

PointerEventData* EventSystem::pointerData(int pointerId) {
    for (const auto& p : pointers_)
        if (p->id == pointerId) return &p->data;
    return nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (selecting_) return;  // a select handler may not move the selection again
    if (selected_.get() == go) return;
    selecting_ = true;
    BaseEventData d(this);
    // Deselect handlers run while selected_ still holds the old object, select handlers when it
    // already holds the new one.
    ExecuteEvents::Execute<IDeselectHandler>(selected_.get(), d, ExecuteEvents::deselectHandler);
    selected_ = go;
    ExecuteEvents::Execute<ISelectHandler>(go, d, ExecuteEvents::selectHandler);
    selecting_ = false;
}

// The returned reference stays valid while other pointers are added, because the vector holds
// unique_ptrs and only those move; it ends when the record is erased.
PointerEventData& EventSystem::GetPointer(int id, bool& created) {
    for (auto& p : pointers_)
        if (p->id == id) {
            created = false;
            return p->data;
        }
    auto p = std::make_unique<Pointer>(Pointer{id, false, PointerEventData(this)});
    p->data.pointerId = id;
    pointers_.push_back(std::move(p));
    created = true;
    return pointers_.back()->data;
}

void EventSystem::RemoveEnded() {
    std::erase_if(pointers_, [](const auto& p) { return p->ended; });
}

void EventSystem::Reset() {
    pointers_.clear();
    results_.clear();
    scratch_.clear();
    selected_.reset();
    selecting_ = false;
}

void EventSystem::Cast(PointerEventData& d) {
    RaycastAll(d, results_);
    if (results_.empty()) d.pointerCurrentRaycast.Clear();
    else d.pointerCurrentRaycast = results_.front();
    results_.clear();
}

void EventSystem::Process() {
    // Runs before the enabled test, so fingers that lifted in the last pass are dropped even when
    // events are switched off.
    RemoveEnded();
    if (!enabled) return;
    for (const Touch& t : Input::touches()) {
        bool created = false;
        PointerEventData& d = GetPointer(t.fingerId, created);
        bool pressed = t.phase == TouchPhase::Began;
        bool released = TouchEnded(t.phase);
        d.Reset();
        d.button = PointerEventData::InputButton::Left;
        // Must be worked out before position is overwritten below. A press or a new record has no
        // previous position to measure from, so its delta is zero.
        d.delta = (pressed || created) ? glm::vec2(0.0f) : t.position - d.position;
        d.position = t.position;
        d.scrollDelta = glm::vec2(0.0f);
        Cast(d);
        ProcessPress(d, pressed, released, true);
        // A lifted finger has already been sent its exits in ProcessPress; ProcessMove would enter
        // the object under it again.
        if (!released) {
            ProcessMove(d);
            ProcessDrag(d);
        } else {
            for (auto& p : pointers_)
                if (p->id == t.fingerId) p->ended = true;
        }
    }
    if (Input::touchesThisFrame() || !Input::mousePresent()) return;

    bool created = false;
    PointerEventData& d = GetPointer(-1, created);
    glm::vec2 pos = Input::RealMousePosition();
    d.Reset();
    d.button = PointerEventData::InputButton::Left;
    d.delta = created ? glm::vec2(0.0f) : pos - d.position;
    d.position = pos;
    d.scrollDelta = Input::mouseScrollDelta();
    Cast(d);
    ProcessPress(d, Input::RealMouseButtonDown(0), Input::RealMouseButtonUp(0), false);
    ProcessMove(d);
    ProcessDrag(d);
    if (d.IsScrolling()) {
        GameObject* target = ExecuteEvents::GetEventHandler<IScrollHandler>(d.pointerCurrentRaycast.gameObject.get());
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(target, d, ExecuteEvents::scrollHandler);
    }
}

void EventSystem::ProcessPress(PointerEventData& d, bool pressed, bool released, bool isTouch) {
    GameObject* current = d.pointerCurrentRaycast.gameObject.get();
    if (pressed) {
        d.eligibleForClick = true;
        d.delta = glm::vec2(0.0f);
        d.dragging = false;
        d.useDragThreshold = true;
        d.pressPosition = d.position;
        d.pointerPressRaycast = d.pointerCurrentRaycast;

        // Pressing elsewhere than the selection drops it.
        if (ExecuteEvents::GetEventHandler<ISelectHandler>(current) != selected_.get()) SetSelectedGameObject(nullptr);

        // A new finger is over nothing yet, so its enter is sent here, ahead of pointer down; the
        // mouse relies on ProcessMove.
        if (isTouch && d.pointerEnter.get() != current) HandleEnterExit(d, current);

        GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(current, d, ExecuteEvents::pointerDownHandler);
        if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);

        float now = Engine::Exists() ? static_cast<float>(Engine::Current().realTime()) : 0.0f;
        // Example with the mouse: presses on one object at 5.0 and 5.2 give 1 and then 2; a third
        // at 5.6 is 0.4 later and starts again at 1. This test must precede SetPress, which
        // overwrites lastPress.
        if (newPressed && newPressed == d.lastPress.get()) {
            d.clickCount = (now - d.clickTime < kDoubleClickTime) ? d.clickCount + 1 : 1;
        } else {
            d.clickCount = 1;
        }
        d.clickTime = now;

        SetPress(d, newPressed);
        d.rawPointerPress = current;
        d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
        if (GameObject* drag = d.pointerDrag.get())
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, d, ExecuteEvents::initializePotentialDrag);
    }
    if (released) {
        ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.get(), d, ExecuteEvents::pointerUpHandler);
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
        GameObject* press = d.pointerPress.get();
        // A click needs the pressed object to be the nearest click handler under the pointer now,
        // so a child with only a pointer-down handler takes the press and its parent gets no
        // click. The drop is sent only when no click was, and before the end of the drag.
        if (press && press == clickHandler && d.eligibleForClick) {
            ExecuteEvents::Execute<IPointerClickHandler>(press, d, ExecuteEvents::pointerClickHandler);
        } else if (d.pointerDrag.get() && d.dragging) {
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(current, d, ExecuteEvents::dropHandler);
        }
        d.eligibleForClick = false;
        SetPress(d, nullptr);
        d.rawPointerPress.reset();
        if (GameObject* drag = d.pointerDrag.get(); drag && d.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(drag, d, ExecuteEvents::endDragHandler);
        d.dragging = false;
        d.pointerDrag.reset();
        if (isTouch) {
            HandleEnterExit(d, nullptr);  // a lifted finger is over nothing
        } else if (current != d.pointerEnter.get()) {
            // Going through null empties the hover list first, so shared ancestors get an exit and
            // a new enter as well.
            HandleEnterExit(d, nullptr);
            HandleEnterExit(d, current);
        }
    }
}

void EventSystem::ProcessMove(PointerEventData& d) { HandleEnterExit(d, d.pointerCurrentRaycast.gameObject.get()); }

void EventSystem::ProcessDrag(PointerEventData& d) {
    GameObject* drag = d.pointerDrag.get();
    if (!d.IsPointerMoving() || !drag) return;
    if (!d.dragging) {
        glm::vec2 moved = d.position - d.pressPosition;
        float threshold = static_cast<float>(pixelDragThreshold);
        // Squares are compared, which needs no root: with a threshold of 10 a move of (6, 8) gives
        // 100 and starts the drag, while (6, 7) gives 85 and does not.
        if (!d.useDragThreshold || moved.x * moved.x + moved.y * moved.y >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(drag, d, ExecuteEvents::beginDragHandler);
            d.dragging = true;
        }
    }
    if (!d.dragging) return;
    // Once dragging, whatever took the press lets go of it, without a click.
    if (d.pointerPress.get() != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.get(), d, ExecuteEvents::pointerUpHandler);
        d.eligibleForClick = false;
        SetPress(d, nullptr);
        d.rawPointerPress.reset();
    }
    // Read again because the handlers above receive d and may have changed pointerDrag.
    if ((drag = d.pointerDrag.get())) ExecuteEvents::Execute<IDragHandler>(drag, d, ExecuteEvents::dragHandler);
}

// Moves the hover from pointerEnter to newEnter, calling only objects whose hover state changes:
// from Panel/A to Panel/B, A exits and B enters, while Panel and its parents get nothing. With no
// old or no new object nothing is shared, so everything in hovered exits. Both walks go from the
// child upward.
void EventSystem::HandleEnterExit(PointerEventData& d, GameObject* newEnter) {
    if (!newEnter || !d.pointerEnter.get()) {
        std::vector<Ref<GameObject>> was;
        // The list is taken out first, so the loop does not run over d.hovered while handlers can
        // reach it through d.
        was.swap(d.hovered);
        for (auto& h : was) ExecuteEvents::Execute<IPointerExitHandler>(h.get(), d, ExecuteEvents::pointerExitHandler);
        if (!newEnter) {
            d.pointerEnter.reset();
            return;
        }
    }
    if (d.pointerEnter.get() == newEnter) return;
    GameObject* common = CommonRoot(d.pointerEnter.get(), newEnter);
    if (GameObject* old = d.pointerEnter.get()) {
        for (Transform* t = old->transform(); t; t = t->parent()) {
            if (common && t == common->transform()) break;
            ExecuteEvents::Execute<IPointerExitHandler>(t->gameObject(), d, ExecuteEvents::pointerExitHandler);
            RemoveFrom(d.hovered, t->gameObject());
        }
    }
    d.pointerEnter = newEnter;
    for (Transform* t = newEnter->transform(); t; t = t->parent()) {
        if (common && t == common->transform()) break;
        ExecuteEvents::Execute<IPointerEnterHandler>(t->gameObject(), d, ExecuteEvents::pointerEnterHandler);
        d.hovered.push_back(t->gameObject());
    }
}

}  // namespace engine
