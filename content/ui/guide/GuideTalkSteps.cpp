// The talking steps: the welcome (1), the security-level text (2), the first line (9), the end (12).
#include <string>

#include "content/UiBuild.h"
#include "content/ui/WidgetBuild.h"
#include "content/ui/guide/GuideBuild.h"
#include "content/ui/guide/GuideTemplates.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/guide/GuideTalkSteps.h"

namespace content::guide {
namespace {
using engine::GameObject;

// Measured from the bottom centre of the screen: 300 to the right and 270 up. Steps 1, 2 and 12
// share it.
constexpr glm::vec2 kContinueAt{300.0f, 270.0f};

// The step's root with its component and the warden's box, whose text goes to `text`.
template <class Step>
Step* TalkingStep(const std::string& name, engine::Ref<engine::Text> Step::*text, bool blocks = true) {
    GameObject* root = StepRoot(name, blocks);
    auto* step = root->AddComponent<Step>();
    WardenBox w = Warden(root);
    step->txt_warden = w.speaker;
    // A member pointer is needed because the types spell the field differently: Txt_jieshao in
    // steps 1 and 9, txt_jieshao in 2 and 12.
    step->*text = w.text;
    return step;
}

GameObject* BuildGuidePanel1() {
    // Built without the root's blocking picture, because touchArea covers the screen and takes the
    // taps itself.
    auto* step = TalkingStep<GuidePanel1>("GuidePanel1", &GuidePanel1::Txt_jieshao, false);
    GameObject* root = step->gameObject();
    // A tap anywhere advances once the continue button shows; first child, so under the rest.
    engine::Button* touch = ButtonWidget("touchArea", root, glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(0.0f), step,
                                         &GuidePanel1::OnScreenTouched);
    Stretch(touch->gameObject());
    touch->gameObject()->GetComponent<engine::Image>()->color = glm::vec4(0.0f);
    // TalkingStep has already added the warden's box, so without this call touchArea would lie
    // above it.
    touch->transform()->SetAsFirstSibling();
    step->go_btn_continue = StepButton("go_btn_continue", root, kContinueAt, false);
    return root;
}

GameObject* BuildGuidePanel2() {
    auto* step = TalkingStep<GuidePanel2>("GuidePanel2", &GuidePanel2::txt_jieshao);
    GameObject* root = step->gameObject();
    // Starts hidden; the step keeps the object so that it can show it.
    step->go_btn_continue = StepButton("go_btn_continue", root, kContinueAt, false);
    // Only this step keeps the skip button's object; the other steps drop the result and use just
    // the image and faces that SkipButton stores.
    step->go_btn_skip = SkipButton(root, step);
    return root;
}

// Has no continue button, only the text and the skip button.
GameObject* BuildGuidePanel9() {
    auto* step = TalkingStep<GuidePanel9>("GuidePanel9", &GuidePanel9::Txt_jieshao);
    SkipButton(step->gameObject(), step);
    return step->gameObject();
}

GameObject* BuildGuidePanel12() {
    // The last step has no skip button, and its continue button is visible from the start.
    auto* step = TalkingStep<GuidePanel12>("GuidePanel12", &GuidePanel12::txt_jieshao);
    GameObject* root = step->gameObject();
    GameObject* go = StepButton("go_btn_continue", root, kContinueAt, true);
    step->go_btn_continue = go;
    // The step keeps the label as well, so it can set the button's text.
    step->txt_continue = ButtonLabel(go->GetComponent<engine::Button>(), "txt_continue", 44);
    return root;
}
}  // namespace

void RegisterTalkSteps() {
    engine::Resources::RegisterTemplate("UI/Guide/GuidePanel1", BuildGuidePanel1);
    engine::Resources::RegisterTemplate("UI/Guide/GuidePanel2", BuildGuidePanel2);
    engine::Resources::RegisterTemplate("UI/Guide/GuidePanel9", BuildGuidePanel9);
    engine::Resources::RegisterTemplate("UI/Guide/GuidePanel12", BuildGuidePanel12);
}

}  // namespace content::guide
