/*
 * Holds one switch's state and settles a change with the group before telling listeners. Clicks
 * and submits pass through Flip, which checks that the toggle may be used, while code that sets
 * the state reaches Set without that check.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = group;
    if (group) {
        group->RegisterToggle(this);
        if (isOn_ && IsActive()) group->NotifyToggleOn(this, true);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    bool was = isOn_;
    // Stored before the group is asked: AnyTogglesOn must already see the new state, both when
    // this one goes off and when the others are switched off in its favour.
    isOn_ = on;
    ToggleGroup* g = group_.get();
    if (g && g->isActiveAndEnabled() && IsActive()) {
        // A group that does not allow all off keeps this one on.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->NotifyToggleOn(this, notify);
        }
    }
    ShowMark();
    // Switching off the one a group keeps on changes nothing, and tells nobody.
    if (notify && isOn_ != was) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowMark() {
    if (Graphic* m = graphic.get()) m->rendererAlpha = isOn_ ? 1.0f : 0.0f;
}

void Toggle::Flip() {
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Flip();
}

void Toggle::OnSubmit(BaseEventData&) { Flip(); }

// Set returns early when the state is unchanged, so the initial mark has to be applied here.
void Toggle::Start() { ShowMark(); }

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

}  // namespace engine
