/*
 * Draws one check-point row and carries out its purchase, an upgrade or a build. InitGateItemGrid
 * must run first: it stores the row's number and compares it with the number of built check points
 * to choose the form. Either form sets price_ while a purchase is left, and wallet events only
 * compare the wallet with it. bBuild tells the button code and the click handlers which form is
 * showing; a finished build runs InitGateItemGrid again, which turns the same row into a built
 * one.
 */
#include "ui/panels/GateItemGrid.h"

#include "core/AudioMgr.h"
#include "core/FloatText.h"
#include "core/LanguageText.h"
#include "economy/GameDataMgr.h"
#include "economy/GateConfig.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "simulation/stations/GateMgr.h"
#include "ui/panels/LabelText.h"
#include "ui/panels/ListenerSwitch.h"
#include "ui/panels/PanelEffects.h"
#include "ui/panels/Purchase.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}
// The index is not checked here; InitGateItemGrid turns away numbers outside the table before it
// draws a row.
const GateCellConfig& GateRow(int gateNo) { return GateConfig::gates()[static_cast<size_t>(gateNo)]; }
}  // namespace

template <class Op>
void GateItemGrid::Listeners(Op op) {
    op(EventDefine::PlayerDollarsChange, CallBack<BigInteger>(this, &GateItemGrid::OnPlayerDollarsChange));
    op(EventDefine::GateWaitPrisonerCountChange, CallBack<int, int>(this, &GateItemGrid::OnGateWaitPrisonerCountChange));
}

void GateItemGrid::Awake() { Listeners(ListenerSwitch{true}); }
void GateItemGrid::OnDestroy() { Listeners(ListenerSwitch{false}); }

void GateItemGrid::Start() {
    ShowText(txt_sj_tip, strSjTips);
    ShowText(txt_sj_ins, strSjIns);
    ShowText(txt_jz_tip, strJzTips);
    ShowText(txt_queue, strQueue);
}

void GateItemGrid::InitGateItemGrid(int no) {
    gateNo = no;
    GameDataMgr* game = GameDataMgr::Instance;
    if (!game || gateNo < 0 || gateNo >= static_cast<int>(GateConfig::gates().size())) return;
    gateLv = game->GetLvOfGate(gateNo);
    // Numbers count from 0: with three check points built, rows 0 to 2 are built and row 3 is the
    // one to build.
    if (gateNo >= game->GetNumOfGates()) ShowBuildRow();
    else ShowBuiltRow();
}

void GateItemGrid::ShowBuildRow() {
    SetActive(go_GateLv, false);
    SetActive(go_shengji, false);
    SetActive(go_slot_paidui, false);
    SetActive(go_jianzao, true);
    SetActive(go_slot_jz, true);
    if (img_di) img_di->sprite = spr_di_nor;
    RefreshBuildButton();
}

void GateItemGrid::ShowBuiltRow() {
    // Set before RefreshUpgradeButton, because ShowButtonState picks the upgrade button by it.
    bBuild = true;
    SetActive(go_jianzao, false);
    SetActive(go_slot_jz, false);
    SetActive(go_GateLv, true);
    if (txt_GateLv) txt_GateLv->text = std::to_string(gateLv + 1);
    SetActive(go_shengji, true);
    if (txt_qf_sudu) txt_qf_sudu->text = FloatText(GateRow(gateNo).prisonerRate[static_cast<size_t>(gateLv)]) + InDisplayLanguage(strpm);
    SetActive(go_slot_paidui, true);
    GateMgr* gates = GateMgr::Instance.get();
    if (txt_paiduirenshu) txt_paiduirenshu->text = std::to_string(gates ? gates->GetWaitPrisonerCountByGateNum(gateNo) : 0);
    if (img_di) img_di->sprite = spr_di_se;
    RefreshUpgradeButton();
}

