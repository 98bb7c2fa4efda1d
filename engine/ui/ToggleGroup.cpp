/*
 * Keeps the member toggles and switches the others off when one comes on. Toggle::Set calls
 * NotifyToggleOn, which calls back into Set on the other members; those already off return at
 * once.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* t) { AddOnce(toggles_, t); }

void ToggleGroup::UnregisterToggle(Toggle* t) { RemoveFrom(toggles_, t); }

void ToggleGroup::NotifyToggleOn(Toggle* on, bool sendCallback) {
    std::vector<Ref<Toggle>> all = toggles_;  // callbacks may regroup toggles
    for (const auto& r : all) {
        Toggle* t = r.get();
        if (!t || t == on) continue;
        if (sendCallback) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& r) { return r && r->isOn(); });
}

// Chosen by isOn alone; whether the toggle's object is active is not looked at.
std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& r : toggles_)
        if (Toggle* t = r.get(); t && t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool was = allowSwitchOff;
    // Without this, Toggle::Set could turn the last toggle back on when it finds no other one on.
    allowSwitchOff = true;
    std::vector<Ref<Toggle>> all = toggles_;
    for (const auto& r : all) {
        Toggle* t = r.get();
        if (!t) continue;
        if (sendCallback) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = was;
}

}  // namespace engine
