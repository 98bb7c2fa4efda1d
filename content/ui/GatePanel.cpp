// The check-point panel and its row.
#include "ui/panels/GatePanel.h"

#include <array>
#include <memory>

#include "content/UiBuild.h"
#include "content/ui/ManagementPanels.h"
#include "content/ui/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/panels/GateItemGrid.h"

namespace content::panels {
namespace {
using engine::GameObject;

// Sets the row root, both background sprites and the row height given to RowColumn, so the rows
// and their column stay in step when it changes.
constexpr float kRowHeight = 240.0f;
// Middle of the parent's left edge, with kRight its mirror. To move inward, an x offset must be
// positive from kLeft and negative from kRight.
constexpr glm::vec2 kLeft{0.0f, 0.5f};
constexpr glm::vec2 kRight{1.0f, 0.5f};

GameObject* Block(const std::string& name, GameObject* row, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
    return Widget(name, row, anchor, offset, size);
}

// The upgrade block "go_sj" with its button "btn_sj", the names the tutorial looks for.
void BuildUpgradeBlock(GameObject* row, GateItemGrid* grid) {
    // Has the same anchor, offset and size as "go_jianzao", so the two blocks lie exactly over
    // each other. Nothing here switches either off; the grid holds both, as go_shengji and
    // go_jianzao, to choose between them.
    GameObject* sj = Block("go_sj", row, kCentre, glm::vec2(130.0f, 0.0f), glm::vec2(700.0f, 220.0f));
    grid->go_shengji = sj;
    grid->txt_sj_tip = Label("txt_sj_tip", sj, kLeft, glm::vec2(170.0f, 60.0f), glm::vec2(340.0f, 60.0f), 34);
    grid->txt_sj_ins = Label("txt_sj_ins", sj, kLeft, glm::vec2(170.0f, 0.0f), glm::vec2(340.0f, 50.0f), 24);
    grid->txt_qf_sudu = Label("txt_qf_sudu", sj, kLeft, glm::vec2(170.0f, -60.0f), glm::vec2(340.0f, 50.0f), 28);
    // The click goes to the grid of this same row, so the component has to exist before the block
    // is built.
    engine::Button* up = ButtonWidget("btn_sj", sj, kRight, glm::vec2(-150.0f, 0.0f), glm::vec2(280.0f, 110.0f), grid,
                                     &GateItemGrid::OnUpgradeLvButtonClicked);
    grid->go_BtnSJ = up->gameObject();
    grid->txt_sj_cost = ButtonLabel(up, "txt_sj_cost", 36);
    grid->go_lv_sj_circle_light = PressGlow(up->gameObject(), "go_lv_sj_circle_light");
    // Shares the button's anchor and offset, so it stands in the button's place. It starts hidden,
    // which leaves the button visible on a new row.
    GameObject* complete = Picture("go_sj_complete", sj, kRight, glm::vec2(-150.0f, 0.0f), glm::vec2(200.0f, 110.0f), false)
                               ->gameObject();
    complete->SetActive(false);
    grid->go_sj_complete = complete;
    grid->go_fx_ui_SJ_sz_circle_light = Effect("go_fx_ui_SJ_sz_circle_light", sj);
}

// The counterpart of BuildUpgradeBlock for "go_jianzao": a tip, a button with its cost and a glow,
// but no completion picture.
void BuildBuildBlock(GameObject* row, GateItemGrid* grid) {
    GameObject* jz = Block("go_jianzao", row, kCentre, glm::vec2(130.0f, 0.0f), glm::vec2(700.0f, 220.0f));
    grid->go_jianzao = jz;
    grid->txt_jz_tip = Label("txt_jz_tip", jz, kLeft, glm::vec2(170.0f, 0.0f), glm::vec2(340.0f, 120.0f), 32);
    engine::Button* build = ButtonWidget("go_jz_Btn", jz, kRight, glm::vec2(-150.0f, 0.0f), glm::vec2(280.0f, 110.0f),
                                        grid, &GateItemGrid::OnJianzaoButtonClicked);
    grid->go_jz_Btn = build->gameObject();
    grid->txt_jz_cost = ButtonLabel(build, "txt_jz_cost", 36);
    grid->go_jz_sj_circle_light = PressGlow(build->gameObject(), "go_jz_sj_circle_light");
}

// The row's pictures, registered once.
struct RowArt {
    // Copying this struct copies shared pointers, not pictures, so the rows share one set of
    // sprites.
    std::shared_ptr<engine::Sprite> diNor, diSe;
    std::array<std::shared_ptr<engine::Sprite>, 2> sjEn, sjDn, jzEn, jzDn;
};

// Adds the grid component first, because the block builders store widgets in its fields and bind
// buttons to it. The row is created without a parent.
GameObject* BuildRow(const RowArt& art) {
    GameObject* row = GameObject::CreateUI("GateItemGrid");
    row->rectTransform()->sizeDelta = glm::vec2(1000.0f, kRowHeight);
    auto* grid = row->AddComponent<GateItemGrid>();
    // The background image sits on the row root and gets no sprite here. The grid receives both
    // candidates and picks between them.
    grid->img_di = row->AddComponent<engine::Image>();
    grid->spr_di_nor = art.diNor;
    grid->spr_di_se = art.diSe;

    // Taking offsets as centres, this block covers y -20 to 100 and the queue block below covers
    // -115 to -25, so the two stack with a gap of 5.
    GameObject* lv = Block("go_GateLv", row, kLeft, glm::vec2(110.0f, 40.0f), glm::vec2(180.0f, 120.0f));
    grid->go_GateLv = lv;
    grid->txt_GateLv = Label("txt_GateLv", lv, kCentre, glm::vec2(0.0f), glm::vec2(180.0f, 120.0f), 60);

    GameObject* queue = Block("go_slot_paidui", row, kLeft, glm::vec2(110.0f, -70.0f), glm::vec2(180.0f, 90.0f));
    grid->go_slot_paidui = queue;
    grid->txt_queue = Label("txt_queue", queue, kCentre, glm::vec2(0.0f, 22.0f), glm::vec2(180.0f, 40.0f), 24);
    grid->txt_paiduirenshu = Label("txt_paiduirenshu", queue, kCentre, glm::vec2(0.0f, -22.0f), glm::vec2(180.0f, 44.0f), 32);

    // Covers y -90 to 90 in the same strip, so it overlaps both the level and the queue block and
    // is an alternative to them.
    grid->go_slot_jz = Picture("go_slot_jz", row, kLeft, glm::vec2(110.0f, 0.0f), glm::vec2(180.0f, 180.0f), false)
                           ->gameObject();

    BuildUpgradeBlock(row, grid);
    BuildBuildBlock(row, grid);
    grid->sprs_btn_en = art.sjEn;
    grid->sprs_btn_dn = art.sjDn;
    grid->sprs_btn_jz_en = art.jzEn;
    grid->sprs_btn_jz_dn = art.jzDn;
    return row;
}

// Builds the panel without any rows. It gets an empty column for them and the path of the row
// template.
GameObject* BuildPanel() {
    GameObject* root = PanelRoot("GatePanel", "GatePanel");
    auto* panel = root->AddComponent<GatePanel>();
    panel->txt_title = Heading("txt_title", root, -180.0f, glm::vec2(700.0f, 100.0f), 60);
    panel->txt_ins = Heading("txt_ins", root, -290.0f, glm::vec2(980.0f, 110.0f), 30);
    panel->txt_fee = Label("txt_fee", root, kTop, glm::vec2(-260.0f, -390.0f), glm::vec2(440.0f, 50.0f), 30);
    panel->txt_ruyufei = Label("txt_ruyufei", root, kTop, glm::vec2(-260.0f, -450.0f), glm::vec2(440.0f, 60.0f), 40);
    panel->txt_prisoner = Label("txt_prisoner", root, kTop, glm::vec2(260.0f, -390.0f), glm::vec2(440.0f, 50.0f), 30);
    panel->txt_qfsudu = Label("txt_qfsudu", root, kTop, glm::vec2(260.0f, -450.0f), glm::vec2(440.0f, 60.0f), 40);
    CloseButton(root, panel, &GatePanel::OnCloseButtonClicked);
    // The column starts 520 below the top, 40 under the lower fee line, which is centred at 450
    // and 60 high. It is sized for maxGateNum rows.
    panel->scorllContent = RowColumn(root, 520.0f, 40.0f, kRowHeight, GatePanel::maxGateNum);
    // This field holds a template path, not a component, despite sharing the type's name.
    // RegisterGatePanel registers the row under the same constant, so the two cannot drift apart.
    panel->GateItemGrid = kGateItemGridPath;
    return root;
}
}  // namespace

void RegisterGatePanel() {
    engine::Resources::RegisterTemplate("UI/GatePanel", BuildPanel);
    // The initialisers follow RowArt's declaration order. The last four have one type, so swapping
    // two would still compile and show the wrong faces.
    const RowArt art{SpriteAt("Sprites/GatePanel/di_nor", 1000.0f, kRowHeight),
                     SpriteAt("Sprites/GatePanel/di_se", 1000.0f, kRowHeight),
                     FacesAt("Sprites/GatePanel/btn_sj"),
                     FacesAt("Sprites/GatePanel/btn_sj_dn"),
                     FacesAt("Sprites/GatePanel/btn_jz"),
                     FacesAt("Sprites/GatePanel/btn_jz_dn")};
    // Captures art by value because the template outlives this function; a reference would dangle
    // once it returns.
    engine::Resources::RegisterTemplate(kGateItemGridPath, [art] { return BuildRow(art); });
}

}  // namespace content::panels
