#pragma once
// Calls listeners, bound by a template or added in code, for chosen UI events on its object.
// Like any handler it takes every event it implements, listened to or not: a drag that starts
// on it does not reach a scroll view above it.
#include <vector>

#include "engine/Component.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIEvent.h"

namespace engine {

enum class EventTriggerType {
    PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, InitializePotentialDrag, BeginDrag, Drag,
    EndDrag, Drop, Scroll, Select, Deselect, Submit, Cancel
};

class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
public:
    struct Entry {
        EventTriggerType eventID;
        UIEvent<BaseEventData&> callback;
    };
    std::vector<Entry> triggers;

    // The entry for an event type, added when missing.
    UIEvent<BaseEventData&>& On(EventTriggerType type);

    void OnPointerEnter(PointerEventData& d) override;
    void OnPointerExit(PointerEventData& d) override;
    void OnPointerDown(PointerEventData& d) override;
    void OnPointerUp(PointerEventData& d) override;
    void OnPointerClick(PointerEventData& d) override;
    void OnInitializePotentialDrag(PointerEventData& d) override;
    void OnBeginDrag(PointerEventData& d) override;
    void OnDrag(PointerEventData& d) override;
    void OnEndDrag(PointerEventData& d) override;
    void OnDrop(PointerEventData& d) override;
    void OnScroll(PointerEventData& d) override;
    void OnSelect(BaseEventData& d) override;
    void OnDeselect(BaseEventData& d) override;
    void OnSubmit(BaseEventData& d) override;
    void OnCancel(BaseEventData& d) override;

private:
    void Fire(EventTriggerType type, BaseEventData& d);
};

}  // namespace engine
