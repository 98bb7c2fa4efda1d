// The steps in which the player taps a building through the overlay's hole: the check points
// (5) and the cells (7). The hole sits at the screen's centre, where the camera brings the
// building.
#include <string>

#include "content/ui/guide/GuideBuild.h"
#include "content/ui/guide/GuideTemplates.h"
#include "engine/Resources.h"
#include "engine/ui/Text.h"
#include "ui/guide/GuideSceneSteps.h"
#include "ui/guide/HollowOutMask.h"

namespace content::guide {
namespace {
using engine::GameObject;

template <class Step>
GameObject* BuildSceneStep(const std::string& name) {
    GameObject* root = StepRoot(name, false);
    root->tag = name;
    auto* step = root->AddComponent<Step>();
    engine::RectTransform* target = nullptr;
    HollowOutMask* overlay = Overlay(root, &target);
    step->Target = target;
    step->tr_hand = Hand("tr_hand", overlay->gameObject(), glm::vec2(150.0f, -150.0f), false);
    WardenBox w = Warden(root);
    step->txt_warden = w.speaker;
    step->Txt_jieshao = w.text;
    SkipButton(root, step);
    return root;
}
}  // namespace

void RegisterSceneSteps() {
    engine::Resources::RegisterTemplate("UI/Guide/GuidePanel5", [] { return BuildSceneStep<GuidePanel5>("GuidePanel5"); });
    engine::Resources::RegisterTemplate("UI/Guide/GuidePanel7", [] { return BuildSceneStep<GuidePanel7>("GuidePanel7"); });
}

}  // namespace content::guide
