/*
 * Passes the UI events its object receives to the listeners registered for that type. Each handler
 * method maps to one EventTriggerType and goes through Fire, which searches triggers; On finds or
 * adds the entry that listeners are attached to.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/ui/EventData.h"

namespace engine {

// The reference points into triggers, so adding another entry may invalidate it; use it at once
// rather than keep it.
UIEvent<BaseEventData&>& EventTrigger::On(EventTriggerType type) {
    for (auto& e : triggers)
        if (e.eventID == type) return e.callback;
    triggers.push_back({type, {}});
    return triggers.back().callback;
}

// Entries with the same type all fire, including one a listener adds during the event, since the
// size is read again each time.
void EventTrigger::Fire(EventTriggerType type, BaseEventData& d) {
    // By index: a listener may add entries.
    for (size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i].eventID == type) {
            // A copy, because an entry added by a listener can move the vector's storage while the
            // call is running.
            UIEvent<BaseEventData&> call = triggers[i].callback;  // shares the listeners
            call.Invoke(d);
        }
}

void EventTrigger::OnPointerEnter(PointerEventData& d) { Fire(EventTriggerType::PointerEnter, d); }
void EventTrigger::OnPointerExit(PointerEventData& d) { Fire(EventTriggerType::PointerExit, d); }
void EventTrigger::OnPointerDown(PointerEventData& d) { Fire(EventTriggerType::PointerDown, d); }
void EventTrigger::OnPointerUp(PointerEventData& d) { Fire(EventTriggerType::PointerUp, d); }
void EventTrigger::OnPointerClick(PointerEventData& d) { Fire(EventTriggerType::PointerClick, d); }
void EventTrigger::OnInitializePotentialDrag(PointerEventData& d) { Fire(EventTriggerType::InitializePotentialDrag, d); }
void EventTrigger::OnBeginDrag(PointerEventData& d) { Fire(EventTriggerType::BeginDrag, d); }
void EventTrigger::OnDrag(PointerEventData& d) { Fire(EventTriggerType::Drag, d); }
void EventTrigger::OnEndDrag(PointerEventData& d) { Fire(EventTriggerType::EndDrag, d); }
void EventTrigger::OnDrop(PointerEventData& d) { Fire(EventTriggerType::Drop, d); }
void EventTrigger::OnScroll(PointerEventData& d) { Fire(EventTriggerType::Scroll, d); }
void EventTrigger::OnSelect(BaseEventData& d) { Fire(EventTriggerType::Select, d); }
void EventTrigger::OnDeselect(BaseEventData& d) { Fire(EventTriggerType::Deselect, d); }
void EventTrigger::OnSubmit(BaseEventData& d) { Fire(EventTriggerType::Submit, d); }
void EventTrigger::OnCancel(BaseEventData& d) { Fire(EventTriggerType::Cancel, d); }

}  // namespace engine
