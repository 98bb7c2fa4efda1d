/*
 * Shows one built line and sells its levels, production time and units from the wallet. Showing a
 * line copies its records into the panel's fields, and the refresh methods turn those fields into
 * prices, texts and button states. A purchase raises the field first, pays the price cached at the
 * last refresh, broadcasts the change and only then refreshes, so the cached price must stay
 * untouched until it is paid. Wallet changes come in through an event and touch only the three
 * buttons. What differs between ordinary and special lines is left to virtual hooks.
 */
#include "ui/panels/PLinePanelBase.h"

#include <cmath>
#include <string>

#include "core/AudioMgr.h"
#include "core/BigData.h"
#include "core/ButtonExtension.h"
#include "core/EventCenter.h"
#include "core/FloatText.h"
#include "core/LanguageText.h"
#include "core/UIManager.h"
#include "core/UIResMgr.h"
#include "economy/GameDataMgr.h"
#include "economy/PLDataMgr.h"
#include "economy/ProductLineConfig.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/PLPanelMgr.h"
#include "ui/panels/PLYongJiuPanel.h"
#include "ui/panels/PanelEffects.h"
#include "ui/panels/PanelText.h"

using PLC = ProductLineConfig;

namespace {
std::string MoneyText(double amount) { return BigData::FormatBigInteger(BigFromDouble(amount), true); }

using panel_text::SetText;

// The range is checked before the line is looked up, so callers can pass a neighbour of the first
// or last line: -1 simply counts as not built.
bool Built(int lineNo) {
    PLDataMgr* lines = PLDataMgr::Instance;
    return lines && lineNo >= 0 && lineNo <= lines->maxLineNo && lines->IsProductLineAlreadyBuild(lineNo);
}
}  // namespace

std::string LevelPriceText(double price) {
    if (price >= 1000.0) return MoneyText(price);
    std::string text = DoubleText(price);
    const size_t dot = text.find('.');
    // The dot and two digits are kept: "12.345" has its dot at 2 and is cut to 5 characters,
    // "12.34". A shorter text such as "12.5" stays as it is, without padding.
    if (dot != std::string::npos && text.size() > dot + 3) text.resize(dot + 3);  // cut, not rounded
    return text;
}

std::string PLinePanelBase::IncomePerMinuteText(int lineNo, const std::string& perMinute) {
    const double income = PLDataMgr::Instance ? PLDataMgr::Instance->GetOneLineProfitForAWhile(60.0f, lineNo) : 0.0;
    return MoneyText(income) + perMinute;
}

// ------------------------------------------------------------------ lifecycle

void PLinePanelBase::Awake() {
    // The listener lives as long as the panel object and is removed in OnDestroy with the same
    // object and method. Without that removal a later wallet change would call into a destroyed
    // panel.
    EventCenter::AddListener(EventDefine::PlayerDollarsChange,
                             CallBack<BigInteger>(this, &PLinePanelBase::OnPlayerDollarsChange));
    // These two buttons get their handlers here because they need press events besides clicks; a
    // button lacking the component is skipped.
    if (auto* lv = go_lv_BtnSJ ? go_lv_BtnSJ->GetComponent<ButtonExtension>() : nullptr) {
        lv->onClick = [this] { OnLvUpgradeButtonClicked(); };
        lv->onPress = [this] { OnLvUpgradeButtonLongPress(); };
        lv->onPressUp = [this] { Btn_Lv_SJ_PressUp(); };
    }
    if (auto* st = go_st_BtnSJ ? go_st_BtnSJ->GetComponent<ButtonExtension>() : nullptr) {
        st->onClick = [this] { OnStUpgradeButtonClicked(); };
        st->onPress = [this] { OnStUpgradeButtonLongPress(); };
    }
    if (auto* left = go_bot_LeftArrow ? go_bot_LeftArrow->GetComponent<engine::Button>() : nullptr)
        left->onClick.AddListener([this] { OnLeftArrowClicked(); });
    if (auto* right = go_bot_RightArrow ? go_bot_RightArrow->GetComponent<engine::Button>() : nullptr)
        right->onClick.AddListener([this] { OnRightArrowClicked(); });
}

void PLinePanelBase::Start() {
    const int l = Language();
    SetText(txt_income, ByLanguage(strIncome, l));
    SetText(txt_Normal, ByLanguage(strNormal, l));
    SetText(txt_yongjiu, ByLanguage(stryongjiu, l));
    SetText(txt_jiqi, ByLanguage(strjiqi, l));
    SetText(txt_nivigation, ByLanguage(strnivigation, l));
    WriteKindLabels();
}

