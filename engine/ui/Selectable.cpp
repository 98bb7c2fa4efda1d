/*
 * Tracks pointer and selection events as three flags and derives one state from them on request.
 * Select only asks the event system; the selection flag changes when OnSelect or OnDeselect is
 * called, or when the component is disabled.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(transform()); }

// Order decides the result when several flags are set: a selected widget under the pointer is
// Selected, not Highlighted. Pressed lasts until the left button is released, even if the pointer
// leaves, whereas IsPressed also needs the pointer inside.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic.get()); }

void Selectable::Select() {
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable()) Select();
    isPointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    isPointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) { isPointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { isPointerInside_ = false; }
void Selectable::OnSelect(BaseEventData&) { hasSelection_ = true; }
void Selectable::OnDeselect(BaseEventData&) { hasSelection_ = false; }

void Selectable::OnDisable() {
    isPointerInside_ = false;
    isPointerDown_ = false;
    hasSelection_ = false;
}

}  // namespace engine
