#pragma once
// Page 1 of the prison centre: the prison's security level (shown 1-based, out of 11) with its
// upgrade, the prisoner intake per minute, and the four timed prison events, one of which can
// run at a time. Also carries the short bubble of the prison-event hint.
//
// An event start plays the glow and starts 0.3 s later: the event and its price are the ones
// selected at the press, and the start is refused when the wallet no longer covers the price by
// then. The pending start goes with the page when the panel is destroyed first.
//
// The running event's countdown is a routine on ACoroutineManager, so it outlives the page by at
// most one step: it ends within 0.5 s of the page going or the event ending.
#include <array>
#include <memory>
#include <string>

#include "core/BigInteger.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Sprite.h"
#include "ui/centre/CentreHeader.h"

namespace engine {
class Image;
class Slider;
class Text;
class Transform;
}  // namespace engine

class JaCenter : public engine::Component {
public:
    static constexpr float StartDelay = 0.3f;
    static constexpr float CountdownStep = 0.5f;
    static constexpr float GuideTime = 3.5f;
    static constexpr int EventCount = 4;

    // Set by the template.
    engine::Ref<engine::GameObject> upgradeButton;  // a button with an image
    engine::Ref<engine::GameObject> go_up_complete;
    engine::Ref<engine::Slider> slider;  // its value is the shown level number
    engine::Ref<engine::Text> txt_lv, txt_cost, txt_sudu;
    std::array<engine::Ref<engine::GameObject>, EventCount> acIcons;  // image enabled while selected
    engine::Ref<engine::GameObject> doActivityButton;                 // a button with an image
    engine::Ref<engine::GameObject> leftTimeGO;
    engine::Ref<engine::Text> txt_leftTime;
    engine::Ref<engine::Text> txt_acName, txt_acPromt, txt_totalTime, txt_acCost;
    engine::Ref<engine::GameObject> tr_tip;
    engine::Ref<engine::GameObject> go_jail_sj_circle_light, go_huodong_sj_circle_light;
    engine::Ref<engine::GameObject> go_fx_ui_SJ_circle_glow, go_fx_ui_SJ_circle_prison;
    std::array<std::shared_ptr<engine::Sprite>, 2> sprs_btn_en, sprs_btn_dn;        // upgrade, by language
    std::array<std::shared_ptr<engine::Sprite>, 2> sprs_btn_jx_en, sprs_btn_jx_dn;  // event start
    engine::Ref<engine::Text> txt_title, txt_ins, txt_tab1, txt_tab2, txt_tab3;
    engine::Ref<engine::Text> txt_safety, txt_safetyTip, txt_headcout, txt_event, txt_eventTip, txt_activityTip;

    // Texts by display language.
    static constexpr CentreText strSafety{"Safety Level", "安全等级"};
    static constexpr CentreText strSafetyTip{"The more prisoners, the more labor! Upgrade security level for more prisoners!",
                                             "人多力量大，提升安全等级以获得更多囚犯！"};
    static constexpr CentreText strHeadcount{"Prisoners Headcount", "囚犯人数"};
    static constexpr CentreText strLevel{"Level ", "等级"};
    static constexpr CentreText strPrisonEvent{"Prison Events", "监狱活动"};
    static constexpr CentreText strEventTip{"Please select an event:", "请选择一样活动："};
    static constexpr CentreText strpm{" person/min", "人/分钟"};
    static constexpr CentreText strtakeEffect{" take Effect!", "已生效!"};
    static constexpr CentreText strmm{"minutes", "分钟"};
    static constexpr CentreText strActivityTip{"Improve prisoners' life quality to gain more of them",
                                               "改善囚犯生活，以获得更多囚犯"};

    int acId = -1;        // the running event
    int selectacId = -1;  // the selected event
    engine::RoutineHandle refreshAcTime;
    bool clicked = false;  // the upgrade button was pressed on this page
    bool isInActivityGuide = false;
    float utime = 0.0f;  // seconds the hint has been showing; never reset
    bool frozen = false;  // an event start is pending

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnUpgradeButtonClicked();
    void OnDoActivityButtonClicked();
    void OnClickIcon1Button();
    void OnClickIcon2Button();
    void OnClickIcon3Button();
    void OnClickIcon4Button();

    void DoStartActivityGuide();
    void DoEndActivityGuide();

    void OnPlayerDollarsChange(const BigInteger& dollars);
    void OnPrisonerComeSpeedChange();

private:
    template <class Op>
    void Listeners(Op op);
    void FillTexts();
    void RefreshLevelPart();
    void RefreshUpgradeButton();
    void RefreshIntake();
    void RefreshEventPart();
    void RefreshStartButton();
    void SelectEvent(int id);
    void StartEvent(int id, const BigInteger& price);
    static engine::Routine Countdown(engine::Ref<JaCenter> self);
    static BigInteger PriceOf(int id);
};