void PLinePanelBase::OnDestroy() {
    EventCenter::RemoveListener(EventDefine::PlayerDollarsChange,
                                CallBack<BigInteger>(this, &PLinePanelBase::OnPlayerDollarsChange));
    PLPanelMgr::getInstance()->Forget(lineNo, gameObject());
}

// ------------------------------------------------------------------ showing a line

void PLinePanelBase::InitPanel(int no) {
    lineNo = no;
    BeforeInit();
    // The template has both pages active, so the permanent page is created with the panel and
    // follows the diamonds from then on; the panel opens on its normal page.
    if (go_ptTab) go_ptTab->SetActive(true);
    if (go_yjTab) go_yjTab->SetActive(false);
    // The records must be read before the refresh, which works from the cached fields alone for
    // levels and units.
    ShowLine();
    AfterName();
    RefreshAll();
}

// Unlike InitPanel, this leaves the chosen tab as it is and runs neither BeforeInit nor AfterName.
void PLinePanelBase::OnShowMe(int no) {
    PLPanelMgr::getInstance()->AddPanel(no, gameObject());
    BasePanel::OnShowMe(no);
    lineNo = no;
    ShowLine();
    RefreshAll();
}

void PLinePanelBase::ShowLine() {
    if (PLYongJiuPanel* page = PermanentPage()) page->OnShowMe(lineNo);
    PLDataMgr* lines = PLDataMgr::Instance;
    lineLv = lines->GetLvOfLine(lineNo);
    lineNum = lines->GetNumOfLine(lineNo);
    timeLv = lines->GetTimeLvOfLine(lineNo);
    lineLimitNum = PLC::GetLimitNumOfLine(lineNo);
    // Emptied first so that a second showing does not append the same children again. The loop
    // stops at the unit limit or at the last child, whichever comes first, so later code must go
    // by the size of tr_twigs and not by lineLimitNum.
    tr_twigs.clear();
    for (int i = 0; tr_twigs_root && i < lineLimitNum && i < tr_twigs_root->childCount(); ++i)
        tr_twigs.emplace_back(tr_twigs_root->GetChild(i));
    SetText(txt_plName, PLC::GetProductLineName(lineNo, Language()));
}

void PLinePanelBase::RefreshAll() {
    RefreshIncome();
    RefreshLevelBlock();
    RefreshUnitsBlock();
    RefreshTimeBlock();
    RefreshBottomBar();
}

void PLinePanelBase::RefreshIncome() { SetText(txt_sySudu, IncomePerMinuteText(lineNo, ByLanguage(strpm, Language()))); }

// Sets the milestone display, the price and the pace of holding from one pair of milestones. The
// level handlers depend on it to replace costLv after each purchase, since the next purchase pays
// whatever is cached here.
void PLinePanelBase::RefreshLevelBlock() {
    const int next = PLC::GetNextTargetLvOfLine(lineNo, lineLv);
    const int last = PLC::GetLastTargetLvOfLine(lineNo, lineLv);
    RefreshMilestone(next, last);
    costLv = PLC::GetCostForUpgradeLineLvOfLine(lineNo, lineLv + 1);
    SetText(txt_costlv, LevelPriceText(costLv));
    // One milestone stretch takes about 3 s of holding.
    if (auto* hold = go_lv_BtnSJ ? go_lv_BtnSJ->GetComponent<ButtonExtension>() : nullptr)
        hold->pressDurationTime = 3.0f / static_cast<float>(next - last);
    const int l = Language();
    SetText(txt_wenan_title, PLC::GetSkinName(lineNo, lineLv, l));
    SetText(txt_wenan_detail, PLC::GetSkinDetail(lineNo, lineLv, l));
    // The icon follows the level held by the data manager, not lineLv. Both level handlers
    // broadcast the new level before they come here.
    if (plIcon) plIcon->sprite = UIResMgr::GetSkinSpriteForLevel(lineNo, PLDataMgr::Instance->GetLvOfLine(lineNo));
    RefreshLevelButton();
}