void GateItemGrid::RefreshUpgradeButton() {
    // Levels count from 0, so 49 is shown as 50 and has no next price; at 4, entry 4 pays for
    // going to 5.
    if (gateLv >= maxGateLv) {
        SetActive(go_sj_complete, true);
        SetActive(go_BtnSJ, false);
        return;
    }
    cost = GateRow(gateNo).upgradeGateCost[static_cast<size_t>(gateLv)];
    price_ = BigFromDouble(cost);
    if (txt_sj_cost) txt_sj_cost->text = purchase::PriceText(price_, true);
    if (GameDataMgr::Instance) ShowButtonState(GameDataMgr::Instance->GetPlayerDollars());
}

void GateItemGrid::RefreshBuildButton() {
    cost = GateRow(gateNo).buildCost;
    price_ = BigFromDouble(cost);
    if (txt_jz_cost) txt_jz_cost->text = purchase::PriceText(price_, false);
    if (GameDataMgr::Instance) ShowButtonState(GameDataMgr::Instance->GetPlayerDollars());
}

void GateItemGrid::ShowButtonState(const BigInteger& wallet) {
    if (!bBuild) purchase::ShowButton(go_jz_Btn.get(), wallet >= price_, sprs_btn_jz_en, sprs_btn_jz_dn);
    else if (gateLv < maxGateLv) purchase::ShowButton(go_BtnSJ.get(), wallet >= price_, sprs_btn_en, sprs_btn_dn);
}

// The wallet changes often: only the button's state follows it.
void GateItemGrid::OnPlayerDollarsChange(const BigInteger& dollars) { ShowButtonState(dollars); }

void GateItemGrid::OnGateWaitPrisonerCountChange(int gateNum, int count) {
    // Each row hears of every queue and takes up only its own.
    if (gateNum == gateNo && txt_paiduirenshu) txt_paiduirenshu->text = std::to_string(count);
}

// A plain button: reached only while the wallet covers the price, so the price is not compared
// again (the tutorial's direct call pays whatever the wallet holds).
void GateItemGrid::OnUpgradeLvButtonClicked() {
    if (!bBuild || gateLv >= maxGateLv || !GameDataMgr::Instance) return;
    AudioMgr::getInstance()->PlaySound("btnClicked");
    panel_fx::Flash(go_lv_sj_circle_light.get());
    const BigInteger price = price_;  // of the level bought now
    // GameDataMgr is given the level reached, not a step. ShowBuiltRow follows the payment, so it
    // draws the new level and price against the reduced wallet.
    gateLv += 1;
    GameDataMgr::Instance->UpgradeGateLv(gateNo, gateLv);
    purchase::Pay(price);
    ShowBuiltRow();
    panel_fx::RestartParticles(go_fx_ui_SJ_sz_circle_light.get());
}

void GateItemGrid::OnJianzaoButtonClicked() {
    // Further presses are ignored until the delay has run out, so one press starts one build. The
    // wallet is tested in BuildANewGate, not here.
    if (frozen || bBuild) return;
    frozen = true;
    AudioMgr::getInstance()->PlaySound("addEquip");
    panel_fx::Flash(go_jz_sj_circle_light.get());
    Invoke("BuildANewGate", BuildDelay, [this] { BuildANewGate(); });
}

// Payment and build go together: the row may have closed since the press (then this never
// runs), or the wallet have been spent elsewhere.
void GateItemGrid::BuildANewGate() {
    // Cleared before the tests below, so a build that is given up leaves the button usable.
    frozen = false;
    GameDataMgr* game = GameDataMgr::Instance;
    // Only the next number in line may build: row 3 needs exactly three standing, and a count that
    // has moved on stops it before it pays.
    if (!game || gateNo != game->GetNumOfGates()) return;
    if (!purchase::Affords(price_)) {
        RefreshBuildButton();
        return;
    }
    purchase::Pay(price_);
    game->BuildANewGate();
    InitGateItemGrid(gateNo);
}
