/*
 * Runs the prison centre page with two parts, the security level and the timed prison events. Each
 * part has a refresh method that reads GameDataMgr again and redraws, and button presses change
 * the game data first and then call it. `acId` is the running event, or negative for none, while
 * `selectacId` is the one on display, so a player can look at other events while one runs. Wallet
 * changes only update the two price-bound buttons.
 */
#include "ui/centre/JaCenter.h"

#include <glm/glm.hpp>

#include "core/ACoroutineManager.h"
#include "core/AudioMgr.h"
#include "core/BigData.h"
#include "core/DateTimeUtil.h"
#include "core/EventListeners.h"
#include "core/GuideState.h"
#include "core/UIEffect.h"
#include "economy/GameDataMgr.h"
#include "engine/Engine.h"
#include "engine/Settings.h"
#include "engine/fx/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {
constexpr CentreText kInstruction{
    "The security level of of your prison decides if you can take in more prisoners. Therefore, don't forget to "
    "upgrade your security level!",
    "监狱安全等级是接收囚犯的重要资质，想获得更多的囚犯劳动力，就提升安全等级吧！"};
// The number after the slash in the level text. Levels count from 0 and are shown from 1.
constexpr int kShownLevels = 11;


// Without a GameDataMgr the wallet reads as 0.
BigInteger Wallet() { return GameDataMgr::Instance ? GameDataMgr::Instance->GetPlayerDollars() : BigInteger(0); }

void Show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

// A button with an image: usable with its enabled face, else unusable with its disabled face.
void SetButton(const engine::Ref<engine::GameObject>& o, bool usable, const std::array<std::shared_ptr<engine::Sprite>, 2>& en,
               const std::array<std::shared_ptr<engine::Sprite>, 2>& dn) {
    if (!o) return;
    if (auto* image = o->GetComponent<engine::Image>()) image->sprite = ByLanguage(usable ? en : dn, DisplayLanguage());
    if (auto* button = o->GetComponent<engine::Button>()) button->interactable = usable;
}
}  // namespace

// ------------------------------------------------------------------ lifecycle

template <class Op>
void JaCenter::Listeners(Op op) {
    op(EventDefine::PlayerDollarsChange, CallBack<BigInteger>(this, &JaCenter::OnPlayerDollarsChange));
    op(EventDefine::PrisonerComeSpeedChange, CallBack<>(this, &JaCenter::OnPrisonerComeSpeedChange));
}

void JaCenter::Awake() { Listeners(AddListeners{}); }
void JaCenter::OnDestroy() { Listeners(RemoveListeners{}); }

void JaCenter::Start() {
    FillTexts();
    RefreshLevelPart();
    RefreshEventPart();
}

void JaCenter::FillTexts() {
    const int language = DisplayLanguage();
    FillCentreHeader(txt_title, txt_ins, txt_tab1, txt_tab2, txt_tab3, kInstruction, language);
    SetText(txt_safety, strSafety, language);
    SetText(txt_safetyTip, strSafetyTip, language);
    SetText(txt_headcout, strHeadcount, language);
    SetText(txt_event, strPrisonEvent, language);
    SetText(txt_eventTip, strEventTip, language);
    SetText(txt_activityTip, strActivityTip, language);
}

void JaCenter::Update() {
    // Frame time is added up only while the hint is running.
    if (!isInActivityGuide) return;
    utime += engine::Time::deltaTime();
    if (utime >= GuideTime) DoEndActivityGuide();
}

// ------------------------------------------------------------------ security level

void JaCenter::RefreshIntake() {
    if (!txt_sudu || !GameDataMgr::Instance) return;
    txt_sudu->text = std::to_string(GameDataMgr::Instance->GetPrisonerComeInSpeed(true)) +
                     ByLanguage(strpm, DisplayLanguage());
}

void JaCenter::RefreshUpgradeButton() {
    if (!GameDataMgr::Instance) return;
    // The exact price is enough: with 500 in the wallet and a cost of 500 the button is usable.
    SetButton(upgradeButton, Wallet() >= BigFromDouble(GameDataMgr::Instance->GetJailUpgradeCost()), sprs_btn_en,
              sprs_btn_dn);
}

