// Page 1 of the prison centre: the security level with its bar and upgrade, the prisoner intake,
// and the four prison events with their start button and countdown.
#include <glm/glm.hpp>
#include <string>

#include "content/UiBuild.h"
#include "content/ui/JailCenterPages.h"
#include "content/ui/WidgetBuild.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/centre/JaCenter.h"
#include "ui/centre/JailCenter.h"

namespace content::centre {
namespace {
using engine::GameObject;

// Anchor at the middle of the page's top edge: x counts from the centre line and y is negative
// going down, which At takes care of.
constexpr glm::vec2 kTop{0.5f, 1.0f};
// Upper end of the level bar. One level moves the fill by one eleventh, so level 3 fills about 27
// percent.
constexpr int kShownLevels = 11;

// Distance from the top of the page, below the header.
glm::vec2 At(float x, float below) { return {x, -kBodyTop - below}; }

// A text line with a fixed height of 60. With kBodyTop at 540, At(0, 40) gives (0, -580), so
// callers count from the end of the header.
engine::Text* Line(const std::string& name, GameObject* page, glm::vec2 at, float width, int fontSize = 36) {
    return Label(name, page, kTop, at, glm::vec2(width, 60.0f), fontSize);
}

// The level bar: its value is the level shown (0 to 11); the player cannot drag it.
engine::Slider* LevelBar(GameObject* page, JaCenter* ja) {
    // The grey track doubles as the bar's root: the slider component, the fill and the glow are
    // all attached to it.
    engine::Image* back = Picture("slider", page, kTop, At(0.0f, 200.0f), glm::vec2(800.0f, 40.0f));
    back->color = glm::vec4(0.2f, 0.2f, 0.2f, 1.0f);
    GameObject* bar = back->gameObject();
    // The area spans the whole track, giving the fill a full-width parent to be sized within.
    // Without it the fill would have no rect of its own to grow in.
    GameObject* area = GameObject::CreateUI("Fill Area", bar->transform());
    Stretch(area);
    GameObject* fill = GameObject::CreateUI("Fill", area->transform());
    Stretch(fill);
    auto* fillImage = fill->AddComponent<engine::Image>();
    fillImage->color = glm::vec4(0.3f, 0.8f, 0.3f, 1.0f);
    fillImage->raycastTarget = false;
    auto* slider = bar->AddComponent<engine::Slider>();
    // The slider works on this rect, so the fill's width follows the value and needs no updating
    // by hand.
    slider->fillRect = fill->rectTransform();
    slider->SetMaxValue(static_cast<float>(kShownLevels));
    slider->SetWholeNumbers(true);
    // Blocks input only; code can still set the value through ja->slider.
    slider->interactable = false;
    ja->go_fx_ui_SJ_circle_glow = Effect("go_fx_ui_SJ_circle_glow", bar);
    return slider;
}

// Texts on the left are centred at x -250 and the button at 250. A width of 440 ends at -30 and
// the button starts at 70, so they stay apart.
void BuildLevelPart(GameObject* page, JaCenter* ja) {
    ja->txt_safety = Line("txt_safety", page, At(0.0f, 40.0f), 600.0f, 44);
    ja->txt_safetyTip = Line("txt_safetyTip", page, At(0.0f, 110.0f), 980.0f, 30);
    ja->slider = LevelBar(page, ja);
    ja->txt_lv = Line("txt_lv", page, At(0.0f, 270.0f), 400.0f, 40);
    ja->txt_headcout = Line("txt_headcout", page, At(-250.0f, 350.0f), 440.0f);
    ja->txt_sudu = Line("txt_sudu", page, At(-250.0f, 420.0f), 440.0f, 40);

    engine::Button* upgrade = ButtonWidget("upgradeButton", page, kTop, At(250.0f, 390.0f), glm::vec2(360.0f, 130.0f),
                                           ja, &JaCenter::OnUpgradeButtonClicked);
    // Keeps the game object, not the Button, so the whole button can be switched on or off. The
    // Button itself is reached through GetComponent.
    ja->upgradeButton = upgrade->gameObject();
    ja->txt_cost = ButtonLabel(upgrade, "txt_cost", 40);
    ja->go_jail_sj_circle_light = PressGlow(upgrade->gameObject(), "go_jail_sj_circle_light");
    ja->sprs_btn_en = FacesAt("Sprites/JailCenter/btn_upgrade");
    ja->sprs_btn_dn = FacesAt("Sprites/JailCenter/btn_upgrade_dn");
    // Same place and size as the upgrade button, so it can stand in for it; move or resize both
    // together. It starts hidden.
    ja->go_up_complete = Picture("go_up_complete", page, kTop, At(250.0f, 390.0f), glm::vec2(360.0f, 130.0f), false)
                             ->gameObject();
    ja->go_up_complete->SetActive(false);
}

void BuildEventPart(GameObject* page, JaCenter* ja) {
    ja->txt_event = Line("txt_event", page, At(0.0f, 540.0f), 600.0f, 44);
    ja->txt_eventTip = Line("txt_eventTip", page, At(0.0f, 610.0f), 800.0f, 32);
    // Index i serves "btn_icon" i + 1, so entry 2 goes with "btn_icon3". An EventCount above 4
    // would leave null entries here, and one below 4 would not compile.
    void (JaCenter::*select[JaCenter::EventCount])() = {&JaCenter::OnClickIcon1Button, &JaCenter::OnClickIcon2Button,
                                                        &JaCenter::OnClickIcon3Button, &JaCenter::OnClickIcon4Button};
    for (int i = 0; i < JaCenter::EventCount; ++i) {
        const std::string n = std::to_string(i + 1);
        // The centres fall at x -375, -125, 125 and 375. Icons 200 wide therefore leave gaps of
        // 50.
        engine::Button* icon = ButtonWidget("btn_icon" + n, page, kTop, At(-375.0f + 250.0f * i, 760.0f),
                                            glm::vec2(200.0f, 200.0f), ja, select[i]);
        // The selection frame over the icon; its picture is on while the event is selected.
        engine::Image* frame = Picture("acIcon" + n, icon->gameObject(), glm::vec2(0.5f), glm::vec2(0.0f),
                                       glm::vec2(220.0f, 220.0f), false);
        // Only the image component is turned off; the object stays active. Selecting an event must
        // enable the image, as activating the object would change nothing.
        frame->SetEnabled(false);
        // Stores the frame, not the icon button it lies on.
        ja->acIcons[static_cast<size_t>(i)] = frame->gameObject();
    }
    ja->txt_acName = Line("txt_acName", page, At(-250.0f, 920.0f), 480.0f, 40);
    ja->txt_acPromt = Line("txt_acPromt", page, At(-250.0f, 990.0f), 480.0f);
    ja->txt_totalTime = Line("txt_totalTime", page, At(-250.0f, 1060.0f), 480.0f);
    // Lies exactly over txt_totalTime, so the countdown and the total time are alternatives. It
    // starts hidden, and a new page shows the total.
    GameObject* left = Widget("leftTimeGO", page, kTop, At(-250.0f, 1060.0f), glm::vec2(480.0f, 60.0f));
    ja->leftTimeGO = left;
    ja->txt_leftTime = Label("txt_leftTime", left, glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(480.0f, 60.0f), 40);
    left->SetActive(false);

    engine::Button* start = ButtonWidget("doActivityButton", page, kTop, At(250.0f, 990.0f), glm::vec2(360.0f, 130.0f),
                                         ja, &JaCenter::OnDoActivityButtonClicked);
    start->gameObject()->tag = "JaCenterHoldBtn";
    ja->doActivityButton = start->gameObject();
    ja->txt_acCost = ButtonLabel(start, "txt_acCost", 40);
    ja->go_huodong_sj_circle_light = PressGlow(start->gameObject(), "go_huodong_sj_circle_light");
    // A separate pair from the upgrade button's sprites, so the two buttons can change their look
    // independently.
    ja->sprs_btn_jx_en = FacesAt("Sprites/JailCenter/btn_event");
    ja->sprs_btn_jx_dn = FacesAt("Sprites/JailCenter/btn_event_dn");

    ja->txt_activityTip = Line("txt_activityTip", page, At(0.0f, 1160.0f), 980.0f, 30);
    // Hangs on the page itself rather than on a button, so it stays when the start button is
    // switched off.
    ja->go_fx_ui_SJ_circle_prison = Effect("go_fx_ui_SJ_circle_prison", page);

    // The prison-event hint's bubble, pointing at the start button.
    engine::Image* bubble = Picture("tr_tip", page, kTop, At(250.0f, 880.0f), glm::vec2(160.0f, 90.0f), false);
    // The bubble covers 835 to 925 below the header and the start button begins at 925, so the
    // arrow rests on the button's upper edge. Moving one means moving the other.
    bubble->sprite = SpriteAt("Sprites/JailCenter/tip_arrow");
    GameObject* tip = bubble->gameObject();
    ja->tr_tip = tip;
    tip->SetActive(false);
}
}  // namespace

// AddPage has to come first: it creates the page, its header and the component whose fields the
// two part builders fill. The page is returned active, and BuildJailCenter hides it.
GameObject* BuildJaTab(GameObject* panel, JailCenter* frame) {
    auto* ja = AddPage<JaCenter>("ja_tab", panel, frame);
    GameObject* page = ja->gameObject();
    page->tag = "JaTab";
    BuildLevelPart(page, ja);
    BuildEventPart(page, ja);
    return page;
}

// The returned sprites are dropped; the calls are made for the registration. The paths repeat
// those used by the part builders, so a renamed sprite has to be changed in both places.
void RegisterJaSprites() {
    for (const char* path : {"Sprites/JailCenter/btn_upgrade", "Sprites/JailCenter/btn_upgrade_dn",
                             "Sprites/JailCenter/btn_event", "Sprites/JailCenter/btn_event_dn"})
        FacesAt(path);
    SpriteAt("Sprites/JailCenter/tip_arrow");
}

}  // namespace content::centre
