#pragma once
// Sends a UI event to an object: every enabled component on it that implements the handler
// interface gets the call (each guarded). Bubbling forms find the nearest ancestor (or the
// object itself) that has such a component.
//
//   ExecuteEvents::Execute(target, eventData, ExecuteEvents::pointerClickHandler);
//   GameObject* h = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
#include <stdexcept>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class ExecuteEvents {
public:
    template <class H>
    using EventFunction = void (*)(H* handler, BaseEventData& eventData);

    static void pointerEnterHandler(IPointerEnterHandler* h, BaseEventData& d) { h->OnPointerEnter(Pointer(d)); }
    static void pointerExitHandler(IPointerExitHandler* h, BaseEventData& d) { h->OnPointerExit(Pointer(d)); }
    static void pointerDownHandler(IPointerDownHandler* h, BaseEventData& d) { h->OnPointerDown(Pointer(d)); }
    static void pointerUpHandler(IPointerUpHandler* h, BaseEventData& d) { h->OnPointerUp(Pointer(d)); }
    static void pointerClickHandler(IPointerClickHandler* h, BaseEventData& d) { h->OnPointerClick(Pointer(d)); }
    static void initializePotentialDrag(IInitializePotentialDragHandler* h, BaseEventData& d) {
        h->OnInitializePotentialDrag(Pointer(d));
    }
    static void beginDragHandler(IBeginDragHandler* h, BaseEventData& d) { h->OnBeginDrag(Pointer(d)); }
    static void dragHandler(IDragHandler* h, BaseEventData& d) { h->OnDrag(Pointer(d)); }
    static void endDragHandler(IEndDragHandler* h, BaseEventData& d) { h->OnEndDrag(Pointer(d)); }
    static void dropHandler(IDropHandler* h, BaseEventData& d) { h->OnDrop(Pointer(d)); }
    static void scrollHandler(IScrollHandler* h, BaseEventData& d) { h->OnScroll(Pointer(d)); }
    static void selectHandler(ISelectHandler* h, BaseEventData& d) { h->OnSelect(d); }
    static void deselectHandler(IDeselectHandler* h, BaseEventData& d) { h->OnDeselect(d); }
    static void submitHandler(ISubmitHandler* h, BaseEventData& d) { h->OnSubmit(d); }
    static void cancelHandler(ICancelHandler* h, BaseEventData& d) { h->OnCancel(d); }

    // True when at least one component took the event.
    template <class H>
    static bool Execute(GameObject* target, BaseEventData& eventData, EventFunction<H> fn) {
        if (!target || target->destroyed()) return false;
        // Collected first: a handler may add components to the object.
        H* found[16];
        std::vector<H*> more;
        int n = 0;
        for (const auto& c : target->components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (H* h = dynamic_cast<H*>(c.get())) {
                if (n < 16) found[n++] = h;
                else more.push_back(h);
            }
        }
        for (int i = 0; i < n; ++i) Engine::GuardCall([&] { fn(found[i], eventData); });
        for (H* h : more) Engine::GuardCall([&] { fn(h, eventData); });
        return n > 0;
    }

    // Sends to the nearest object from `root` upward that takes it; returns that object.
    template <class H>
    static GameObject* ExecuteHierarchy(GameObject* root, BaseEventData& eventData, EventFunction<H> fn) {
        for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent()) {
            if (Execute<H>(t->gameObject(), eventData, fn)) return t->gameObject();
        }
        return nullptr;
    }

    template <class H>
    static bool CanHandleEvent(GameObject* go) {
        if (!go || go->destroyed()) return false;
        for (const auto& c : go->components())
            if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
        return false;
    }

    // The object from `root` upward that would take the event, or null.
    template <class H>
    static GameObject* GetEventHandler(GameObject* root) {
        for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent())
            if (CanHandleEvent<H>(t->gameObject())) return t->gameObject();
        return nullptr;
    }

private:
    static PointerEventData& Pointer(BaseEventData& d) {
        auto* p = dynamic_cast<PointerEventData*>(&d);
        if (!p) throw std::invalid_argument("a pointer event needs pointer event data");
        return *p;
    }
};

}  // namespace engine
