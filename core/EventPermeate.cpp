/*
 * Three thin handlers each pair their event with the matching handler type and pass both to
 * PassEvent, which raycasts the interface afresh and runs that handler on `target` at most once.
 */
#include "core/EventPermeate.h"

#include "engine/ui/EventSystem.h"

template <class H>
void EventPermeate::PassEvent(engine::PointerEventData& data, engine::ExecuteEvents::EventFunction<H> function) {
    engine::GameObject* goal = target.get();
    engine::EventSystem* system = engine::EventSystem::current();
    if (!goal || !system) return;
    results_.clear();
    system->RaycastAll(data, results_);
    for (const engine::RaycastResult& hit : results_) {
        // The hit may stand anywhere in the list, so the overlay above does not block it; a hit on
        // a child does not count.
        if (hit.gameObject.get() != goal) continue;
        engine::ExecuteEvents::Execute<H>(goal, data, function);
        break;
    }
}

void EventPermeate::OnPointerDown(engine::PointerEventData& eventData) {
    PassEvent<engine::IPointerDownHandler>(eventData, engine::ExecuteEvents::pointerDownHandler);
}

void EventPermeate::OnPointerUp(engine::PointerEventData& eventData) {
    PassEvent<engine::IPointerUpHandler>(eventData, engine::ExecuteEvents::pointerUpHandler);
}

void EventPermeate::OnPointerClick(engine::PointerEventData& eventData) {
    PassEvent<engine::IPointerClickHandler>(eventData, engine::ExecuteEvents::pointerClickHandler);
}
