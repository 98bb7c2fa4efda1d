#pragma once
// Press-and-hold on a button: a tap gives onClick; holding gives onPress once the hold passes
// longPressDelay and then every pressDurationTime, and the release after that gives onPressUp
// instead of a click. A finger that slides off the button ends the hold with neither.
// The button's interactable flag is not read here: the handlers check it.
#include <functional>

#include "engine/Component.h"
#include "engine/ui/EventInterfaces.h"

class ButtonExtension : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler,
                        public engine::IPointerExitHandler {
public:
    float pressDurationTime = 1.0f;
    float longPressDelay = 1.0f;

    std::function<void()> onDoubleClick;  // never invoked
    std::function<void()> onPress;
    std::function<void()> onClick;
    std::function<void()> onPressUp;

    bool isDown = false;
    bool isPress = false;
    bool isFirstPress = false;
    float downTime = 0.0f;

    void Update() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
};
