// The heads-up display: the wallet bar on the top layer, the buttons and hint icons on the bottom.
#include <glm/glm.hpp>
#include <string>

#include "content/Content.h"
#include "content/UiBuild.h"
#include "content/ui/RewardPanels.h"
#include "content/ui/PrisonUi.h"
#include "content/ui/WidgetBuild.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/lab/PrisonResearchTime.h"
#include "ui/MainPanel.h"

namespace {
using content::ButtonWidget;
using content::SpriteAt;
using engine::GameObject;

constexpr glm::vec2 kIconSize{160.0f, 160.0f};
// Anchors are fractions of the parent, x to the right and y upwards, so offsets from the top edge
// are negative and those from the bottom edge positive.
constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
constexpr glm::vec2 kTopRight{1.0f, 1.0f};
constexpr glm::vec2 kBottom{0.5f, 0.0f};

// The left column (salesman, alarm, laboratory, boosts), from the top.
glm::vec2 LeftSlot(int row) { return {110.0f, -330.0f - 180.0f * static_cast<float>(row)}; }
// Mirrors LeftSlot at the right edge. Row 1 lies 330 + 180 = 510 below the top, and with icons 160
// high the step of 180 leaves a gap of 20.
glm::vec2 RightSlot(int row) { return {-110.0f, -330.0f - 180.0f * static_cast<float>(row)}; }
// The bottom row of panel buttons, from the left.
glm::vec2 BottomSlot(int column) { return {-450.0f + 180.0f * static_cast<float>(column), 130.0f}; }

// The wallet, the income per minute and the diamonds: labels only, so taps reach the panels below.
void BuildWalletBar(MainPanel* hud, engine::Transform* top) {
    // The bar hangs from the top layer and not from the MainPanel object, so hiding that object
    // leaves the bar on screen. The component reaches the labels through the references stored
    // here.
    GameObject* bar = GameObject::CreateUI("MainPanelTop", top);
    content::Stretch(bar);
    hud->txt_dollars = content::Label("txt_dollars", bar, glm::vec2(0.5f, 1.0f), glm::vec2(-120.0f, -70.0f),
                                      glm::vec2(420.0f, 90.0f), 64);
    hud->txt_dollarPerMin = content::Label("txt_dollarPerMin", bar, glm::vec2(0.5f, 1.0f), glm::vec2(-120.0f, -150.0f),
                                           glm::vec2(420.0f, 60.0f), 40);
    hud->txt_diamonds = content::Label("txt_diamonds", bar, glm::vec2(0.5f, 1.0f), glm::vec2(260.0f, -70.0f),
                                       glm::vec2(240.0f, 90.0f), 56);
}

// Ties a tap on a fixed-size button to `handler` on the hud. It returns the object, not the
// button, because callers store it, tag it or hang a label from it.
GameObject* Icon(const std::string& name, GameObject* parent, glm::vec2 anchor, glm::vec2 offset, MainPanel* hud,
                 void (MainPanel::*handler)()) {
    return ButtonWidget(name, parent, anchor, offset, kIconSize, hud, handler)->gameObject();
}

// Positions come from fixed slots, not from a layout group, so hiding an icon leaves its place
// empty and the others where they are.
void BuildIcons(MainPanel* hud, GameObject* root) {
    Icon("btn_setting", root, kTopRight, glm::vec2(-100.0f, -90.0f), hud, &MainPanel::OnSettingButtonClicked);

    hud->SaleIcon = Icon("SaleIcon", root, kTopLeft, LeftSlot(0), hud, &MainPanel::OnSaleButtonClicked);
    hud->XiaoLianIcon = Icon("XiaoLianIcon", root, kTopLeft, LeftSlot(1), hud, &MainPanel::OnXiaolianIconClicked);
    hud->ResearchIcon = Icon("ResearchIcon", root, kTopLeft, LeftSlot(2), hud, &MainPanel::OnPRButtonClicked);
    // The icon's badge hides while a study runs.
    GameObject* badge = content::Widget("badge", hud->ResearchIcon.get(), glm::vec2(1.0f), glm::vec2(-20.0f), glm::vec2(40.0f));
    // The component sits on the icon itself and gets the badge through its list. The badge is a
    // child of the icon, so hiding the icon hides both.
    hud->ResearchIcon->AddComponent<PrisonResearchTime>()->specialObjs.emplace_back(badge);
    GameObject* adt = Icon("btn_adt", root, kTopLeft, LeftSlot(3), hud, &MainPanel::OnAdtButtonClicked);
    // Hangs from the button's bottom edge, 30 units down, and can be hidden without hiding the
    // button.
    hud->txt_adt_count = content::Label("txt_adt_count", adt, glm::vec2(0.5f, 0.0f), glm::vec2(0.0f, -30.0f),
                                        glm::vec2(240.0f, 50.0f), 36);
    // The two boost icons with their cool-downs and countdowns, side by side in one row.
    GameObject* boosts = content::Widget("TopIcons", root, kTopLeft, LeftSlot(4) + glm::vec2(100.0f, 0.0f),
                                         glm::vec2(400.0f, 180.0f));
    // The container stands at (110 + 100, -330 - 4 * 180) = (210, -1050), row 4 of the left
    // column, moved to the right because it is 400 wide where an icon is 160.
    content::ui::BuildBoostIcons(boosts);

    hud->TaskIcon = Icon("TaskIcon", root, kTopRight, RightSlot(0), hud, &MainPanel::OnTaskButtonClicked);
    Icon("btn_vend", root, kTopRight, RightSlot(1), hud, &MainPanel::OnVendButtonClicked);

    // The six bottom buttons lie evenly about the middle: column 0 at x = -450 and column 5 at
    // -450 + 5 * 180 = 450.
    hud->PLBuildIcon = Icon("PLBuildIcon", root, kBottom, BottomSlot(0), hud, &MainPanel::OnGongChangButtonClicked);
    // This button and the next carry tags, so they can be found by tag as well as through the hud;
    // a renamed tag breaks such a lookup.
    hud->PLBuildIcon->tag = "chanxianTag";
    hud->YinXiaoIcon = Icon("YinXiaoIcon", root, kBottom, BottomSlot(1), hud, &MainPanel::OnYinxiaoButtonClicked);
    hud->YinXiaoIcon->tag = "yinxiaoTag";
    Icon("btn_yinshou", root, kBottom, BottomSlot(2), hud, &MainPanel::OnYinshouButtonClicked);
    Icon("btn_gaizao", root, kBottom, BottomSlot(3), hud, &MainPanel::OnGaiZaoButtonClicked);
    Icon("btn_ceil", root, kBottom, BottomSlot(4), hud, &MainPanel::OnCeilButtonClicked);
    Icon("btn_gate", root, kBottom, BottomSlot(5), hud, &MainPanel::OnGateButtonClicked);
}

// Must follow BuildIcons, which creates the three icons whose images are set here. Both pictures
// of each icon stay on the hud, and the icons start with the `_nor` one.
void SetSprites(MainPanel* hud) {
    hud->spr_pl_icon_enh = SpriteAt("Sprites/MainPanel/pl_icon_enh");
    hud->spr_pl_icon_nor = SpriteAt("Sprites/MainPanel/pl_icon_nor");
    hud->spr_yx_icon_enh = SpriteAt("Sprites/MainPanel/yx_icon_enh");
    hud->spr_yx_icon_nor = SpriteAt("Sprites/MainPanel/yx_icon_nor");
    hud->spr_task_icon_enh = SpriteAt("Sprites/MainPanel/task_icon_enh");
    hud->spr_task_icon_nor = SpriteAt("Sprites/MainPanel/task_icon_nor");
    hud->PLBuildIcon->GetComponent<engine::Image>()->sprite = hud->spr_pl_icon_nor;
    hud->YinXiaoIcon->GetComponent<engine::Image>()->sprite = hud->spr_yx_icon_nor;
    hud->TaskIcon->GetComponent<engine::Image>()->sprite = hud->spr_task_icon_nor;
}
}  // namespace

// `bot` receives the buttons and `top` the wallet bar, while the one MainPanel component on the
// bottom root holds references into both.
void BuildMainPanel(engine::Transform* bot, engine::Transform* top) {
    // Creation steps run once everything is built and set, as for a loaded template.
    engine::Engine& e = engine::Engine::Current();
    // Without the batch, adding MainPanel could run its creation step while its labels, icons and
    // sprites are still empty. The batch must be closed again, so don't return between here and
    // EndBatch.
    e.BeginBatch();
    GameObject* root = GameObject::CreateUI("MainPanel", bot);
    content::Stretch(root);
    MainPanel* hud = root->AddComponent<MainPanel>();
    BuildWalletBar(hud, top);
    BuildIcons(hud, root);
    SetSprites(hud);
    // Shown by the display and the economy when due.
    hud->SaleIcon->SetActive(false);
    hud->XiaoLianIcon->SetActive(false);
    hud->ResearchIcon->SetActive(false);
    hud->txt_adt_count->gameObject()->SetActive(false);
    // The hiding above belongs inside the batch: closing it earlier would let creation steps run
    // with those four objects still active.
    e.EndBatch();
}