void PLinePanelBase::RefreshUnitsBlock() {
    costSl = PLC::GetCostForAddNumOfLine(lineNo, lineNum + 1);
    const int allowedAt = PLC::GetNextTargetLvForAddNumOfLine(lineNo, lineLv);
    SetText(txt_cursl, std::to_string(lineNum));
    SetText(txt_costsl, MoneyText(costSl));
    // Icons are only switched on, one for each unit owned; nothing here switches one off, which
    // fits a count that only grows in this panel.
    for (int i = 0; i < lineNum && i < static_cast<int>(tr_twigs.size()); ++i)
        if (engine::Transform* icon = tr_twigs[static_cast<size_t>(i)] ? tr_twigs[static_cast<size_t>(i)]->Find("Image") : nullptr)
            icon->gameObject()->SetActive(true);
    if (lineLv >= PLDataMgr::Instance->maxLineLv && go_sl_gqmubiao) go_sl_gqmubiao->SetActive(false);
    if (!KeepsTemplateTexts()) {
        // Levels are 0-based inside and shown one higher, so a stored 24 reads "Lv 25".
        const std::string n = std::to_string(allowedAt + 1);
        SetText(txt_sl_mubiaoGQ, Language() == CHINESE ? "升级至第" + n + "级" : "Upgrade to Lv " + n);
    }
    RefreshUnitsButton();
}

void PLinePanelBase::RefreshTimeBlock() {
    // costSt is the price of the step after the current time level, and BuyTimeLevel pays it
    // unchanged, so this must run after every time purchase.
    costSt = PLC::GetCostForUpgradeTimeLvOfLine(lineNo, timeLv + 1);
    const std::string& seconds = ByLanguage(strss, Language());
    SetText(txt_st_time, FloatText(PLC::GetBaseTimeAccordingTimeLv(lineNo, timeLv)) + seconds);
    if (img_st_circle_filled) img_st_circle_filled->fillAmount = TimeFill();
    RefreshRestTime();
    SetText(txt_st_cost, MoneyText(costSt));
    RefreshTimeButton();
}

void PLinePanelBase::RefreshBottomBar() {
    // The template has the arrows hidden; a line's neighbours are never unbuilt.
    if (Built(lineNo - 1) && go_bot_LeftArrow) go_bot_LeftArrow->SetActive(true);
    if (Built(lineNo + 1) && go_bot_RightArrow) go_bot_RightArrow->SetActive(true);
    // The caption belongs to the arrows and goes when neither is on. activeSelf reads an arrow's
    // own flag.
    const bool any = (go_bot_LeftArrow && go_bot_LeftArrow->activeSelf()) ||
                     (go_bot_RightArrow && go_bot_RightArrow->activeSelf());
    if (go_txt_qw) go_txt_qw->SetActive(any);
}

float PLinePanelBase::TimeFill() const {
    // Both levels are converted before dividing; as integers, 3 of 10 would give 0 instead of 0.3.
    return static_cast<float>(timeLv) / static_cast<float>(PLDataMgr::Instance->maxTimeLv);
}

// ------------------------------------------------------------------ button states

void PLinePanelBase::OnPlayerDollarsChange(const BigInteger& /*dollars*/) {
    RefreshLevelButton();
    RefreshUnitsButton();
    RefreshTimeButton();
}

void PLinePanelBase::RefreshLevelButton() {
    if (lineLv < PLDataMgr::Instance->maxLineLv)
        SetButtonState(go_lv_BtnSJ, Affordable(PLC::GetCostForUpgradeLineLvOfLine(lineNo, lineLv + 1)), sprs_btn_en,
                       sprs_btn_dn);
    else
        ShowCap(go_lv_BtnSJ, go_lv_SJCom);
}

// Two limits apply here. The line's overall limit replaces the button with its mark, while the
// limit of the current level only disables it. With 3 units, 3 allowed at this level and 10
// overall, the button stays visible but disabled until the line's level allows a fourth, even if
// the wallet covers the price.
void PLinePanelBase::RefreshUnitsButton() {
    if (lineNum < lineLimitNum)
        SetButtonState(go_sl_BtnJZ,
                       Affordable(PLC::GetCostForAddNumOfLine(lineNo, lineNum + 1)) &&
                           lineNum < PLC::GetLimitNumOfCurLineLv(lineNo, lineLv),
                       sprs_btn_jz_en, sprs_btn_jz_dn);
    else
        ShowCap(go_sl_BtnJZ, go_sl_JZCom);
}

void PLinePanelBase::RefreshTimeButton() {
    if (timeLv < PLDataMgr::Instance->maxTimeLv)
        SetButtonState(go_st_BtnSJ, Affordable(PLC::GetCostForUpgradeTimeLvOfLine(lineNo, timeLv + 1)), sprs_btn_en,
                       sprs_btn_dn);
    else
        ShowCap(go_st_BtnSJ, go_st_SJCom);
}

