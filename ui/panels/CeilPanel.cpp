/*
 * Shows the cell level, the occupancy and the button that buys the next level. Start runs Refresh,
 * which reads the level from GameDataMgr and redraws everything that depends on it. From then on
 * the events registered in Awake redraw single parts: the wallet changes the button, the prisoner
 * count the occupancy, the queue events the warning. A purchase pays, raises the level in
 * GameDataMgr and runs Refresh again, so the panel keeps no level of its own.
 */
#include "ui/panels/CeilPanel.h"

#include "core/AudioMgr.h"
#include "core/LanguageText.h"
#include "economy/GameDataMgr.h"
#include "economy/JailCellConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "simulation/walkers/PrisonerMgr.h"
#include "ui/panels/GuideHandOver.h"
#include "ui/panels/LabelText.h"
#include "ui/panels/ListenerSwitch.h"
#include "ui/panels/PanelEffects.h"
#include "ui/panels/Purchase.h"

template <class Op>
void CeilPanel::Listeners(Op op) {
    op(EventDefine::PlayerDollarsChange, CallBack<BigInteger>(this, &CeilPanel::OnPlayerDollarsChange));
    op(EventDefine::CellPrisonerCountChange, CallBack<int>(this, &CeilPanel::OnCellPrisonerCountChange));
    op(EventDefine::PrisonerLineUpThanCount, CallBack<>(this, &CeilPanel::OnPrisonerLineUpThanCount));
    op(EventDefine::PrisonerLineUpNotThanCount, CallBack<>(this, &CeilPanel::OnPrisonerLineUpNotThanCount));
}

void CeilPanel::Awake() {
    Listeners(ListenerSwitch{true});
    if (auto* button = go_btnsj ? go_btnsj->GetComponent<engine::Button>() : nullptr) {
        engine::Ref<CeilPanel> self(this);
        // The handler keeps a Ref and tests it, so a click that arrives once the panel is gone
        // does nothing.
        button->onClick.AddListener([self] {
            if (self) self->OnLvUpgradeButtonClicked();
        });
    }
}

void CeilPanel::OnDestroy() { Listeners(ListenerSwitch{false}); }

void CeilPanel::Start() {
    ShowText(txt_title, strTitles);
    ShowText(txt_insCeil, strInsCeil);
    ShowText(txt_upgrade, strUpgradeTips);
    ShowText(txt_upgradeIns, strInsUpgrade);
    ShowText(txt_accom, strAccom);
    HandOverGuideStep("GuidePanel7", "63jv8b", "Guide/GuidePanel8");
    Refresh();
}

void CeilPanel::Refresh() {
    if (!GameDataMgr::Instance) return;
    const int level = GameDataMgr::Instance->GetLvOfCeil();
    // Levels count from 0 and are shown from 1: level 4 puts the bar at 7, reads 5/32 and takes
    // its capacity from entry 4.
    if (slider_lv) slider_lv->SetValue(static_cast<float>(level + 3));
    if (txt_ceilLv) txt_ceilLv->text = InDisplayLanguage(strLevel) + std::to_string(level + 1) + "/32";
    if (txt_slotCeiLv) txt_slotCeiLv->text = std::to_string(level + 1);
    // Set before ShowOccupancy, which prints maxRs and does not look the capacity up itself.
    maxRs = JailCellConfig::maxPrisonerNum()[static_cast<size_t>(level)];
    ShowOccupancy();
    RefreshButton();
}

void CeilPanel::ShowOccupancy() {
    const PrisonerMgr* prisoners = PrisonerMgr::Instance.get();
    if (txt_renshu) txt_renshu->text = std::to_string(prisoners ? prisoners->CurrNum() : 0) + "/" + std::to_string(maxRs);
}

void CeilPanel::RefreshButton() {
    if (!GameDataMgr::Instance) return;
    const int level = GameDataMgr::Instance->GetLvOfCeil();
    if (level >= TopLevel) {  // no price past the last one
        if (go_btnsj) go_btnsj->SetActive(false);
        if (go_sj_complete) go_sj_complete->SetActive(true);
        return;
    }
    // Entry `level` is the price of leaving that level: at 30, entry 30 buys level 31, the last.
    costLv = JailCellConfig::upgradeCost()[static_cast<size_t>(level)];
    price_ = BigFromDouble(costLv);
    if (txt_costLv) txt_costLv->text = purchase::PriceText(price_, true);
    ShowButtonState(GameDataMgr::Instance->GetPlayerDollars());
}

void CeilPanel::ShowButtonState(const BigInteger& wallet) {
    // At the top level RefreshButton sets no price, so there is nothing to compare the wallet
    // with.
    if (GameDataMgr::Instance && GameDataMgr::Instance->GetLvOfCeil() >= TopLevel) return;
    purchase::ShowButton(go_btnsj.get(), wallet >= price_, sprs_btn_en, sprs_btn_dn);
}

// A plain button: reached only while the wallet covers the price, so the price is not compared
// again (the tutorial's direct call pays whatever the wallet holds).
void CeilPanel::OnLvUpgradeButtonClicked() {
    GameDataMgr* game = GameDataMgr::Instance;
    if (!game || game->GetLvOfCeil() >= TopLevel) return;
    AudioMgr::getInstance()->PlaySound("addEquip");
    panel_fx::Flash(go_lv_sj_circle_light.get());
    // price_ still belongs to the present level here; Refresh replaces it with the next one, so
    // payment comes first.
    purchase::Pay(price_);
    game->JailCeilUpgrade();
    Refresh();
    // The glow sits where the bar now ends.
    if (slider_lv && go_fx_ui_SJ_circle_glow) {
        // Refresh has already moved the slider. The offset counts from the middle of the bar:
        // three quarters full and 400 wide gives (0.75 - 0.5) * 400 = 100.
        const float v = slider_lv->value() / slider_lv->maxValue();
        const float w = slider_lv->gameObject()->rectTransform()->rect().width;
        go_fx_ui_SJ_circle_glow->transform()->localPosition = glm::vec3((v - 0.5f) * w, 0.0f, 0.0f);
        panel_fx::RestartParticles(go_fx_ui_SJ_circle_glow.get());
    }
}

void CeilPanel::OnCloseButtonClicked() {
    AudioMgr::getInstance()->PlaySound("btnClicked");
    engine::Destroy(gameObject());
}

void CeilPanel::ShowTip() {
    if (Tip) Tip->SetActive(true);
}

// The wallet changes often: only the button's state follows it.
void CeilPanel::OnPlayerDollarsChange(const BigInteger& dollars) { ShowButtonState(dollars); }
void CeilPanel::OnCellPrisonerCountChange(int /*count: the manager's own count is read*/) { ShowOccupancy(); }
void CeilPanel::OnPrisonerLineUpThanCount() { ShowTip(); }
void CeilPanel::OnPrisonerLineUpNotThanCount() {
    if (Tip) Tip->SetActive(false);
}
