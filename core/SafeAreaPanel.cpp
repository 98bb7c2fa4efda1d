/*
 * Anchors a widget to opposite corners of its parent, from (0, 0) to (1, 1), and reports the
 * screen size as a rectangle.
 */
#include "core/SafeAreaPanel.h"

#include "engine/Application.h"
#include "engine/GameObject.h"

void SafeAreaPanel::Awake() {
    target = gameObject()->rectTransform();
    if (engine::RectTransform* rt = target.get()) {
        rt->anchorMin = glm::vec2(0.0f, 0.0f);
        rt->anchorMax = glm::vec2(1.0f, 1.0f);
    }
}

engine::Rect SafeAreaUtils::Get() {
    return engine::Rect(0.0f, 0.0f, static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height));
}
