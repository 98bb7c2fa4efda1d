/*
 * Sells the two permanent effects of one product line for diamonds: a profit bonus bought in steps
 * and a cut in production time bought once. OnShowMe takes the line's number and loads both
 * levels, and the two refresh methods turn them into prices, texts and button states. A purchase
 * raises the level kept here, pays, which redraws the page through the diamond event, and then
 * broadcasts the new level. The page also runs a tutorial hint with a moving hand; its flag lives
 * in plPanel and DoEndYJGuide ends it.
 */
#include "ui/panels/PLYongJiuPanel.h"

#include <string>

#include "core/AudioMgr.h"
#include "core/EventCenter.h"
#include "core/FloatText.h"
#include "core/LanguageText.h"
#include "core/UIManager.h"
#include "economy/GameDataMgr.h"
#include "economy/PLDataMgr.h"
#include "economy/ProductLineConfig.h"
#include "engine/Engine.h"
#include "engine/fx/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/panels/PLinePanel.h"
#include "ui/panels/PanelEffects.h"
#include "ui/panels/PanelText.h"

using PLC = ProductLineConfig;
using panel_text::SetText;

namespace {
// These numbers pick the effect in the price tables and the stored levels and are sent in
// PLPermanentEffect, so they must mean the same in all three.
constexpr int kTrader = 0;
constexpr int kTechnician = 1;
// The hint gives up after this long on the page.
constexpr float kHintSeconds = 3.5f;
}  // namespace

// ------------------------------------------------------------------ lifecycle

void PLYongJiuPanel::Awake() {
    EventCenter::AddListener(EventDefine::PlayerDiamondsChange,
                             CallBack<int>(this, &PLYongJiuPanel::OnPlayerDiamondsChange));
}

void PLYongJiuPanel::Start() {
    const int l = Language();
    SetText(txt_Normal, ByLanguage(strNormal, l));
    SetText(txt_yongjiu, ByLanguage(stryongjiu, l));
    SetText(txt_TitleTip, ByLanguage(strTitleTip, l));
    SetText(txt_Trade, ByLanguage(strTrade, l));
    SetText(txt_Tech, ByLanguage(strTech, l));
}

void PLYongJiuPanel::Update() {
    if (!plPanel || !plPanel->isInYJGuide) return;
    // Time counts only while the hint is on; DoEndYJGuide lowers the flag, so the limit is acted
    // on once.
    utime += engine::Time::deltaTime();
    if (utime >= kHintSeconds) DoEndYJGuide();
}

void PLYongJiuPanel::OnDestroy() {
    EventCenter::RemoveListener(EventDefine::PlayerDiamondsChange,
                                CallBack<int>(this, &PLYongJiuPanel::OnPlayerDiamondsChange));
    // The hand's tween repeats without end, so it has to be stopped here if the page goes during
    // the hint.
    handTween.Kill();
}

// ------------------------------------------------------------------ showing a line

void PLYongJiuPanel::OnShowMe(int tabId) {
    BasePanel::OnShowMe(tabId);
    lineNo = tabId;
    lineName = PLC::GetProductLineName(lineNo, Language());
    // Both levels must be set before the refreshes, which price from them. After this the
    // purchases count them up themselves.
    effect1Lv = PLDataMgr::Instance->GetLvOfEffect(lineNo, kTrader);
    effect2Lv = PLDataMgr::Instance->GetLvOfEffect(lineNo, kTechnician);
    RefreshTraderBlock();
    RefreshTechnicianBlock();
}

void PLYongJiuPanel::OnPlayerDiamondsChange(int /*diamonds*/) {
    RefreshTechnicianBlock();
    RefreshTraderBlock();
}

