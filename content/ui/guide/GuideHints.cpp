// The optional hints: the permanent-upgrade chain, the prison-event chain, the idle-prisoner and
// queue hints, and the check-point hint.
#include "content/UiBuild.h"
#include "content/prison/Layout.h"
#include "content/ui/WidgetBuild.h"
#include "content/ui/guide/GuideBuild.h"
#include "content/ui/guide/GuideTemplates.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "ui/guide/GuideHints.h"

namespace content::guide {
namespace {
using engine::GameObject;

constexpr glm::vec2 kCentre{0.5f, 0.5f};

// The root takes no taps of its own, so that the line behind the overlay can be reached through
// the hole.
GameObject* BuildGuidePermanent1() {
    GameObject* root = StepRoot("GuidePermanent1", false);
    root->tag = "GuidePermanent1";
    auto* hint = root->AddComponent<GuidePermanent1>();
    const HoleOverlay hole = Overlay(root, layout::kGuideLineHole);
    // At this point the hole is closed and the hand hidden; the hint keeps both for later.
    hint->Target = hole.target;
    hint->tr_hand = hole.hand;
    return root;
}

// A copy with its hand, for the hints that point at one control.
template <class Hint>
GameObject* BuildPointingHint(const char* name, const char* sprite, Hint** made) {
    // The root blocks by default, so taps beside the copy do not reach the screen behind.
    GameObject* root = StepRoot(name);
    auto* hint = root->AddComponent<Hint>();
    // Visible at once, unlike the copies of the action steps. The hand is its child and moves with
    // it.
    GameObject* copy = Copy("tr_img_icon", root, true);
    copy->GetComponent<engine::Image>()->sprite = SpriteAt(sprite);
    hint->tr_img_icon = copy->transform();
    hint->tr_hand = Hand("tr_hand", copy);
    if (made) *made = hint;
    return root;
}

GameObject* BuildGuidePermanent2() {
    GuidePermanent2* hint = nullptr;
    // `hint` is null until this call fills it, so the label's parent can be read only afterwards.
    GameObject* root = BuildPointingHint<GuidePermanent2>("GuidePermanent2", "Sprites/Guide/tab_permanent", &hint);
    GameObject* label = engine::GameObject::CreateUI("txt_permanent", hint->tr_img_icon.get());
    Stretch(label);
    hint->txt_permanent = AddLabelText(label, 34);
    return root;
}

GameObject* BuildGuideJailActivity2() {
    GameObject* root = StepRoot("GuideJailActivity2");
    auto* hint = root->AddComponent<GuideJailActivity2>();
    // Neither this picture nor the bubble takes taps; they fall to the root's clear picture.
    hint->tr_img_doActivity =
        Picture("tr_img_doActivity", root, kCentre, glm::vec2(0.0f), glm::vec2(360.0f, 130.0f), false)->transform();
    engine::Image* bubble = Picture("tr_tip", root, kCentre, glm::vec2(0.0f, 300.0f), glm::vec2(700.0f, 160.0f), false);
    bubble->sprite = SpriteAt("Sprites/Guide/bubble");
    hint->tr_tip = bubble->transform();
    // Centred in the bubble, the text keeps a margin of 20 at the sides, (700 - 660) / 2, and of
    // 10 above and below, (160 - 140) / 2.
    hint->txt_tip = Label("txt_tip", bubble->gameObject(), kCentre, glm::vec2(0.0f), glm::vec2(660.0f, 140.0f), 32);
    return root;
}

// Hint must derive from GuideWardenHint: the fields and both click handlers used here belong to
// that base, so the two hints differ only in type and name.
template <class Hint>
GameObject* BuildWardenHint(const char* name) {
    // No blocking picture is needed, since the backdrop covers the screen and takes the taps.
    GameObject* root = StepRoot(name, false);
    GuideWardenHint* hint = root->AddComponent<Hint>();
    // A tap beside the box closes the hint quietly; its close button with the click sound.
    engine::Button* backdrop = ButtonWidget("backdrop", root, kCentre, glm::vec2(0.0f), glm::vec2(0.0f), hint,
                                            &GuideWardenHint::OnPannelClose);
    // Replaces the zero size given above; without it the backdrop would have no area to tap.
    Stretch(backdrop->gameObject());
    backdrop->gameObject()->GetComponent<engine::Image>()->color = glm::vec4(0.0f, 0.0f, 0.0f, 0.3f);
    // The box and the close button are made after the backdrop so that they lie above it. In the
    // other order the backdrop would cover the close button and take its taps.
    WardenBox w = Warden(root);
    hint->txt_Warden = w.speaker;
    hint->txt_jishao = w.text;
    engine::Button* close = ButtonWidget("btn_close", root, glm::vec2(1.0f, 0.0f), glm::vec2(-120.0f, 600.0f),
                                         glm::vec2(110.0f, 110.0f), hint, &GuideWardenHint::onCloseBtnClicked);
    close->gameObject()->GetComponent<engine::Image>()->sprite = SpriteAt("Sprites/Guide/btn_close");
    return root;
}

GameObject* BuildGuideGatePanel() {
    GameObject* root = StepRoot("GuideGatePanel");
    auto* hint = root->AddComponent<GuideGatePanel>();
    hint->go_btn_ok = StepButton("go_btn_ok", root, glm::vec2(0.0f, 300.0f), true);
    return root;
}
}  // namespace

void RegisterHints() {
    // These paths are the keys the templates are loaded by, so a renamed path must be changed
    // where it is loaded too.
    engine::Resources::RegisterTemplate("UI/Guide/GuidePermanent1", BuildGuidePermanent1);
    engine::Resources::RegisterTemplate("UI/Guide/GuidePermanent2", BuildGuidePermanent2);
    // The lambda fixes name and sprite; null, because this hint has nothing to fill beyond the
    // copy and its hand.
    engine::Resources::RegisterTemplate("UI/Guide/GuidePermanent3", [] {
        return BuildPointingHint<GuidePermanent3>("GuidePermanent3", "Sprites/Guide/btn_permanent", nullptr);
    });
    engine::Resources::RegisterTemplate("UI/Guide/GuideJailActivity1", [] {
        // The same icon sprite as step 3 uses.
        return BuildPointingHint<GuideJailActivity1>("GuideJailActivity1", "Sprites/MainPanel/yx_icon_nor", nullptr);
    });
    engine::Resources::RegisterTemplate("UI/Guide/GuideJailActivity2", BuildGuideJailActivity2);
    engine::Resources::RegisterTemplate("UI/Guide/GuidePrisonIdle", [] { return BuildWardenHint<GuidePrisonIdle>("GuidePrisonIdle"); });
    engine::Resources::RegisterTemplate("UI/Guide/GuidePrisonQueued",
                                        [] { return BuildWardenHint<GuidePrisonQueued>("GuidePrisonQueued"); });
    engine::Resources::RegisterTemplate("UI/Guide/GuideGatePanel", BuildGuideGatePanel);
}

}  // namespace content::guide
