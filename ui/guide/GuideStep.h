#pragma once
// What the tutorial steps and the optional hints share: texts by language, the pulsing hand,
// copies laid exactly over real controls, the typed warden text, and the skip.
//
// A step is a panel of its own on the system layer; it opens the next step and destroys itself.
// Its tweens are linked to it, so they end with it; a step stops its hands itself when it hands
// over or is skipped.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/LanguageText.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/fx/Tween.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

// English, simplified Chinese and, in the tutorial, traditional Chinese.
using GuideTexts = std::array<const char*, 3>;
using HintTexts = std::array<const char*, 2>;
using GuideFaces = std::array<std::shared_ptr<engine::Sprite>, 3>;

namespace guide {

inline constexpr const char* kClickSound = "btnClicked";
// The speaker label of the warden's texts.
inline constexpr GuideTexts kWarden{"Warden", "典狱长", "典獄長"};

int Language();
template <class Table>
const auto& Pick(const Table& table) {
    return ByLanguage(table, Language());
}
void Say(const engine::Ref<engine::Text>& label, const char* text);
void ShowFace(const engine::Ref<engine::Image>& image, const GuideFaces& faces);
void Show(const engine::Ref<engine::GameObject>& o, bool on);
void Show(const engine::Ref<engine::Transform>& o, bool on);

// The hand's pulse: a punch of (20, 20, 0) over 0.4 s, back and forth for as long as it runs.
void StartHand(engine::Transform* hand, const engine::Object* link);
void StopHand(engine::Transform* hand);

// Places `copy` exactly over `real` (same screen point and size).
void LayOver(engine::Transform* copy, engine::GameObject* real);
// Adds `onClick` to the clicks of the button `o` (nothing without one).
void AddClick(engine::GameObject* o, std::function<void()> onClick);
// A click on the button `o` runs `method` of `target` while the target exists.
template <class C>
void Wire(engine::GameObject* o, C* target, void (C::*method)());
// Runs the handlers bound to the click of the button `o`, as a press would, whatever its state.
void PressReal(engine::GameObject* o);

// The typed text: `text` grows into `label` over `seconds` at a linear pace (rich text on).
engine::Tween Typing(const engine::Ref<engine::Text>& label, const std::string& text, float seconds);

// Opens tutorial step `n` ("Guide/GuidePanel" + n) at once on the system layer.
engine::GameObject* OpenStep(int n);
// The first object named `name` at or below `root`, depth first in child order, inactive ones
// included.
engine::GameObject* FindBelow(engine::Transform* root, const std::string& name);

}  // namespace guide

// Base of the tutorial steps. Steps 2 to 11 carry the skip button, the step's child "Btn_skip".
class GuideStep : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::Image> img_skip_guide;
    GuideFaces skip_guides;

    // Stops the step's hands (and typing where it types).
    virtual void killAllTweens() {}
    // Ends the tutorial from this step: the line-0 build and the flags are the panel manager's.
    void OnButtonSkipClicked();

protected:
    // The skip button's face by language, and its click.
    void WireSkip();
    void WireSkip(engine::GameObject* button);
    // Hands over: opens step `next`, then destroys this one.
    void HandOver(int next);
};

template <class C>
void guide::Wire(engine::GameObject* o, C* target, void (C::*method)()) {
    if (!o) return;
    engine::Ref<C> ref(target);
    AddClick(o, [ref, method] {
        if (C* c = ref.get()) (c->*method)();
    });
}