void PLYongJiuPanel::RefreshTraderBlock() {
    // With 3 levels bought this asks the price of the 4th. If the bonus so far is 6, the tip below
    // reads 2%>>8%.
    costzy = PLC::GetCostForPermernentEffect(lineNo, kTrader, effect1Lv + 1);  // 0 once all are bought
    if (effect1Lv < PLC::GetMaxLvOfPermernentEffect(lineNo, kTrader))
        RefreshBuyButton(go_zy_sjBtn.get(), costzy);
    else
        ShowBought(go_zy_sjBtn.get(), go_zy_sjCom.get(), txt_zy_ts.get());
    SetText(txt_e1_cost, std::to_string(costzy));
    // One purchase adds 2 %; then the total after the next purchase.
    SetText(txt_zy_ts, "2%>>" + FloatText(PLC::GetPermernentEffect1Promt(lineNo, effect1Lv) + 2.0f) + "%");
    // Where the template's wording is kept, the description stays as it is and only the numbers
    // above are written.
    const int l = Language();
    if (panel_text::KeepsTemplateWording(l)) return;
    SetText(txt_zy_sj_miaoshu, l == CHINESE ? lineName + "利润提升<color=#f23e3c>2%</color>"
                                            : "Profit of " + lineName + " will be increased by <color=#f23e3c>2%</color>");
}

void PLYongJiuPanel::RefreshTechnicianBlock() {
    // A single purchase is all there is, so the price is read from entry 0 whether or not it has
    // been bought.
    costzj = PLC::GetCostForPermernentEffect(lineNo, kTechnician, 0);
    if (effect2Lv < PLC::GetMaxLvOfPermernentEffect(lineNo, kTechnician))
        RefreshBuyButton(go_zj_sjBtn.get(), costzj);
    else
        ShowBought(go_zj_sjBtn.get(), go_zj_sjCom.get(), txt_zj_ts.get());
    SetText(txt_e2_cost, std::to_string(costzj));
    // Bought once: both sides are the same.
    const std::string cut = FloatText(static_cast<float>(PLC::GetCutTimeRatioForPermernentEffect2(lineNo, 0)));
    SetText(txt_zj_ts, cut + "%>>" + cut + "%");
    const int l = Language();
    if (panel_text::KeepsTemplateWording(l)) return;
    SetText(txt_zj_sj_miaoshu, l == CHINESE ? lineName + "生产时间缩短<color=#f23e3c>" + cut + "%</color>"
                                            : "Production time of " + lineName +
                                                  " will be reduced by <color=#f23e3c>" + cut + "%</color>");
}

void PLYongJiuPanel::RefreshBuyButton(engine::GameObject* button, int cost) const {
    if (!button) return;
    // A wallet equal to the price is enough, as in the click handlers, which refuse only when it
    // is below.
    const bool covered = Diamonds() >= cost;
    if (auto* b = button->GetComponent<engine::Button>()) b->interactable = covered;
    if (auto* image = button->GetComponent<engine::Image>())
        image->sprite = ByLanguage(covered ? sprs_btn_en : sprs_btn_dn, Language());
}

void PLYongJiuPanel::ShowBought(engine::GameObject* button, engine::GameObject* mark, engine::Text* tip) {
    if (button) button->SetActive(false);
    if (mark) mark->SetActive(true);
    // The tip's parent is hidden, not just the label, so whatever else stands on that line goes
    // with it.
    if (engine::Transform* line = tip ? tip->transform()->parent() : nullptr) line->gameObject()->SetActive(false);
}

// ------------------------------------------------------------------ purchases

void PLYongJiuPanel::OnEffect1SJButtonClicked() {
    if (Diamonds() < costzy) return;  // never below zero, whatever the button showed
    AudioMgr::getInstance()->PlaySound("btnClicked");
    // Raised before paying, since the payment redraws the page from effect1Lv: going from 2 to 3,
    // that redraw already prices level 4 and overwrites costzy. The amount paid is still level
    // 3's, because -costzy is worked out before the call.
    ++effect1Lv;
    GameDataMgr::Instance->AddPlayerDiamonds(-costzy);  // refreshes this page at once
    // Sends the level reached, not the step, and has to come before AfterPurchase, which reads the
    // income from the line records.
    EventCenter::Broadcast<int, int, int>(EventDefine::PLPermanentEffect, lineNo, kTrader, effect1Lv);
    AfterPurchase(go_fx_ui_YJ_sj1_saoguang.get(), go_fx_ui_sj_anniu_ZS1_circleLight.get(), go_zy_sjBtn.get());
    // During the hint DoEndYJGuide closes the whole panel, so the 0.3 s lets the effects just
    // started be seen. Without the hint the call does nothing.
    Invoke("DoEndYJGuide", 0.3f, [this] { DoEndYJGuide(); });
}

