// The permanent-upgrade page of both line detail templates: its own tab strip, the Trader and
// the Technician with their buy buttons, and the hint's hand.
#include <string>

#include "content/UiBuild.h"
#include "content/ui/LinePanelParts.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/panels/PLYongJiuPanel.h"
#include "ui/panels/PLinePanelBase.h"

using engine::GameObject;

namespace line_panel_parts {
namespace {
// References to one effect's fields on the page component, so BuildEffect's assignments reach the
// page although the struct is passed by value. The callers fill it by position: swapping two
// members of the same type, such as `button` and `mark`, would still compile but store the wrong
// objects.
struct EffectBlock {
    engine::Ref<GameObject>& button;
    engine::Ref<GameObject>& mark;
    engine::Ref<engine::Text>& description;
    engine::Ref<engine::Text>& tip;
    engine::Ref<engine::Text>& cost;
    engine::Ref<engine::Image>& icon;
    engine::Ref<GameObject>& sweep;
    engine::Ref<GameObject>& ring;
    engine::Ref<engine::Text>& title;
};

// One effect's row; `n` is 1 (Trader, "zy") or 2 (Technician, "zj").
GameObject* BuildEffect(GameObject* page, PLYongJiuPanel* yj, int n, const std::string& key, const std::string& titleName,
                        glm::vec2 offset, EffectBlock fields, void (PLYongJiuPanel::*buy)()) {
    // Object names are made from both the number and the key: 1 with "zy" gives "icon1",
    // "txt_e1_cost" and "go_zy_sjBtn".
    const std::string no = std::to_string(n);
    GameObject* block = content::Widget(key == "zy" ? "Trader" : "Technician", page, glm::vec2(0.5f), offset,
                                        glm::vec2(1000.0f, 300.0f));
    GameObject* icon = content::Widget("icon" + no, block, glm::vec2(0.5f), glm::vec2(-390.0f, 0.0f), glm::vec2(160.0f));
    fields.icon = icon->AddComponent<engine::Image>();
    fields.icon->raycastTarget = false;
    fields.title = Text(titleName, block, glm::vec2(-80.0f, 100.0f), glm::vec2(560.0f, 60.0f), 44);
    fields.description = Text("txt_" + key + "_sj_miaoshu", block, glm::vec2(-80.0f, 30.0f), glm::vec2(560.0f, 70.0f), 30);
    GameObject* tipLine = content::Widget(key + "_tip", block, glm::vec2(0.5f), glm::vec2(-80.0f, -50.0f), glm::vec2(560.0f, 50.0f));
    fields.tip = Text("txt_" + key + "_ts", tipLine, glm::vec2(0.0f), glm::vec2(560.0f, 50.0f), 34);

    GameObject* button = ButtonWidget("go_" + key + "_sjBtn", block, glm::vec2(350.0f, 0.0f), glm::vec2(260.0f, 120.0f), true);
    fields.cost = Text("txt_e" + no + "_cost", button, glm::vec2(0.0f), glm::vec2(260.0f, 120.0f), 44);
    // The ring is a child of the button and disappears with it; the sweep below hangs from the
    // block, so it can still show when the button is hidden.
    fields.ring = Burst("go_fx_ui_sj_anniu_ZS" + no + "_circleLight", button);
    Bind<PLYongJiuPanel>(button, yj, buy);
    fields.button = button;
    // Takes exactly the button's place and size, so one can stand in for the other. Move or resize
    // them together.
    fields.mark = DoneMark("go_" + key + "_sjCom", block, glm::vec2(350.0f, 0.0f), glm::vec2(260.0f, 120.0f));
    fields.sweep = Burst("go_fx_ui_YJ_sj" + no + "_saoguang", block);
    return block;
}
}  // namespace

// Both callers run BuildLinePanelFrame first, because this copies the panel's go_ptTab and
// txt_sySudu as they stand; a later change on the panel would not reach the page. `ordinary`
// decides whether the page and its Trader button get the tags by which they can be found.
PLYongJiuPanel* BuildPermanentPage(GameObject* board, PLinePanelBase* panel, bool ordinary) {
    GameObject* page = GameObject::CreateUI("go_yjTab", board->transform());
    content::Stretch(page);
    auto* yj = page->AddComponent<PLYongJiuPanel>();
    if (ordinary) page->tag = "PLingYongjiuTab";
    // Active here, so the page is created with its panel; the panel opens on its normal page.
    panel->go_yjTab = page;
    // The buttons of this page's strip are bound to the page component, not to the panel, so the
    // component is given both tab objects itself.
    yj->go_yjTab = page;
    yj->go_ptTab = panel->go_ptTab;
    yj->txt_sySudu = panel->txt_sySudu;

    // The two tab buttons are 380 wide with centres 420 apart, which leaves 40 between them.
    GameObject* tabs = content::Widget("Tabs", page, glm::vec2(0.5f), glm::vec2(0.0f, 470.0f), glm::vec2(1000.0f, 100.0f));
    GameObject* normal = ButtonWidget("btn_ptTab", tabs, glm::vec2(-210.0f, 0.0f), glm::vec2(380.0f, 90.0f));
    yj->txt_Normal = Text("txt_Normal", normal, glm::vec2(0.0f), glm::vec2(380.0f, 90.0f), 40);
    Bind<PLYongJiuPanel>(normal, yj, &PLYongJiuPanel::OnPLTabButtonClicked);
    GameObject* permanent = ButtonWidget("btn_yjTab", tabs, glm::vec2(210.0f, 0.0f), glm::vec2(380.0f, 90.0f));
    yj->txt_yongjiu = Text("txt_yongjiu", permanent, glm::vec2(0.0f), glm::vec2(380.0f, 90.0f), 40);
    Bind<PLYongJiuPanel>(permanent, yj, &PLYongJiuPanel::OnYJTabButtonClicked);

    yj->txt_TitleTip = Text("txt_TitleTip", page, glm::vec2(0.0f, 380.0f), glm::vec2(900.0f, 60.0f), 36);

    // The block is kept because the hand is placed in its coordinates. The two blocks are 300 high
    // with centres 170 + 200 = 370 apart, so 70 stays free between them.
    GameObject* trader = BuildEffect(page, yj, 1, "zy", "txt_Trade", glm::vec2(0.0f, 170.0f),
                                     {yj->go_zy_sjBtn, yj->go_zy_sjCom, yj->txt_zy_sj_miaoshu, yj->txt_zy_ts, yj->txt_e1_cost,
                                      yj->icon1, yj->go_fx_ui_YJ_sj1_saoguang, yj->go_fx_ui_sj_anniu_ZS1_circleLight,
                                      yj->txt_Trade},
                                     &PLYongJiuPanel::OnEffect1SJButtonClicked);
    BuildEffect(page, yj, 2, "zj", "txt_Tech", glm::vec2(0.0f, -200.0f),
                {yj->go_zj_sjBtn, yj->go_zj_sjCom, yj->txt_zj_sj_miaoshu, yj->txt_zj_ts, yj->txt_e2_cost, yj->icon2,
                 yj->go_fx_ui_YJ_sj2_saoguang, yj->go_fx_ui_sj_anniu_ZS2_circleLight, yj->txt_Tech},
                &PLYongJiuPanel::OnEffect2SJButtonClicked);
    // Works only after BuildEffect has filled go_zy_sjBtn.
    if (ordinary) yj->go_zy_sjBtn->tag = "PLineYJUpgadeBtn";  // a hint points at it

    // Points at the Trader button while the hint runs.
    GameObject* hand = content::Widget("tr_hand", trader, glm::vec2(0.5f), glm::vec2(350.0f, -90.0f), glm::vec2(100.0f));
    // The hand reaches from -140 to -40 in the block and the button down to -60, so they overlap
    // by 20. As a raycast target the hand would take taps meant for the button.
    hand->AddComponent<engine::Image>()->raycastTarget = false;
    hand->SetActive(false);
    yj->tr_hand = hand->transform();

    yj->sprs_btn_en = SpritesByLanguage("Sprites/UI/PLYongJiuPanel/btn_en");
    yj->sprs_btn_dn = SpritesByLanguage("Sprites/UI/PLYongJiuPanel/btn_dn");
    return yj;
}

}  // namespace line_panel_parts
