/*
 * Keeps a layout component registered with the UI system while it is enabled, and resets its
 * stored digest so that the next comparison finds it due.
 */
#include "engine/ui/LayoutController.h"

#include "engine/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace engine {

RectTransform* LayoutController::rectTransform() const { return gameObject() ? gameObject()->rectTransform() : nullptr; }

void LayoutController::OnEnable() {
    lastSignature = 0;  // lay out again once enabled
    UiSystem::Get().AddLayoutComponent(this);
}

void LayoutController::OnDisable() {
    if (UiSystem* u = UiSystem::Existing()) u->RemoveLayoutComponent(this);
}

}  // namespace engine
