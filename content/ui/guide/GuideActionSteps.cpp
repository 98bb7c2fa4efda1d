// The steps that act on a panel through two copies: the security upgrade (4), the first check
// point's upgrade (6), the cell upgrade (8) and the build of line 0 (11).
#include <string>

#include "content/UiBuild.h"
#include "content/ui/WidgetBuild.h"
#include "content/ui/guide/GuideBuild.h"
#include "content/ui/guide/GuideTemplates.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/guide/GuideActionSteps.h"

namespace content::guide {
namespace {
using engine::GameObject;

// The action copy (hidden until laid), its hand, and the close copy with its hand.
struct Copies {
    GameObject* action = nullptr;
    engine::Transform* actionHand = nullptr;
};

// Fills the fields that the four action steps share and returns the action copy and its hand,
// because the step types keep those two under different names: hi_btn_sj or hi_btn_jz.
Copies BuildCopies(GameObject* root, GuideActionStep* step, const std::string& actionName, const std::string& handName,
                   const std::string& facePath) {
    Copies c;
    c.action = Copy(actionName, root, false);
    // No sprite is assigned to the action copy here: the step gets its image together with the
    // three language faces. The close copy below has a single face and gets it at once.
    step->img_build = c.action->GetComponent<engine::Image>();
    step->builds = Faces(facePath);
    // Both hands are children of their copies, so they stay hidden with them although Hand shows
    // them by default.
    c.actionHand = Hand(handName, c.action);
    step->hi_btn_close = Copy("hi_btn_close", root, false);
    step->hi_btn_close->GetComponent<engine::Image>()->sprite = SpriteAt("Sprites/Guide/btn_close");
    step->tr_hand_close = Hand("tr_hand_close", step->hi_btn_close.get());
    return c;
}

// The label is a child of the copy, so it is hidden and moved with it.
engine::Text* ForFree(GameObject* copy) {
    engine::GameObject* label = engine::GameObject::CreateUI("txt_forFree", copy->transform());
    Stretch(label);
    return AddLabelText(label, 34);
}

// Serves steps 4, 6 and 8, whose types share the fields hi_btn_sj and tr_hand_sj. `made` gives the
// typed step to a caller with more fields to fill and may be null.
template <class Step>
GameObject* BuildUpgradeStep(const std::string& name, Step** made) {
    GameObject* root = StepRoot(name);
    auto* step = root->AddComponent<Step>();
    SkipButton(root, step);
    Copies c = BuildCopies(root, step, "hi_btn_sj", "tr_hand_sj", "Sprites/Guide/btn_upgrade");
    step->hi_btn_sj = c.action;
    step->tr_hand_sj = c.actionHand;
    if (made) *made = step;
    return root;
}

GameObject* BuildGuidePanel4() {
    GuidePanel4* step = nullptr;
    GameObject* root = BuildUpgradeStep<GuidePanel4>("GuidePanel4", &step);
    // Must follow BuildUpgradeStep, which sets the copy that the label hangs on.
    step->txt_forFree = ForFree(step->hi_btn_sj.get());
    return root;
}

// Laid out like step 4, but the type's own field names keep it from using BuildUpgradeStep.
GameObject* BuildGuidePanel11() {
    GameObject* root = StepRoot("GuidePanel11");
    auto* step = root->AddComponent<GuidePanel11>();
    SkipButton(root, step);
    Copies c = BuildCopies(root, step, "hi_btn_jz", "tr_hand_jz", "Sprites/Guide/btn_build");
    step->hi_btn_jz = c.action;
    step->tr_hand_jz = c.actionHand;
    step->txt_forFree = ForFree(c.action);
    return root;
}
}  // namespace

void RegisterActionSteps() {
    engine::Resources::RegisterTemplate("UI/Guide/GuidePanel4", BuildGuidePanel4);
    // The lambda fixes the builder's arguments; null, because steps 6 and 8 have no further fields
    // to fill.
    engine::Resources::RegisterTemplate("UI/Guide/GuidePanel6",
                                        [] { return BuildUpgradeStep<GuidePanel6>("GuidePanel6", nullptr); });
    engine::Resources::RegisterTemplate("UI/Guide/GuidePanel8",
                                        [] { return BuildUpgradeStep<GuidePanel8>("GuidePanel8", nullptr); });
    engine::Resources::RegisterTemplate("UI/Guide/GuidePanel11", BuildGuidePanel11);
}

}  // namespace content::guide
