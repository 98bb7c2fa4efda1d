// The steps in which the player taps a building through the overlay's hole: the check points
// (5) and the cells (7). The hole lies where the step's camera shows the building.
#include <string>

#include "content/prison/Layout.h"
#include "content/ui/guide/GuideBuild.h"
#include "content/ui/guide/GuideTemplates.h"
#include "engine/Resources.h"
#include "engine/ui/Text.h"
#include "ui/guide/GuideSceneSteps.h"

namespace content::guide {
namespace {
using engine::GameObject;

template <class Step>
GameObject* BuildSceneStep(const std::string& name, glm::vec2 holeAt) {
    GameObject* root = StepRoot(name, false);
    root->tag = name;
    auto* step = root->AddComponent<Step>();
    const HoleOverlay hole = Overlay(root, holeAt);
    step->Target = hole.target;
    step->tr_hand = hole.hand;
    WardenBox w = Warden(root);
    step->txt_warden = w.speaker;
    step->Txt_jieshao = w.text;
    SkipButton(root, step);
    return root;
}
}  // namespace

void RegisterSceneSteps() {
    engine::Resources::RegisterTemplate("UI/Guide/GuidePanel5", [] { return BuildSceneStep<GuidePanel5>("GuidePanel5", layout::kGuideGateHole); });
    engine::Resources::RegisterTemplate("UI/Guide/GuidePanel7", [] { return BuildSceneStep<GuidePanel7>("GuidePanel7", layout::kGuideCellHole); });
}

}  // namespace content::guide
