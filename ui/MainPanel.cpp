/*
 * Keeps the wallet, income and diamond texts and the hint icons of the game scene current, and
 * turns button taps into panels. Awake registers the listeners with the hub; from then on a
 * broadcast reaches a small method that writes a text or changes an icon. Start builds the task
 * pulse, gives the icons their first state and begins the countdown to the salesman icon, while
 * Update adds up the time the marketing hint waits for. Widgets are tested for null before use, so
 * one the scene leaves unset is passed over.
 */
#include "ui/MainPanel.h"

#include <glm/glm.hpp>
#include <string>

#include "core/ACoroutineManager.h"
#include "core/AudioMgr.h"
#include "core/BasePanel.h"
#include "core/BigData.h"
#include "core/EventListeners.h"
#include "core/UIManager.h"
#include "economy/GameDataMgr.h"
#include "economy/PLDataMgr.h"
#include "engine/Analytics.h"
#include "engine/Engine.h"
#include "engine/Settings.h"
#include "engine/fx/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
// One beat grows the icon to 1.05 in 0.3 s and shrinks it back in another 0.3 s, 0.6 s in all.
constexpr float kPulseScale = 1.05f;
constexpr float kPulseHalfTime = 0.3f;

// Does nothing when the icon is unset or has no Image, so callers pass the scene's fields without
// testing them.
void SetImage(const engine::Ref<engine::GameObject>& icon, const std::shared_ptr<engine::Sprite>& sprite) {
    if (!icon) return;
    if (auto* image = icon->GetComponent<engine::Image>()) image->sprite = sprite;
}

void ButtonSound() { AudioMgr::getInstance()->PlaySound("btnClicked"); }
}  // namespace

// ------------------------------------------------------------------ lifecycle

template <class Op>
void MainPanel::Listeners(Op op) {
    // The single list of subscriptions, run once with AddListeners and once with RemoveListeners,
    // so an event added here is also removed. The callback's argument type has to fit what the
    // event carries, such as int for the diamonds.
    op(EventDefine::PlayerDollarsChange, CallBack<BigInteger>(this, &MainPanel::OnPlayerDollarsChange));
    op(EventDefine::PlayerDollarsPerMinChange, CallBack<double>(this, &MainPanel::OnPlayerDollarsPerMinChange));
    op(EventDefine::PlayerDiamondsChange, CallBack<int>(this, &MainPanel::OnPlayerDiamondsChange));
    op(EventDefine::ProLineWaitCountGT10, CallBack<>(this, &MainPanel::OnProLineWaitCountGT10));
    op(EventDefine::ProLineWaitCountEQ10, CallBack<>(this, &MainPanel::OnProLineWaitCountEQ10));
    op(EventDefine::PLTotalDoubleThanPrisoner, CallBack<>(this, &MainPanel::OnPLTotalDoubleThanPrisoner));
    op(EventDefine::PLTotalNotDoubleThanPrisoner, CallBack<>(this, &MainPanel::OnPLTotalNotDoubleThanPrisoner));
    op(EventDefine::OneTaskAwardFetched, CallBack<>(this, &MainPanel::OnOneTaskAwardFetched));
    op(EventDefine::PrisonerLineUpThanCount, CallBack<>(this, &MainPanel::OnPrisonerLineUpThanCount));
    op(EventDefine::PrisonerLineUpNotThanCount, CallBack<>(this, &MainPanel::OnPrisonerLineUpNotThanCount));
}

void MainPanel::Awake() {
    Instance = this;
    Listeners(AddListeners{});
}

void MainPanel::OnDestroy() {
    // A display created later may already have taken Instance, so it is cleared only while it
    // still points here.
    if (Instance == this) Instance = nullptr;
    Listeners(RemoveListeners{});
}

