/*
 * Builds the widgets shared by the line detail panels and stores them in the fields of the
 * PLinePanelBase it is given. BuildLinePanelFrame drives the work: it lays a card over a dimmed
 * screen, then adds the header, the normal page with its blocks, and the bottom bar. Small helpers
 * make the buttons, bursts, rings and "MAX" marks, and the block builders combine them. The panel
 * component must exist beforehand, because clicks are bound to it as the widgets are made. The
 * caller gets back the card, two blocks and the permanent tab button to build on.
 */
#include "content/ui/LinePanelParts.h"

#include <algorithm>
#include <memory>
#include <string>

#include "content/UiBuild.h"
#include "core/ButtonExtension.h"
#include "economy/ProductLineConfig.h"
#include "engine/Resources.h"
#include "engine/fx/Animation.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/panels/PLinePanelBase.h"

using content::Label;
using content::Stretch;
using content::Widget;
using engine::GameObject;

namespace line_panel_parts {
namespace {
// Widgets here are anchored to their parent's centre, so an offset of zero means centred and
// positive y is up.
constexpr glm::vec2 kCentre(0.5f, 0.5f);
// The card: clear of the heads-up display's bars at the top and bottom of the screen.
constexpr glm::vec2 kBoardSize(1000.0f, 1500.0f);
constexpr glm::vec4 kBoardColour(0.93f, 0.9f, 0.84f, 1.0f);
// White in all four components, alpha included, so a button's sprite shows untinted.
constexpr glm::vec4 kButtonColour(1.0f);

GameObject* Block(const std::string& name, GameObject* parent, glm::vec2 offset, glm::vec2 size) {
    return Widget(name, parent, kCentre, offset, size);
}

// A button's caption filling it.
engine::Text* Caption(const std::string& name, GameObject* button, int fontSize) {
    // Stretched rather than sized, so the caption follows its button whatever the dimensions.
    GameObject* o = GameObject::CreateUI(name, button->transform());
    Stretch(o);
    return content::AddLabelText(o, fontSize);
}

// Looks the path up first and registers only on a miss, so repeated calls share one sprite. The
// 256 by 96 size applies just to sprites registered here.
std::shared_ptr<engine::Sprite> SpriteAt(const std::string& path) {
    if (auto s = engine::Resources::Load<engine::Sprite>(path)) return s;
    return engine::Sprite::Register(path, 256.0f, 96.0f);
}

// Level and time buttons repeat while held.
GameObject* HoldButton(const std::string& name, GameObject* parent, glm::vec2 offset, engine::Ref<engine::Text>& price,
                       const std::string& priceName, engine::Ref<GameObject>& light, const std::string& lightName) {
    // Requests the clip as well, since these buttons flash. No click handler is bound here; the
    // caller stores the returned button in the panel.
    GameObject* button = ButtonWidget(name, parent, offset, glm::vec2(360.0f, 120.0f), true);
    button->AddComponent<ButtonExtension>();
    // `price` and `light` refer to the panel's own fields, so these assignments fill the panel
    // directly.
    price = Caption(priceName, button, 44);
    // Puts the burst two levels below the button, the same depth as in a Ring, where effects
    // restart the clip on the frame above. Keep this level when rearranging.
    GameObject* fx = GameObject::CreateUI("fx", button->transform());
    Stretch(fx);
    light = Burst(lightName, fx);
    return button;
}

void BuildHeader(GameObject* board, PLinePanelBase* panel) {
    // Spans y 530 to 750, flush with the upper edge of the 1500 high card.
    GameObject* header = Block("Header", board, glm::vec2(0.0f, 640.0f), glm::vec2(1000.0f, 220.0f));
    GameObject* icon = Widget("plIcon", header, kCentre, glm::vec2(-380.0f, 0.0f), glm::vec2(180.0f, 180.0f));
    panel->plIcon = icon->AddComponent<engine::Image>();
    panel->plIcon->raycastTarget = false;
    panel->txt_plName = Text("txt_plName", header, glm::vec2(0.0f, 50.0f), glm::vec2(560.0f, 80.0f), 54);
    panel->txt_income = Text("txt_income", header, glm::vec2(-130.0f, -40.0f), glm::vec2(200.0f, 60.0f), 40);
    panel->txt_sySudu = Text("txt_sySudu", header, glm::vec2(110.0f, -40.0f), glm::vec2(300.0f, 60.0f), 40);
    GameObject* close = ButtonWidget("btn_close", header, glm::vec2(430.0f, 60.0f), glm::vec2(100.0f, 100.0f));
    Bind<PLinePanelBase>(close, panel, &PLinePanelBase::OnCloseButtonClicked);
}

// The tabs are children of the normal page and vanish with it. Only the permanent button is
// returned, for the caller to pass on.
GameObject* BuildTabs(GameObject* page, PLinePanelBase* panel) {
    GameObject* tabs = Block("Tabs", page, glm::vec2(0.0f, 470.0f), glm::vec2(1000.0f, 100.0f));
    GameObject* normal = ButtonWidget("btn_ptTab", tabs, glm::vec2(-210.0f, 0.0f), glm::vec2(380.0f, 90.0f));
    panel->txt_Normal = Caption("txt_Normal", normal, 40);
    Bind<PLinePanelBase>(normal, panel, &PLinePanelBase::OnPLTabButtonClicked);
    GameObject* permanent = ButtonWidget("btn_yjTab", tabs, glm::vec2(210.0f, 0.0f), glm::vec2(380.0f, 90.0f));
    panel->txt_yongjiu = Caption("txt_yongjiu", permanent, 40);
    Bind<PLinePanelBase>(permanent, panel, &PLinePanelBase::OnYJTabButtonClicked);
    return permanent;
}

void BuildLevelButton(GameObject* block, PLinePanelBase* panel) {
    panel->go_lv_BtnSJ = HoldButton("go_lv_BtnSJ", block, glm::vec2(200.0f, -110.0f), panel->txt_costlv, "txt_costlv",
                                    panel->go_lv_sj_circle_light, "go_lv_sj_circle_light");
    // Same offset and size as the button, so it covers it exactly; change both together.
    panel->go_lv_SJCom = DoneMark("go_lv_SJCom", block, glm::vec2(200.0f, -110.0f), glm::vec2(360.0f, 120.0f));
}

void BuildUnitsBlock(GameObject* page, PLinePanelBase* panel) {
    GameObject* block = Block("SlBlock", page, glm::vec2(0.0f, -20.0f), glm::vec2(1000.0f, 240.0f));
    panel->txt_jiqi = Text("txt_jiqi", block, glm::vec2(-400.0f, 70.0f), glm::vec2(180.0f, 50.0f), 34);
    panel->txt_cursl = Text("txt_cursl", block, glm::vec2(-400.0f, 10.0f), glm::vec2(180.0f, 60.0f), 48);

    GameObject* twigs = Block("tr_twigs_root", block, glm::vec2(-60.0f, 60.0f), glm::vec2(540.0f, 60.0f));
    // One slot per unit of the line with the most units.
    const int slots = *std::max_element(ProductLineConfig::maxLineNumArr.begin(), ProductLineConfig::maxLineNumArr.end());
    // maxLineNumArr must not be empty, because the result of max_element is dereferenced. Maxima
    // of 3, 8 and 5 would give 8 slots.
    for (int i = 0; i < slots; ++i) {
        // Centres run from -240 in steps of 60. Nine slots end at 265, inside the holder's half
        // width of 270; a tenth would stick out.
        GameObject* twig = Widget("twig" + std::to_string(i), twigs, kCentre, glm::vec2(-240.0f + 60.0f * i, 0.0f),
                                  glm::vec2(50.0f, 50.0f));
        auto* slot = twig->AddComponent<engine::Image>();
        slot->color = glm::vec4(0.6f, 0.6f, 0.6f, 1.0f);
        slot->raycastTarget = false;
        // A green mark over the grey slot. Being a child, it can be toggled while the empty slot
        // stays visible.
        GameObject* built = GameObject::CreateUI("Image", twig->transform());
        Stretch(built);
        auto* mark = built->AddComponent<engine::Image>();
        mark->color = glm::vec4(0.2f, 0.7f, 0.3f, 1.0f);
        mark->raycastTarget = false;
        built->SetActive(false);  // switched on once the unit is built
    }
    // The slots take child positions 0 to slots - 1. The burst added to the same parent at the end
    // comes after them, so the child count is not the number of slots.
    panel->tr_twigs_root = twigs->transform();

    GameObject* allowance = Block("go_sl_gqmubiao", block, glm::vec2(-60.0f, -20.0f), glm::vec2(540.0f, 50.0f));
    panel->go_sl_gqmubiao = allowance;
    panel->txt_sl_mubiaoGQ = Text("txt_sl_mubiaoGQ", allowance, glm::vec2(0.0f), glm::vec2(540.0f, 50.0f), 32);

    // Carries no ButtonExtension, unlike the level and time buttons, so a click makes one call and
    // holding does not repeat.
    GameObject* add = ButtonWidget("go_sl_BtnJZ", block, glm::vec2(340.0f, 0.0f), glm::vec2(280.0f, 120.0f), true);
    panel->txt_costsl = Caption("txt_costsl", add, 44);
    GameObject* fx = GameObject::CreateUI("fx", add->transform());
    Stretch(fx);
    panel->go_sl_sj_circle_light = Burst("go_sl_sj_circle_light", fx);
    Bind<PLinePanelBase>(add, panel, &PLinePanelBase::OnSlAddButtonClicked);
    panel->go_sl_BtnJZ = add;
    panel->go_sl_JZCom = DoneMark("go_sl_JZCom", block, glm::vec2(340.0f, 0.0f), glm::vec2(280.0f, 120.0f));
    panel->go_fx_ui_SJ_sz_circle_light = Burst("go_fx_ui_SJ_sz_circle_light", twigs);
}

void BuildTimeButton(GameObject* block, PLinePanelBase* panel) {
    panel->go_st_BtnSJ = HoldButton("go_st_BtnSJ", block, glm::vec2(300.0f, 0.0f), panel->txt_st_cost, "txt_st_cost",
                                    panel->go_st_sj_circle_light, "go_st_sj_circle_light");
    // Takes the time button's offset and size, so it can replace the button without shifting the
    // layout.
    panel->go_st_SJCom = DoneMark("go_st_SJCom", block, glm::vec2(300.0f, 0.0f), glm::vec2(360.0f, 120.0f));
}

void BuildLooks(GameObject* page, PLinePanelBase* panel) {
    GameObject* looks = Block("Skin", page, glm::vec2(0.0f, -490.0f), glm::vec2(1000.0f, 120.0f));
    panel->txt_wenan_title = Text("txt_wenan_title", looks, glm::vec2(0.0f, 30.0f), glm::vec2(900.0f, 50.0f), 38);
    panel->txt_wenan_detail = Text("txt_wenan_detail", looks, glm::vec2(0.0f, -25.0f), glm::vec2(900.0f, 50.0f), 30);
}

// Attached to the card rather than the normal page, so it remains when the pages are switched.
void BuildBottomBar(GameObject* board, PLinePanelBase* panel) {
    GameObject* bar = Block("BotBar", board, glm::vec2(0.0f, -650.0f), glm::vec2(1000.0f, 120.0f));
    GameObject* left = ButtonWidget("go_bot_LeftArrow", bar, glm::vec2(-410.0f, 0.0f), glm::vec2(140.0f, 100.0f));
    GameObject* right = ButtonWidget("go_bot_RightArrow", bar, glm::vec2(410.0f, 0.0f), glm::vec2(140.0f, 100.0f));
    // The holder is what gets shown or hidden, while the text inside keeps its own field for the
    // wording.
    GameObject* label = Block("go_txt_qw", bar, glm::vec2(0.0f), glm::vec2(600.0f, 70.0f));
    panel->txt_nivigation = Text("txt_nivigation", label, glm::vec2(0.0f), glm::vec2(600.0f, 70.0f), 36);
    // Shown by the panel for built neighbours only.
    left->SetActive(false);
    right->SetActive(false);
    label->SetActive(false);
    panel->go_bot_LeftArrow = left;
    panel->go_bot_RightArrow = right;
    panel->go_txt_qw = label;
}
}  // namespace

// Inside this namespace a plain Text means this function, so the type has to be written
// engine::Text.
engine::Text* Text(const std::string& name, GameObject* parent, glm::vec2 offset, glm::vec2 size, int fontSize) {
    return Label(name, parent, kCentre, offset, size, fontSize);
}

// Index 0 is "_en" and index 1 is "_cn". An "_en" already in the path is not the language:
// "btn_sj_en" yields "btn_sj_en_en" and "btn_sj_en_cn".
LanguageSprites SpritesByLanguage(const std::string& path) { return {SpriteAt(path + "_en"), SpriteAt(path + "_cn")}; }

GameObject* ButtonWidget(const std::string& name, GameObject* parent, glm::vec2 offset, glm::vec2 size, bool withClip) {
    GameObject* o = Widget(name, parent, kCentre, offset, size);
    auto* image = o->AddComponent<engine::Image>();
    image->color = kButtonColour;
    // Gives the button its own picture as the graphic on which it shows its state.
    o->AddComponent<engine::Button>()->targetGraphic = image;
    if (withClip) {
        auto* clip = o->AddComponent<engine::Animation>();
        clip->AddClip({"flash", 0.3f, false});
        // Keeps the flash from playing as soon as the panel appears; it has to be started from
        // code.
        clip->playAutomatically = false;
    }
    return o;
}

GameObject* Burst(const std::string& name, GameObject* parent, glm::vec2 offset) {
    // The qualified call reaches the shared builder, and this wrapper adds the size and offset.
    GameObject* o = content::Burst(name, parent->transform())->gameObject();
    o->rectTransform()->sizeDelta = glm::vec2(100.0f, 100.0f);
    o->rectTransform()->anchoredPosition = offset;
    return o;
}

Ring RingWidget(const std::string& name, const std::string& fillName, GameObject* parent, glm::vec2 offset,
                float diameter) {
    GameObject* frame = Widget(name, parent, kCentre, offset, glm::vec2(diameter));
    // The clip belongs on the frame, not the fill, because effects under "fx" look for it two
    // levels up.
    auto* clip = frame->AddComponent<engine::Animation>();
    clip->AddClip({"full", 0.5f, false});
    clip->playAutomatically = false;
    GameObject* filled = GameObject::CreateUI(fillName, frame->transform());
    Stretch(filled);
    auto* fill = filled->AddComponent<engine::Image>();
    // fillAmount only has an effect on a Filled image. It runs from 0 to 1, so 0.25 draws a
    // quarter turn, and the ring starts empty.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Radial360;
    fill->fillAmount = 0.0f;
    fill->raycastTarget = false;
    GameObject* fx = GameObject::CreateUI("fx", frame->transform());
    Stretch(fx);
    return Ring{frame, fill, fx};
}

GameObject* DoneMark(const std::string& name, GameObject* parent, glm::vec2 offset, glm::vec2 size) {
    GameObject* o = Widget(name, parent, kCentre, offset, size);
    auto* image = o->AddComponent<engine::Image>();
    image->color = glm::vec4(0.8f, 0.7f, 0.2f, 1.0f);
    // Lets taps pass through the mark.
    image->raycastTarget = false;
    Caption("txt_max", o, 44)->text = "MAX";
    o->SetActive(false);
    return o;
}

// Leaves the permanent page to the caller, which gets the card to put it on and the tab button
// that opens it.
LinePanelFrame BuildLinePanelFrame(GameObject* root, PLinePanelBase* panel) {
    Stretch(root);
    // Dims the prison and takes the taps meant for it.
    root->AddComponent<engine::Image>()->color = glm::vec4(0.0f, 0.0f, 0.0f, 0.6f);
    GameObject* board = Widget("Board", root, kCentre, glm::vec2(0.0f), kBoardSize);
    board->AddComponent<engine::Image>()->color = kBoardColour;

    BuildHeader(board, panel);

    // Stretched over the card, so block offsets inside the page use the same centre as those
    // placed directly on the card.
    GameObject* normal = GameObject::CreateUI("go_ptTab", board->transform());
    Stretch(normal);
    panel->go_ptTab = normal;
    GameObject* permanentTab = BuildTabs(normal, panel);
    // Kept in a local because it is returned: the caller adds its own display around the level
    // button. The time block is treated the same way.
    GameObject* level = Block("LvBlock", normal, glm::vec2(0.0f, 250.0f), glm::vec2(1000.0f, 380.0f));
    BuildLevelButton(level, panel);
    BuildUnitsBlock(normal, panel);
    GameObject* time = Block("StBlock", normal, glm::vec2(0.0f, -290.0f), glm::vec2(1000.0f, 260.0f));
    BuildTimeButton(time, panel);
    BuildLooks(normal, panel);

    BuildBottomBar(board, panel);

    // "btn_sj" and "btn_jz" are separate sets, each with an "en" and a "dn" look, and each look
    // holds one sprite per language.
    panel->sprs_btn_en = SpritesByLanguage("Sprites/UI/PLinePanel/btn_sj_en");
    panel->sprs_btn_dn = SpritesByLanguage("Sprites/UI/PLinePanel/btn_sj_dn");
    panel->sprs_btn_jz_en = SpritesByLanguage("Sprites/UI/PLinePanel/btn_jz_en");
    panel->sprs_btn_jz_dn = SpritesByLanguage("Sprites/UI/PLinePanel/btn_jz_dn");
    // The order must match LinePanelFrame's fields. All four are plain GameObject pointers, so a
    // swap would compile unnoticed.
    return LinePanelFrame{board, level, time, permanentTab};
}

}  // namespace line_panel_parts
