#pragma once
// The heads-up display of the game scene: wallet, income per minute and diamonds, the hint icons
// and the buttons that open the management panels and boost offers. A scene object, not a loaded
// panel. It learns of changes only through the hub, and through the hooks the economy calls:
// CheckTaskIconState() after a change that can complete a task, txt_adt_count (the double
// revenue left) and ResearchIcon (the laboratory icon).
//
// Widgets and sprites are set by the scene. Every listener is added when the display is created
// and removed when it is destroyed.
#include <memory>

#include "core/BigInteger.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/fx/Tween.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Text;
}

class MainPanel : public engine::Component {
public:
    static inline MainPanel* Instance = nullptr;

    // Set by the scene.
    engine::Ref<engine::Text> txt_dollarPerMin;
    engine::Ref<engine::Text> txt_diamonds;
    engine::Ref<engine::Text> txt_dollars;
    engine::Ref<engine::GameObject> SaleIcon;
    engine::Ref<engine::GameObject> TaskIcon;      // an image; pulses while a task can be claimed
    engine::Ref<engine::GameObject> PLBuildIcon;   // an image
    engine::Ref<engine::GameObject> YinXiaoIcon;   // an image
    engine::Ref<engine::GameObject> XiaoLianIcon;  // the prisoner-queue alarm
    engine::Ref<engine::GameObject> ResearchIcon;  // the laboratory
    std::shared_ptr<engine::Sprite> spr_pl_icon_enh, spr_pl_icon_nor;
    std::shared_ptr<engine::Sprite> spr_yx_icon_enh, spr_yx_icon_nor;
    std::shared_ptr<engine::Sprite> spr_task_icon_enh, spr_task_icon_nor;
    engine::Ref<engine::Text> txt_adt_count;  // double revenue left; written, shown and hidden by the line data

    // The display's own.
    engine::RoutineHandle refreshSaleAdsTime;  // the running salesman countdown
    int saleAdsCount = 0;                      // seconds left of it
    float utime = 0.0f;                        // seconds since the start step
    engine::Sequence task_sequence;            // the task icon's pulse

    static constexpr int FirstSaleDelay = 10;
    // The marketing icon is never highlighted this soon after the start.
    static constexpr float MarketingHintDelay = 2.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Highlights and pulses the task icon while a task can be claimed, else shows it plain and still.
    void CheckTaskIconState();
    // Hides the salesman icon and shows it again `count` seconds from now; replaces a running countdown.
    void ResetSaleAdsTime(int count);

    // ---- listeners
    void OnPlayerDollarsChange(const BigInteger& dollars);
    void OnPlayerDollarsPerMinChange(double dollarPerMin);
    void OnPlayerDiamondsChange(int diamonds);
    void OnProLineWaitCountGT10();
    void OnProLineWaitCountEQ10();
    void OnPLTotalDoubleThanPrisoner();
    void OnPLTotalNotDoubleThanPrisoner();
    void OnOneTaskAwardFetched();
    void OnPrisonerLineUpThanCount();
    void OnPrisonerLineUpNotThanCount();

    // ---- buttons (bound by the scene); each plays "btnClicked" first
    void OnSettingButtonClicked();
    void OnTaskButtonClicked();
    void OnGongChangButtonClicked();  // the prison centre on its line tab
    void OnYinxiaoButtonClicked();    // ... its marketing tab
    void OnYinshouButtonClicked();    // ... its revenue tab
    void OnXiaolianIconClicked();
    void OnSaleButtonClicked();
    void OnAdtButtonClicked();
    void OnGaiZaoButtonClicked();
    void OnCeilButtonClicked();
    void OnGateButtonClicked();
    void OnPRButtonClicked();
    void OnTransportPrisonerButtonClicked();
    void OnJiasushengchanButtonClicked();
    void OnVendButtonClicked();

private:
    template <class Op>
    void Listeners(Op op);
    static engine::Routine SaleCountdown(engine::Ref<MainPanel> self);
    void BuildTaskPulse();
    void OpenPanel(const char* panelName);
    void OpenJailCenter(int tabId);
};