void MainPanel::Start() {
    engine::Analytics::TrackEvent("kbh839");
    // The pulse has to be built before the task check below can play it.
    BuildTaskPulse();
    if (GameDataMgr* game = GameDataMgr::Instance) {
        if (game->IsTaskDone()) {
            if (TaskIcon) TaskIcon->SetActive(false);
        } else if (game->CheckTaskFetchState()) {
            SetImage(TaskIcon, spr_task_icon_enh);
            task_sequence.Play();
        }
    }
    ResetSaleAdsTime(FirstSaleDelay);
    utime = 0.0f;
    const std::vector<int>* built = PLDataMgr::Instance ? PLDataMgr::Instance->GetLinesAlreadyBuild() : nullptr;
    // The laboratory icon appears from the second built line on; with a single line it stays as
    // the scene set it.
    if (built && built->size() > 1 && ResearchIcon) ResearchIcon->SetActive(true);
}

void MainPanel::Update() { utime += engine::Time::deltaTime(); }

void MainPanel::BuildTaskPulse() {
    if (!TaskIcon) return;
    engine::Transform* icon = TaskIcon->transform();
    task_sequence = engine::Sequence::Create();
    task_sequence.Append(engine::Tweens::Scale(icon, glm::vec3(kPulseScale, kPulseScale, 1.0f), kPulseHalfTime))
        .Append(engine::Tweens::Scale(icon, glm::vec3(1.0f), kPulseHalfTime));
    // Endless loops without auto-kill keep this one sequence reusable, so CheckTaskIconState can
    // play and pause it again and again. It is paused at once because there may be no award to
    // fetch yet.
    task_sequence.SetAutoKill(false).SetLoops(-1, engine::LoopType::Yoyo).SetLink(this);
    task_sequence.Pause();
}

// ------------------------------------------------------------------ hooks

void MainPanel::CheckTaskIconState() {
    GameDataMgr* game = GameDataMgr::Instance;
    if (game && game->CheckTaskFetchState()) {
        SetImage(TaskIcon, spr_task_icon_enh);
        task_sequence.Play();
        return;
    }
    SetImage(TaskIcon, spr_task_icon_nor);
    task_sequence.Pause();
    // The pause can catch the icon in mid-beat, say at 1.03, so its scale is put back to 1.
    if (TaskIcon) TaskIcon->transform()->localScale = glm::vec3(1.0f);
}

void MainPanel::ResetSaleAdsTime(int count) {
    saleAdsCount = count;
    // Two countdowns would both lower saleAdsCount and bring the icon back in about half the time,
    // so the old one is stopped before the new one starts.
    if (refreshSaleAdsTime.IsRunning()) ACoroutineManager::StopCoroutineTask(refreshSaleAdsTime);
    refreshSaleAdsTime = ACoroutineManager::StartCoroutineTask(SaleCountdown(engine::Ref<MainPanel>(this)));
    if (SaleIcon) SaleIcon->SetActive(false);
}

// Static and holding a Ref instead of this, because the display can be destroyed during a wait;
// self is tested again after each one. A count of 10 gives ten waits of one second, then the icon
// is shown.
engine::Routine MainPanel::SaleCountdown(engine::Ref<MainPanel> self) {
    while (self && self->saleAdsCount > 0) {
        self->saleAdsCount -= 1;
        co_yield engine::WaitForSeconds(1.0f);
    }
    if (self && self->SaleIcon) self->SaleIcon->SetActive(true);
}

// ------------------------------------------------------------------ listeners

void MainPanel::OnPlayerDollarsChange(const BigInteger& dollars) {
    if (txt_dollars) txt_dollars->text = BigData::FormatBigInteger(dollars, true);
}

void MainPanel::OnPlayerDollarsPerMinChange(double dollarPerMin) {
    // The formatter takes a BigInteger, so the double is converted first. The "/60" is only text:
    // the amount is not divided here.
    if (txt_dollarPerMin) txt_dollarPerMin->text = BigData::FormatBigInteger(BigFromDouble(dollarPerMin), true) + "/60";
}