void JaCenter::RefreshLevelPart() {
    GameDataMgr* game = GameDataMgr::Instance;
    if (!game) return;
    RefreshIntake();
    if (txt_cost) txt_cost->text = BigData::FormatBigInteger(BigFromDouble(game->GetJailUpgradeCost()), true);
    // During the tutorial the page shows no level until its upgrade button is pressed.
    const int k = (engine::Settings::GetInt("UserGuideComplete", 0) == 0 && !clicked) ? -1 : game->GetLvOfJail();
    // The hidden level -1 gives slider value 0 and "0/11"; the real level 0 gives 1 and "1/11".
    if (slider) slider->SetValue(static_cast<float>(k + 1));
    if (txt_lv)
        txt_lv->text = ByLanguage(strLevel, DisplayLanguage()) + std::to_string(k + 1) + "/" + std::to_string(kShownLevels);
    // At the top level the upgrade button gives way to the completion display.
    if (k == game->maxJailLv) {
        Show(upgradeButton, false);
        Show(go_up_complete, true);
    }
    RefreshUpgradeButton();
}

void JaCenter::OnUpgradeButtonClicked() {
    AudioMgr::getInstance()->PlaySound("btnClicked");
    // Must be set before RefreshLevelPart, which would otherwise go on hiding the level during the
    // tutorial.
    clicked = true;
    PlayPressGlow(go_jail_sj_circle_light.get());
    GameDataMgr* game = GameDataMgr::Instance;
    // While GuideComplete() is false, the press costs nothing and raises nothing; it only reveals
    // the level the prison already has.
    if (game && GuideComplete()) {
        // The cost is read and paid before the level rises, because afterwards the game data would
        // be asked at the new level.
        game->AddPlayerDollars(-BigFromDouble(game->GetJailUpgradeCost()));
        game->UpgradeJailLv();
    }
    RefreshLevelPart();
    if (slider && go_fx_ui_SJ_circle_glow) {
        engine::RectTransform* bar = slider->gameObject()->rectTransform();
        const float width = bar ? bar->size().x : 0.0f;
        // Turns the slider's filled share into an offset from the middle of the bar, after the
        // refresh has set the new value. With value 3 of 12 and a width of 400 this is (0.25 -
        // 0.5) * 400 = -100.
        const float x = (slider->value() / slider->maxValue() - 0.5f) * width;
        go_fx_ui_SJ_circle_glow->transform()->localPosition = glm::vec3(x, 0.0f, 0.0f);
        RestartParticles(go_fx_ui_SJ_circle_glow.get());
    }
}

// ------------------------------------------------------------------ prison events

BigInteger JaCenter::PriceOf(int id) {
    return GameDataMgr::Instance ? BigFromDouble(GameDataMgr::Instance->GetJailActivityCost(id)) : BigInteger(0);
}

// Takes the running event from the game data and makes it the selected one, starting its countdown
// if time is left. With no event running, the earlier selection stays, or event 0 is taken if
// there was none. The final SelectEvent call draws the details, so `acId` has to be up to date
// before it.
void JaCenter::RefreshEventPart() {
    GameDataMgr* game = GameDataMgr::Instance;
    if (!game) return;
    acId = game->GetJailActivityId();
    if (acId >= 0) {
        selectacId = acId;
        Show(leftTimeGO, true);
        if (game->GetJailActivityLeftTime() > 0) {
            // The old countdown is stopped so that a repeated refresh does not leave two of them
            // running.
            if (refreshAcTime.IsRunning()) ACoroutineManager::StopCoroutineTask(refreshAcTime);
            refreshAcTime = ACoroutineManager::StartCoroutineTask(Countdown(engine::Ref<JaCenter>(this)));
        }
    } else {
        Show(leftTimeGO, false);
    }
    if (selectacId < 0) selectacId = 0;
    SelectEvent(selectacId);
}

engine::Routine JaCenter::Countdown(engine::Ref<JaCenter> self) {
    // The page or the manager can disappear during a wait, so both are tested again after each
    // one.
    while (self && self->acId >= 0 && GameDataMgr::Instance) {
        GameDataMgr* game = GameDataMgr::Instance;
        const int64_t left = game->GetJailActivityLeftTime();
        if (left <= 0) {
            // Cleared before the event is finished, so a handler that runs during that call
            // already sees no running event. If the refresh finds no new one either, the loop test
            // ends the routine after the next wait.
            self->acId = -1;
            game->FinishAJailActivity();
            self->RefreshEventPart();
        } else if (self->txt_leftTime) {
            self->txt_leftTime->text = DateTimeUtil::sec_to_hms(left);
        }
        co_yield engine::WaitForSeconds(CountdownStep);
    }
}