void PLinePanelBase::SetButtonState(const engine::Ref<engine::GameObject>& button, bool interactable, const Sprites& enabled,
                                    const Sprites& disabled) const {
    if (!button) return;
    if (auto* b = button->GetComponent<engine::Button>()) b->interactable = interactable;
    // The picture changes together with the flag, so the look cannot disagree with what a press
    // does.
    if (auto* image = button->GetComponent<engine::Image>())
        image->sprite = ByLanguage(interactable ? enabled : disabled, Language());
}

void PLinePanelBase::ShowCap(const engine::Ref<engine::GameObject>& button, const engine::Ref<engine::GameObject>& done) {
    if (button) button->SetActive(false);
    if (done) done->SetActive(true);
}

// ------------------------------------------------------------------ purchases

void PLinePanelBase::OnLvUpgradeButtonClicked() {
    // The press-and-hold component reports clicks of a disabled button too.
    if (!IsInteractable(go_lv_BtnSJ)) return;
    PlaySjEffect(go_lv_sj_circle_light);
    PlaySound("btnClicked");
    // Raised before paying, so that button refreshes caused by the payment already look at the
    // following level. costLv still holds the price of the level just bought.
    ++lineLv;
    Pay(ClickLevelPrice(costLv));
    EventCenter::Broadcast<int, int>(EventDefine::PLLineLvUp, lineNo, lineLv);
    RefreshIncome();
    RefreshLevelBlock();
    RefreshUnitsBlock();
    // Must follow RefreshLevelBlock: the ordinary panel's effect reads the ring, which has to show
    // the new level by then.
    PlayLevelEffect();
}

void PLinePanelBase::OnLvUpgradeButtonLongPress() {
    if (!IsInteractable(go_lv_BtnSJ)) return;
    // A level is bought at every repeat (up to one a frame); the effects and the slower
    // refreshes at most every 0.1 s.
    const float now = engine::Time::realtimeSinceStartup();
    // After an effect at 5.00 s, a repeat at 5.05 s buys a level without one, and a repeat at 5.12
    // s plays it again. The time button shares this timestamp.
    if (now - lastTriggerTime > 0.1f) {
        PlaySjEffect(go_lv_sj_circle_light);
        PlayLevelEffect();
        lastTriggerTime = now;
        RefreshIncome();
        RefreshUnitsBlock();
    }
    PlaySound("btnClicked");
    ++lineLv;
    EventCenter::Broadcast<int, int>(EventDefine::PLLineLvUp, lineNo, lineLv);
    Pay(HeldLevelPrice(costLv));
    // Not rate-limited like the refreshes above: the next repeat pays costLv and checks the
    // button, so both have to be current after every level.
    RefreshLevelBlock();
}

// Repeats inside the 0.1 s window skip the income and the units, so the release brings both up to
// date with the last levels bought.
void PLinePanelBase::Btn_Lv_SJ_PressUp() {
    RefreshIncome();
    RefreshUnitsBlock();
}

void PLinePanelBase::OnLvUpgradeButtonLongPressIntervel() {
    RefreshIncome();
    RefreshUnitsBlock();
}

void PLinePanelBase::OnStUpgradeButtonClicked() {
    if (!IsInteractable(go_st_BtnSJ)) return;
    PlaySjEffect(go_st_sj_circle_light);
    BuyTimeLevel();
}

void PLinePanelBase::OnStUpgradeButtonLongPress() {
    if (!IsInteractable(go_st_BtnSJ)) return;
    const float now = engine::Time::realtimeSinceStartup();
    if (now - lastTriggerTime > 0.1f) {
        PlaySjEffect(go_st_sj_circle_light);
        lastTriggerTime = now;
    }
    // Outside the rate limit, so each repeat buys a level and only the flash is held back.
    BuyTimeLevel();
}

// Shared by click and hold. The order is that of a level purchase: raise the level, pay the cached
// price, broadcast, then refresh. The clock effect comes last and reads the raised timeLv.
void PLinePanelBase::BuyTimeLevel() {
    PlaySound("btnClicked");
    ++timeLv;
    Pay(costSt);
    EventCenter::Broadcast<int, int>(EventDefine::PLTimeLvUp, lineNo, timeLv);
    RefreshIncome();
    RefreshTimeBlock();
    PlayClockEffect();
}

void PLinePanelBase::OnSlAddButtonClicked() {
    PlaySound("addEquip");
    PlaySjEffect(go_sl_sj_circle_light);
    ++lineNum;
    // costSl is still the price of the unit just counted; RefreshUnitsBlock below replaces it with
    // the price of the next one.
    Pay(costSl);
    EventCenter::Broadcast<int>(EventDefine::PLNumAdd, lineNo);
    RefreshIncome();
    RefreshUnitsBlock();
    panel_fx::RestartParticles(go_fx_ui_SJ_sz_circle_light.get());
}

