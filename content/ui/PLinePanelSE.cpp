// "UI/PLinePanelSE": the detail panel of a special line, its level progress a bar and its rest
// time on a second clock.
#include "content/UiBuild.h"
#include "content/ui/LinePanelParts.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Slider.h"
#include "ui/panels/PLinePanelSE.h"

using engine::GameObject;
using namespace line_panel_parts;

namespace {
// The fill is stretched over an area that is itself stretched over the bar, so the slider can size
// it against the full 800 width. Neither image is a raycast target, so the bar takes no taps.
engine::Slider* LevelBar(GameObject* block) {
    GameObject* bar = content::Widget("slider_lv", block, glm::vec2(0.5f), glm::vec2(0.0f, 10.0f), glm::vec2(800.0f, 40.0f));
    auto* back = bar->AddComponent<engine::Image>();
    back->color = glm::vec4(0.3f, 0.3f, 0.3f, 1.0f);
    back->raycastTarget = false;
    GameObject* area = GameObject::CreateUI("Fill Area", bar->transform());
    content::Stretch(area);
    GameObject* fill = GameObject::CreateUI("Fill", area->transform());
    content::Stretch(fill);
    auto* fillImage = fill->AddComponent<engine::Image>();
    fillImage->color = glm::vec4(0.98f, 0.75f, 0.2f, 1.0f);
    fillImage->raycastTarget = false;
    auto* slider = bar->AddComponent<engine::Slider>();
    // The slider moves the fill through this rectangle; without it the value would change and
    // nothing would show.
    slider->fillRect = fill->rectTransform();
    slider->interactable = false;  // shows progress only
    return slider;
}
}  // namespace

// Differs from the ordinary builder in leaving the root and the permanent tab untagged, so a
// search for those tags does not end at a special line's panel.
GameObject* BuildPLinePanelSE() {
    GameObject* root = GameObject::CreateUI("PLinePanelSE");
    auto* panel = root->AddComponent<PLinePanelSE>();
    const LinePanelFrame frame = BuildLinePanelFrame(root, panel);

    GameObject* level = frame.levelBlock;
    // The start labels stand on the left and the target labels on the right, at x = -350 and 350,
    // above the ends of a bar that runs from -400 to 400.
    panel->txt_start_GQ = Text("txt_start_GQ", level, glm::vec2(-350.0f, 140.0f), glm::vec2(280.0f, 60.0f), 40);
    panel->txt_end_mubiaoGQ = Text("txt_end_mubiaoGQ", level, glm::vec2(350.0f, 140.0f), glm::vec2(280.0f, 60.0f), 40);
    panel->txt_start_Sy = Text("txt_start_Sy", level, glm::vec2(-350.0f, 80.0f), glm::vec2(280.0f, 50.0f), 36);
    panel->txt_end_mubiaoSy = Text("txt_end_mubiaoSy", level, glm::vec2(350.0f, 80.0f), glm::vec2(280.0f, 50.0f), 36);
    panel->slider_lv = LevelBar(level);
    // Attached to the bar, so slider_lv has to be set first.
    panel->go_fx_ui_SJ_circle_glow = Burst("go_fx_ui_SJ_circle_glow", panel->slider_lv->gameObject());

    GameObject* time = frame.timeBlock;
    // Two clocks share the block, one above the other. Their centres are 55 + 65 = 120 apart and
    // their radii add up to 60 + 50 = 110, which leaves 10 between them.
    Ring visit = RingWidget("st_circle", "img_st_circle_filled", time, glm::vec2(-420.0f, 55.0f), 120.0f);
    panel->img_st_circle_filled = visit.fill;
    panel->go_fx_ui_SJ_clock1_lize = Burst("go_fx_ui_SJ_clock1_lize", visit.fx);
    panel->go_fx_ui_SJ_clock1_full_lize = Burst("go_fx_ui_SJ_clock1_full_lize", visit.fx);
    Ring rest = RingWidget("cl_circle", "img_cl_circle_filled", time, glm::vec2(-420.0f, -65.0f), 100.0f);
    panel->img_cl_circle_filled = rest.fill;
    panel->go_fx_ui_SJ_clock2_lize = Burst("go_fx_ui_SJ_clock2_lize", rest.fx);
    panel->go_fx_ui_SJ_clock2_full_lize = Burst("go_fx_ui_SJ_clock2_full_lize", rest.fx);
    // Each clock has a caption with its time 50 below: 95 and 45 beside the upper ring, -35 and
    // -85 beside the lower one. Moving a ring means moving its pair.
    panel->txt_visit = Text("txt_visit", time, glm::vec2(-200.0f, 95.0f), glm::vec2(300.0f, 44.0f), 30);
    panel->txt_st_time = Text("txt_st_time", time, glm::vec2(-200.0f, 45.0f), glm::vec2(300.0f, 50.0f), 40);
    panel->txt_st_tip = Text("txt_st_tip", time, glm::vec2(-200.0f, -35.0f), glm::vec2(300.0f, 44.0f), 30);
    panel->txt_cl_time = Text("txt_cl_time", time, glm::vec2(-200.0f, -85.0f), glm::vec2(300.0f, 50.0f), 40);

    // False keeps the ordinary line's tags off this page. The returned component is not needed, as
    // no link back to the panel is set.
    BuildPermanentPage(frame.board, panel, false);
    return root;
}
