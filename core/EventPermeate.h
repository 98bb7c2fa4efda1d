#pragma once
// Lets taps on an overlay reach one chosen object below it: pointer down, up and click on the
// overlay are passed on to `target` when `target` is among the interface under the pointer.
#include <vector>

#include "engine/Component.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"

class EventPermeate : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler {
public:
    engine::Ref<engine::GameObject> target;  // scene

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    template <class H>
    void PassEvent(engine::PointerEventData& data, engine::ExecuteEvents::EventFunction<H> function);

    std::vector<engine::RaycastResult> results_;  // kept between taps
};
