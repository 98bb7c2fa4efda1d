#pragma once
// Toggles of which at most one is on; unless allowSwitchOff, one stays on once any was.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
    const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }

    // Engine-internal (Toggle keeps these).
    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    void NotifyToggleOn(Toggle* on, bool sendCallback);

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