void MainPanel::OnPlayerDiamondsChange(int diamonds) {
    if (txt_diamonds) txt_diamonds->text = std::to_string(diamonds);
}

void MainPanel::OnProLineWaitCountGT10() { SetImage(PLBuildIcon, spr_pl_icon_enh); }
void MainPanel::OnProLineWaitCountEQ10() { SetImage(PLBuildIcon, spr_pl_icon_nor); }

void MainPanel::OnPLTotalDoubleThanPrisoner() {
    // A hint that comes in the first two seconds or before the guide is complete is dropped, not
    // stored; the icon changes only when the event is broadcast again later.
    if (utime < MarketingHintDelay || engine::Settings::GetInt("UserGuideComplete", 0) != 1) return;
    SetImage(YinXiaoIcon, spr_yx_icon_enh);
}

void MainPanel::OnPLTotalNotDoubleThanPrisoner() { SetImage(YinXiaoIcon, spr_yx_icon_nor); }

void MainPanel::OnOneTaskAwardFetched() { CheckTaskIconState(); }

void MainPanel::OnPrisonerLineUpThanCount() {
    // An icon already showing means the alarm has sounded, so repeated broadcasts stay silent
    // until the queue shortens and the icon is hidden.
    if (!XiaoLianIcon || XiaoLianIcon->activeSelf()) return;
    AudioMgr::getInstance()->PlaySound("alarm");
    XiaoLianIcon->SetActive(true);
}

void MainPanel::OnPrisonerLineUpNotThanCount() {
    if (XiaoLianIcon) XiaoLianIcon->SetActive(false);
}

// ------------------------------------------------------------------ buttons

void MainPanel::OpenPanel(const char* panelName) {
    ButtonSound();
    if (UIManager::Instance) UIManager::Instance->ShowPanel(panelName, E_UI_Layer::Mid);
}

void MainPanel::OpenJailCenter(int tabId) {
    ButtonSound();
    // The tab number travels as the panel's argument: 0, 1 and 2 open the same panel on different
    // tabs.
    if (UIManager::Instance) UIManager::Instance->ShowPanel<BasePanel>("JailCenter", tabId, {}, E_UI_Layer::Mid);
}

void MainPanel::OnSettingButtonClicked() { OpenPanel("Setup"); }
void MainPanel::OnTaskButtonClicked() { OpenPanel("TaskPanel"); }
void MainPanel::OnGongChangButtonClicked() { OpenJailCenter(0); }
void MainPanel::OnYinxiaoButtonClicked() { OpenJailCenter(1); }
void MainPanel::OnYinshouButtonClicked() { OpenJailCenter(2); }

void MainPanel::OnXiaolianIconClicked() {
    ButtonSound();
    if (UIManager::Instance) UIManager::Instance->ShowPanelSync("Guide/GuidePrisonQueued", E_UI_Layer::Mid);
}

void MainPanel::OnSaleButtonClicked() { OpenPanel("SalePanel"); }
void MainPanel::OnAdtButtonClicked() { OpenPanel("Adsx2Panel"); }
void MainPanel::OnGaiZaoButtonClicked() { OpenPanel("RebuildPanel"); }
void MainPanel::OnCeilButtonClicked() { OpenPanel("CeilPanel"); }
void MainPanel::OnGateButtonClicked() { OpenPanel("GatePanel"); }
void MainPanel::OnPRButtonClicked() { OpenPanel("PrisonResearch"); }
void MainPanel::OnTransportPrisonerButtonClicked() { OpenPanel("transportPrisoner"); }
void MainPanel::OnJiasushengchanButtonClicked() { OpenPanel("Jiasushengchan"); }

void MainPanel::OnVendButtonClicked() {
    ButtonSound();
    // Opens no panel; whoever listens for vendFetched does the rest.
    EventCenter::Broadcast(EventDefine::vendFetched);
}
