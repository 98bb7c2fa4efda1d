// The steps that point at a heads-up-display icon: marketing (3) and production lines (10).
#include <string>

#include "content/ui/WidgetBuild.h"
#include "content/ui/guide/GuideBuild.h"
#include "content/ui/guide/GuideTemplates.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "ui/guide/GuideIconSteps.h"

namespace content::guide {
namespace {
using engine::GameObject;

// The two icon steps differ in type, name and sprite. Step must be a GuideStep, since SkipButton
// writes into it, and must have tr_img_icon and tr_hand.
template <class Step>
GameObject* BuildIconStep(const std::string& name, const std::string& iconSprite) {
    GameObject* root = StepRoot(name);
    auto* step = root->AddComponent<Step>();
    SkipButton(root, step);
    // Visible from the start; the hand is its child, so the step moves both by moving the copy.
    GameObject* copy = Copy("tr_img_icon", root, true);
    copy->GetComponent<engine::Image>()->sprite = SpriteAt(iconSprite);
    step->tr_img_icon = copy->transform();
    step->tr_hand = Hand("tr_hand", copy);
    return root;
}
}  // namespace

void RegisterIconSteps() {
    engine::Resources::RegisterTemplate("UI/Guide/GuidePanel3", [] {
        return BuildIconStep<GuidePanel3>("GuidePanel3", "Sprites/MainPanel/yx_icon_nor");
    });
    engine::Resources::RegisterTemplate("UI/Guide/GuidePanel10", [] {
        GameObject* root = BuildIconStep<GuidePanel10>("GuidePanel10", "Sprites/MainPanel/pl_icon_nor");
        // Set here because the shared builder gives no tag, and step 3 has none.
        root->tag = "GuidePanel10";
        return root;
    });
}

}  // namespace content::guide
