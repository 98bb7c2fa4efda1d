// The cell panel.
#include "ui/panels/CeilPanel.h"

#include <array>
#include <memory>

#include "content/UiBuild.h"
#include "content/ui/ManagementPanels.h"
#include "content/ui/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace content::panels {
namespace {
using engine::GameObject;

// The bar reads level + 3: its range covers the top level, 31.
constexpr float kBarMax = 34.0f;

// Makes the bar that shows the cell level and returns it, so the caller can both store it and hang
// the glow effect on its object.
engine::Slider* LevelBar(GameObject* parent) {
    engine::Slider* bar = Bar("slider_lv", parent, kCentre, glm::vec2(0.0f, 140.0f), glm::vec2(800.0f, 40.0f),
                              glm::vec4(0.3f, 0.8f, 0.4f, 1.0f));
    // Levels are whole, so the bar moves in full steps and does not rest between two levels.
    bar->SetWholeNumbers(true);
    // With the offset of 3, level 1 shows as 4 out of 34 and level 31 as 34 out of 34, a full bar.
    // A higher top level needs a larger maximum.
    bar->SetMaxValue(kBarMax);
    return bar;
}

// Assembles a fresh panel on each call, while the two sprite pairs come from outside and are
// shared by all panels made from the template.
GameObject* BuildPanel(const std::array<std::shared_ptr<engine::Sprite>, 2>& en,
                       const std::array<std::shared_ptr<engine::Sprite>, 2>& dn) {
    GameObject* root = PanelRoot("CeilPanel", "CeilPanel");
    auto* panel = root->AddComponent<CeilPanel>();
    panel->txt_title = Heading("txt_title", root, -180.0f, glm::vec2(700.0f, 100.0f), 60);
    panel->txt_insCeil = Heading("txt_insCeil", root, -320.0f, glm::vec2(980.0f, 160.0f), 30);
    CloseButton(root, panel, &CeilPanel::OnCloseButtonClicked);

    // The level, the occupancy and the upgrade under "Ceil", where the tutorial finds "btn_sj".
    GameObject* ceil = Widget("Ceil", root, kCentre, glm::vec2(0.0f, 0.0f), glm::vec2(1000.0f, 900.0f));
    // The nearly transparent image gives the group a faint backing.
    ceil->AddComponent<engine::Image>()->color = glm::vec4(1.0f, 1.0f, 1.0f, 0.05f);
    panel->txt_ceilLv = Label("txt_ceilLv", ceil, kCentre, glm::vec2(0.0f, 320.0f), glm::vec2(600.0f, 70.0f), 44);
    panel->txt_slotCeiLv = Label("txt_slotCeiLv", ceil, kCentre, glm::vec2(0.0f, 230.0f), glm::vec2(200.0f, 70.0f), 50);
    engine::Slider* bar = LevelBar(ceil);
    panel->slider_lv = bar;
    // The glow hangs on the bar's own object, so it moves and hides together with the bar.
    panel->go_fx_ui_SJ_circle_glow = Effect("go_fx_ui_SJ_circle_glow", bar->gameObject());
    panel->txt_accom = Label("txt_accom", ceil, kCentre, glm::vec2(-250.0f, 40.0f), glm::vec2(400.0f, 60.0f), 34);
    panel->txt_renshu = Label("txt_renshu", ceil, kCentre, glm::vec2(250.0f, 40.0f), glm::vec2(400.0f, 60.0f), 40);
    panel->txt_upgrade = Label("txt_upgrade", ceil, kCentre, glm::vec2(-200.0f, -150.0f), glm::vec2(500.0f, 60.0f), 36);
    panel->txt_upgradeIns = Label("txt_upgradeIns", ceil, kCentre, glm::vec2(-200.0f, -220.0f), glm::vec2(500.0f, 60.0f), 26);
    // Wired by the panel when it is created.
    engine::Button* up = ButtonWidget("btn_sj", ceil, kCentre, glm::vec2(300.0f, -180.0f), glm::vec2(280.0f, 110.0f));
    panel->go_btnsj = up->gameObject();
    panel->txt_costLv = ButtonLabel(up, "txt_costLv", 36);
    panel->go_lv_sj_circle_light = PressGlow(up->gameObject(), "go_lv_sj_circle_light");
    // The picture takes the same position as the upgrade button. It starts hidden, and the two
    // would overlap if both were shown.
    GameObject* complete = Picture("go_sj_complete", ceil, kCentre, glm::vec2(300.0f, -180.0f), glm::vec2(200.0f, 110.0f), false)
                               ->gameObject();
    complete->SetActive(false);
    panel->go_sj_complete = complete;
    // The panel receives both faces of the upgrade button so that it can swap them.
    panel->sprs_btn_en = en;
    panel->sprs_btn_dn = dn;

    // The warning that prisoners queue before the cells: hidden until the prison says so.
    GameObject* tip = Widget("Tip", root, glm::vec2(0.5f, 0.0f), glm::vec2(0.0f, 300.0f), glm::vec2(900.0f, 120.0f));
    auto* tipBack = tip->AddComponent<engine::Image>();
    tipBack->color = glm::vec4(0.6f, 0.1f, 0.1f, 0.8f);
    // The warning is only to be read, so it lets taps through to whatever lies beneath it.
    tipBack->raycastTarget = false;
    tip->SetActive(false);
    panel->Tip = tip;
    return root;
}
}  // namespace

// Sprites are fetched once at registration, not each time a panel is built.
void RegisterCeilPanel() {
    const auto en = FacesAt("Sprites/CeilPanel/btn_sj");
    const auto dn = FacesAt("Sprites/CeilPanel/btn_sj_dn");
    // The pairs are captured by value, so the factory holds its own shared pointers and the
    // sprites stay alive after this function returns.
    engine::Resources::RegisterTemplate("UI/CeilPanel", [en, dn] { return BuildPanel(en, dn); });
}

}  // namespace content::panels