void PLYongJiuPanel::OnEffect2SJButtonClicked() {
    if (Diamonds() < costzj) return;
    AudioMgr::getInstance()->PlaySound("btnClicked");
    // Same order as for the trader: the redraw set off by the payment must find the new level, or
    // it would offer the effect again.
    ++effect2Lv;
    GameDataMgr::Instance->AddPlayerDiamonds(-costzj);
    EventCenter::Broadcast<int, int, int>(EventDefine::PLPermanentEffect, lineNo, kTechnician, effect2Lv);
    AfterPurchase(go_fx_ui_YJ_sj2_saoguang.get(), go_fx_ui_sj_anniu_ZS2_circleLight.get(), go_zj_sjBtn.get());
    DoEndYJGuide();
}

void PLYongJiuPanel::AfterPurchase(engine::GameObject* sweep, engine::GameObject* ring, engine::GameObject* button) {
    // The line records took the effect up: the income already contains it.
    SetText(txt_sySudu, PLinePanelBase::IncomePerMinuteText(lineNo, ByLanguage(strpm, Language())));
    panel_fx::RestartParticles(sweep);
    panel_fx::RestartParticles(ring);
    panel_fx::RestartClip(button);
}

// Without a GameDataMgr the wallet counts as 0, so anything with a price shows as not covered and
// its click handler returns before using the manager.
int PLYongJiuPanel::Diamonds() { return GameDataMgr::Instance ? GameDataMgr::Instance->GetPlayerDiamonds() : 0; }

int PLYongJiuPanel::Language() const { return panel_text::Language(); }

// ------------------------------------------------------------------ tabs and the hint

void PLYongJiuPanel::OnPLTabButtonClicked() {
    AudioMgr::getInstance()->PlaySound("btnClicked");
    if (go_ptTab) go_ptTab->SetActive(true);
    if (go_yjTab) go_yjTab->SetActive(false);
    // Leaving the page counts as the end of the hint and then closes the whole panel; at other
    // times this is a plain change of tab.
    DoEndYJGuide();
}

void PLYongJiuPanel::OnYJTabButtonClicked() {
    AudioMgr::getInstance()->PlaySound("btnClicked");
    if (go_ptTab) go_ptTab->SetActive(false);
    if (go_yjTab) go_yjTab->SetActive(true);
}

void PLYongJiuPanel::DoStartYJGuide() {
    if (!plPanel) return;
    if (tr_hand) {
        tr_hand->gameObject()->SetActive(true);
        handTween = engine::Tweens::PunchPosition(tr_hand.get(), glm::vec3(20.0f, 20.0f, 0.0f), 0.4f, 1, 0.0f)
                        .SetLoops(-1, engine::LoopType::Yoyo);
    }
    // Raised even when there is no hand, so Update can still time the hint out.
    plPanel->isInYJGuide = true;
}

void PLYongJiuPanel::DoEndYJGuide() {
    if (!plPanel || !plPanel->isInYJGuide) return;
    // Lowered first, so the hint ends once however many ways out meet: after a purchase at 3.4 s
    // the timer ends it at 3.5 s, and the delayed call at 3.7 s finds the flag down and returns.
    plPanel->isInYJGuide = false;
    StopHand();
    if (tr_hand) tr_hand->gameObject()->SetActive(false);
    plPanel->ClosePanel();
    if (UIManager::Instance) UIManager::Instance->ShowGuideJailActivityPanel();
}

void PLYongJiuPanel::StopHand() { handTween.Kill(); }
