// "UI/PLinePanel": the detail panel of an ordinary line, its level progress a ring.
#include "content/ui/LinePanelParts.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/panels/PLYongJiuPanel.h"
#include "ui/panels/PLinePanel.h"

using engine::GameObject;
using namespace line_panel_parts;

// The frame comes first, since the blocks, the board and the tab used below are its parts.
GameObject* BuildPLinePanel() {
    GameObject* root = GameObject::CreateUI("PLinePanel");
    root->tag = "PLinePanel";  // the permanent-upgrade hint looks for it
    auto* panel = root->AddComponent<PLinePanel>();
    const LinePanelFrame frame = BuildLinePanelFrame(root, panel);
    frame.permanentTab->tag = "PLineYongjiu";  // the permanent-upgrade hint lays its copy over it

    // The fill goes to the panel, which shows progress with it, and the bursts are attached to the
    // ring's own `fx` object so that they play at the ring.
    Ring level = RingWidget("lv_circle", "img_lv_circle_filled", frame.levelBlock, glm::vec2(-260.0f, 0.0f), 320.0f);
    panel->img_lv_circle_filled = level.fill;
    panel->go_fx_ui_SJ_circle_glow = Burst("go_fx_ui_SJ_circle_glow", level.fx);
    panel->go_fx_ui_SJ_circle_full_lizi = Burst("go_fx_ui_SJ_circle_full_lizi", level.fx);
    // These two labels share the ring's x of -260 and are 240 wide, so they fit inside its 320;
    // the two after them stand to its right.
    panel->txy_Level = Text("txy_Level", frame.levelBlock, glm::vec2(-260.0f, 50.0f), glm::vec2(240.0f, 50.0f), 36);
    panel->txt_curlv = Text("txt_curlv", frame.levelBlock, glm::vec2(-260.0f, -20.0f), glm::vec2(240.0f, 80.0f), 64);
    panel->txt_lv_mubiaoGQ = Text("txt_lv_mubiaoGQ", frame.levelBlock, glm::vec2(200.0f, 120.0f), glm::vec2(360.0f, 60.0f), 40);
    panel->txt_lv_mubiaoSY = Text("txt_lv_mubiaoSY", frame.levelBlock, glm::vec2(200.0f, 50.0f), glm::vec2(360.0f, 60.0f), 44);

    Ring time = RingWidget("st_circle", "img_st_circle_filled", frame.timeBlock, glm::vec2(-390.0f, 0.0f), 200.0f);
    panel->img_st_circle_filled = time.fill;
    panel->go_fx_ui_SJ_clock_lize = Burst("go_fx_ui_SJ_clock_lize", time.fx);
    panel->go_fx_ui_SJ_clock_full_lize = Burst("go_fx_ui_SJ_clock_full_lize", time.fx);
    panel->txt_st_time = Text("txt_st_time", frame.timeBlock, glm::vec2(-130.0f, 0.0f), glm::vec2(260.0f, 60.0f), 44);

    // Gives the page a link back to this panel. The special line's builder does not set plPanel,
    // so page code can't count on it. Passing true also sets the ordinary line's tags.
    BuildPermanentPage(frame.board, panel, true)->plPanel = panel;
    return root;
}
