#pragma once
// An on/off switch. A click (or submit) while interactable flips it; in a group that does not
// allow all off, a click on the one that is on leaves it on. onValueChanged gets the new state
// (SetIsOnWithoutNotify sets it quietly). The mark graphic shows through its renderer alpha.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Ref<Graphic> graphic;  // the mark
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void Start() override;
    void OnDestroy() override;

private:
    void Set(bool on, bool notify);
    void ShowMark();
    void Flip();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