// Shows event `id` without starting it; an id out of range changes nothing. The start button
// depends on whether any event runs, the time labels on whether this one does. With event 2
// running, selecting 1 shows its full duration and no start button, while selecting 2 shows the
// time left.
void JaCenter::SelectEvent(int id) {
    GameDataMgr* game = GameDataMgr::Instance;
    if (!game || id < 0 || id >= EventCount) return;
    selectacId = id;
    for (int i = 0; i < EventCount; ++i) {
        const auto& icon = acIcons[static_cast<size_t>(i)];
        // Only the selected icon keeps its image enabled.
        if (auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr) image->SetEnabled(i == id);
    }
    const int language = DisplayLanguage();
    if (txt_acName) txt_acName->text = game->GetJailActivityName(id);
    if (txt_acPromt) txt_acPromt->text = "+" + std::to_string(game->GetJailActivityPromt(id)) + "%";
    if (txt_totalTime) txt_totalTime->text = std::to_string(game->GetJailActivityTime(id)) + ByLanguage(strmm, language);
    if (acId < 0) {
        Show(doActivityButton, true);
        if (txt_acCost) txt_acCost->text = BigData::FormatBigInteger(PriceOf(id), true);
        RefreshStartButton();
    } else {
        Show(doActivityButton, false);
    }
    // With no event running `acId` is negative, so this is false for every valid id.
    const bool running = id == acId;
    Show(leftTimeGO, running);
    if (txt_totalTime) txt_totalTime->gameObject()->SetActive(!running);
}

void JaCenter::RefreshStartButton() {
    // Before the first selection there is no event whose price could be asked.
    if (selectacId < 0) return;
    SetButton(doActivityButton, Wallet() >= PriceOf(selectacId), sprs_btn_jx_en, sprs_btn_jx_dn);
}

void JaCenter::OnClickIcon1Button() { SelectEvent(0); }
void JaCenter::OnClickIcon2Button() { SelectEvent(1); }
void JaCenter::OnClickIcon3Button() { SelectEvent(2); }
void JaCenter::OnClickIcon4Button() { SelectEvent(3); }

void JaCenter::OnDoActivityButtonClicked() {
    if (frozen) return;
    // Blocks further presses during the delay, which would otherwise queue a second start and a
    // second payment. StartEvent lifts it on both of its ways out.
    frozen = true;
    AudioMgr::getInstance()->PlaySound("btnClicked");
    PlayPressGlow(go_huodong_sj_circle_light.get());
    // The event and its price are taken now: the selection may change before the start.
    const int id = selectacId;
    const BigInteger price = PriceOf(id);
    Invoke("StartEvent", StartDelay, [this, id, price] { StartEvent(id, price); });
}

void JaCenter::StartEvent(int id, const BigInteger& price) {
    GameDataMgr* game = GameDataMgr::Instance;
    if (!game || Wallet() < price) {  // spent meanwhile: nothing is paid, nothing starts
        frozen = false;
        // The event now selected can have another price than the one just turned down, so its
        // button is judged anew.
        RefreshStartButton();
        return;
    }
    // Charges the price captured at the press, the same one the wallet was just compared with.
    game->AddPlayerDollars(-price);
    if (UIEffect::Instance)
        UIEffect::Instance->ShowTip(game->GetJailActivityName(id) + ByLanguage(strtakeEffect, DisplayLanguage()), true,
                                    0.0f, 0.0f);
    game->DoAJailActivity(id);
    // Has to follow DoAJailActivity, since it reads the running event's id from the game data. It
    // also moves the selection back to the started event if the player chose another during the
    // delay.
    RefreshEventPart();
    RestartParticles(go_fx_ui_SJ_circle_prison.get());
    frozen = false;
}

void JaCenter::OnPlayerDollarsChange(const BigInteger& /*dollars*/) {
    RefreshUpgradeButton();
    // While an event runs the start button is hidden, so only the upgrade button needs the new
    // balance.
    if (selectacId >= 0 && acId < 0) RefreshStartButton();
}

void JaCenter::OnPrisonerComeSpeedChange() { RefreshIntake(); }

// ------------------------------------------------------------------ prison-event hint

void JaCenter::DoStartActivityGuide() {
    // Set even when there is no tip object, so Update still counts and ends the hint.
    isInActivityGuide = true;
    if (!tr_tip) return;
    tr_tip->SetActive(true);
    // The shake moves the tip only along y, by a strength of 30, and is given GuideTime as its
    // length.
    engine::Tweens::ShakePosition(tr_tip->transform(), GuideTime, glm::vec3(0.0f, 30.0f, 0.0f), 5, 0.0f, true)
        .SetEase(engine::Ease::Linear);
}

void JaCenter::DoEndActivityGuide() {
    // Makes a second call do nothing, whether the hint was ended by Update or from outside.
    if (!isInActivityGuide) return;
    isInActivityGuide = false;
    if (!tr_tip) return;
    tr_tip->SetActive(false);
    // The hint can be ended before the shake has run its length, so the tween is removed along
    // with it.
    engine::Tweens::KillTweensOf(tr_tip->transform());
}