double PLinePanelBase::RoundedSmallPrice(double price) {
    if (price >= 1000.0) return price;
    // The price is narrowed to single precision before rounding, so a tiny excess over a half is
    // lost: 2.50000000001 becomes 2.5 and gives 2.
    return static_cast<double>(std::nearbyint(static_cast<float>(price)));  // the default mode: to even
}

// A payment is a negative amount added to the wallet. Affordability is not tested here; that is
// settled beforehand by the button's state.
void PLinePanelBase::Pay(double price) {
    if (GameDataMgr::Instance) GameDataMgr::Instance->AddPlayerDollars(-BigFromDouble(price));
}

bool PLinePanelBase::Affordable(double price) {
    // Asked at every wallet change by every held panel: compared without making a big integer.
    return GameDataMgr::Instance && std::isfinite(price) &&
           cmp(GameDataMgr::Instance->GetPlayerDollars(), std::trunc(price)) >= 0;
}

// A missing button, or one without a Button component, counts as not interactable, so the handlers
// that ask simply return.
bool PLinePanelBase::IsInteractable(const engine::Ref<engine::GameObject>& button) {
    auto* b = button ? button->GetComponent<engine::Button>() : nullptr;
    return b && b->interactable;
}

// ------------------------------------------------------------------ tabs, arrows, closing

void PLinePanelBase::OnPLTabButtonClicked() {
    // Switching tabs only toggles the two page objects. Nothing is refreshed, as both pages follow
    // their currency while hidden.
    PlaySound("btnClicked");
    if (go_ptTab) go_ptTab->SetActive(true);
    if (go_yjTab) go_yjTab->SetActive(false);
}

void PLinePanelBase::OnYJTabButtonClicked() {
    PlaySound("btnClicked");
    if (go_ptTab) go_ptTab->SetActive(false);
    if (go_yjTab) go_yjTab->SetActive(true);
}

void PLinePanelBase::OnLeftArrowClicked() { ShowNeighbour(-1); }
void PLinePanelBase::OnRightArrowClicked() { ShowNeighbour(+1); }

void PLinePanelBase::ShowNeighbour(int step) {
    PlaySound("btnClicked");
    PLPanelMgr* panels = PLPanelMgr::getInstance();
    // The neighbour was prepared when this panel was opened or shown by an arrow.
    engine::GameObject* next = panels->GetPanel(lineNo + step);
    if (!next) return;
    next->SetActive(true);
    gameObject()->SetActive(false);
    panels->PrepareIfBuilt(lineNo + 2 * step);
}

void PLinePanelBase::OnCloseButtonClicked() {
    PlaySound("btnClicked");
    // Comes before ClosePanel because the ordinary panel's hook still needs the permanent page, to
    // stop the hint's hand before the page is destroyed.
    OnClosing();
    ClosePanel();
}

void PLinePanelBase::ClosePanel() {
    PLPanelMgr::getInstance()->CloseAll();
    // The check keeps the panel from being destroyed twice when CloseAll has already taken it.
    if (!gameObject()->destroyed()) engine::Destroy(gameObject());  // held under no line
}

// ------------------------------------------------------------------ helpers

int PLinePanelBase::Language() const { return panel_text::Language(); }

bool PLinePanelBase::KeepsTemplateTexts() const { return panel_text::KeepsTemplateWording(Language()); }

// When it returns false, `out` is left untouched, so callers must test the result before writing
// the text. A level0 of 24 gives "Lv 25".
bool PLinePanelBase::LevelText(int level0, std::string& out) const {
    if (KeepsTemplateTexts()) return false;
    const std::string n = std::to_string(level0 + 1);
    out = Language() == CHINESE ? "第" + n + "级" : "Lv " + n;
    return true;
}

std::string PLinePanelBase::MultiplierText(int level0) const {
    return "X" + MoneyText(static_cast<double>(PLC::GetRewardAdditionRatioForLineLv(lineNo, level0)));
}

// Looked up on each call and null when the tab or its component is absent, so callers have to
// check it.
PLYongJiuPanel* PLinePanelBase::PermanentPage() const {
    return go_yjTab ? go_yjTab->GetComponent<PLYongJiuPanel>() : nullptr;
}

void PLinePanelBase::PlaySjEffect(const engine::Ref<engine::GameObject>& light) {
    panel_fx::RestartParticles(light.get());
    panel_fx::RestartClip(panel_fx::Above(light.get(), 2));
}

void PLinePanelBase::PlaySound(const char* name) { AudioMgr::getInstance()->PlaySound(name); }
