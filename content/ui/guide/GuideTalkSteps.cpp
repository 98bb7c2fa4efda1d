// The talking steps: the welcome (1), the security-level text (2), the first line (9), the end (12).
#include "content/UiBuild.h"
#include "content/ui/WidgetBuild.h"
#include "content/ui/guide/GuideBuild.h"
#include "content/ui/guide/GuideTemplates.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "ui/guide/GuideTalkSteps.h"

namespace content::guide {
namespace {
using engine::GameObject;

constexpr glm::vec2 kContinueAt{300.0f, 270.0f};

GameObject* BuildGuidePanel1() {
    GameObject* root = StepRoot("GuidePanel1", false);
    auto* step = root->AddComponent<GuidePanel1>();
    // A tap anywhere advances once the continue button shows.
    engine::Button* touch = ButtonWidget("touchArea", root, glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(0.0f), step,
                                         &GuidePanel1::OnScreenTouched);
    Stretch(touch->gameObject());
    touch->gameObject()->GetComponent<engine::Image>()->color = glm::vec4(0.0f);
    WardenBox w = Warden(root);
    step->txt_warden = w.speaker;
    step->Txt_jieshao = w.text;
    step->go_btn_continue = StepButton("go_btn_continue", root, kContinueAt, false);
    return root;
}

GameObject* BuildGuidePanel2() {
    GameObject* root = StepRoot("GuidePanel2");
    auto* step = root->AddComponent<GuidePanel2>();
    WardenBox w = Warden(root);
    step->txt_warden = w.speaker;
    step->txt_jieshao = w.text;
    step->go_btn_continue = StepButton("go_btn_continue", root, kContinueAt, false);
    step->go_btn_skip = SkipButton(root, step);
    return root;
}

GameObject* BuildGuidePanel9() {
    GameObject* root = StepRoot("GuidePanel9");
    auto* step = root->AddComponent<GuidePanel9>();
    WardenBox w = Warden(root);
    step->txt_warden = w.speaker;
    step->Txt_jieshao = w.text;
    SkipButton(root, step);
    return root;
}

GameObject* BuildGuidePanel12() {
    GameObject* root = StepRoot("GuidePanel12");
    auto* step = root->AddComponent<GuidePanel12>();
    WardenBox w = Warden(root);
    step->txt_warden = w.speaker;
    step->txt_jieshao = w.text;
    GameObject* go = StepButton("go_btn_continue", root, kContinueAt, true);
    step->go_btn_continue = go;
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
