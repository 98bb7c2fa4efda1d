/*
 * Turns pointer events into a hold timer that Update advances while the button is down. isPress
 * outlives the release, so a click handled after it can tell a hold from a tap.
 */
#include "core/ButtonExtension.h"

#include "engine/Engine.h"

void ButtonExtension::Update() {
    if (!isDown) return;
    downTime += engine::Time::deltaTime();
    if (isFirstPress && downTime < longPressDelay) return;
    isFirstPress = false;
    // downTime keeps running through the delay: with delay 0.5 and duration 1, the first onPress
    // comes just after 1 second.
    if (downTime > pressDurationTime) {
        isPress = true;
        if (onPress) onPress();
        downTime = 0.0f;
    }
}

void ButtonExtension::OnPointerDown(engine::PointerEventData&) {
    isFirstPress = true;
    isDown = true;
    downTime = 0.0f;
}

void ButtonExtension::OnPointerUp(engine::PointerEventData&) {
    isFirstPress = false;
    isDown = false;
    if (isPress && onPressUp) onPressUp();
}

void ButtonExtension::OnPointerClick(engine::PointerEventData&) {
    if (!isPress) {
        if (onClick) onClick();
    } else {
        isPress = false;  // the release ended a hold: no click
    }
}

void ButtonExtension::OnPointerExit(engine::PointerEventData&) {
    isFirstPress = false;
    isDown = false;
    isPress = false;
}
