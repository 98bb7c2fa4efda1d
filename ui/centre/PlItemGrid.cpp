/*
 * Fills a production line's row and drives its build button. InitPlItemGrid must run first,
 * because it stores the line number and price that the press, the payment and the row click use
 * later. A press only schedules BuildLine; that asks the line data to build, and on success flips
 * the row to its built look and takes the price from the wallet.
 */
#include "ui/centre/PlItemGrid.h"

#include "core/AudioMgr.h"
#include "core/BigData.h"
#include "core/UIResMgr.h"
#include "economy/GameDataMgr.h"
#include "economy/ProductLineConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/PLPanelMgr.h"
#include "ui/centre/CentreHeader.h"

namespace {
constexpr CentreText kTipBuild{"Need to build one", "需要修建上一个"};
constexpr CentreText kTipConstruct{"Need to renovate jail", "需要改造监狱"};

void Show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void PlItemGrid::InitPlItemGrid(int line, E_PL_STATE sta) {
    const int language = DisplayLanguage();
    SetText(txt_tipbuild, kTipBuild, language);
    SetText(txt_tipconstruct, kTipConstruct, language);
    lineNo = line;
    PlItemGridStateChange(sta);
    if (txt_plname) txt_plname->text = ProductLineConfig::GetProductLineName(line, language);
    // The line number is used directly as an index, so it must lie inside the table. The price
    // shown and the price paid both come from this stored value, so they agree.
    buildCost = ProductLineConfig::lines()[static_cast<size_t>(line)].unlockCoin;
    if (txt_cost) txt_cost->text = BigData::FormatBigInteger(BigFromDouble(buildCost), true);
    if (plIcon && UIResMgr::Instance) plIcon->sprite = UIResMgr::Instance->GetLineIcon(line);
}

void PlItemGrid::SetBuildButton(bool usable) {
    if (!btn_jz) return;
    const int language = DisplayLanguage();
    if (auto* image = btn_jz->GetComponent<engine::Image>())
        image->sprite = ByLanguage(usable ? sprs_btn_en : sprs_btn_dn, language);
    if (auto* button = btn_jz->GetComponent<engine::Button>()) button->interactable = usable;
}

void PlItemGrid::PlItemGridStateChange(E_PL_STATE sta) {
    switch (sta) {
        case E_PL_STATE::E_CAN_BE_BUILD:
        case E_PL_STATE::E_MONEY_SHORT:
        case E_PL_STATE::E_NEED_CONSTRUCT:
        case E_PL_STATE::E_LAPL_NOT_BUILD:
            Show(img_complete, false);
            Show(btn_jz, true);
            // Among the four unbuilt states only E_CAN_BE_BUILD enables the button. E_MONEY_SHORT,
            // for example, leaves it visible with the disabled sprite and both tips hidden.
            SetBuildButton(sta == E_PL_STATE::E_CAN_BE_BUILD);
            Show(tipConstruct, sta == E_PL_STATE::E_NEED_CONSTRUCT);
            Show(tipBuild, sta == E_PL_STATE::E_LAPL_NOT_BUILD);
            break;
        case E_PL_STATE::E_ALREADY_BUILD:
            Show(img_complete, true);
            Show(btn_jz, false);
            Show(tipConstruct, false);
            Show(tipBuild, false);
            // Only rows of built lines take the row click.
            if (auto* row = GetComponent<engine::Button>()) row->interactable = true;
            break;
        default:
            break;
    }
}

void PlItemGrid::OnBuildPLButtonClicked() {
    if (frozen) return;
    frozen = true;
    AudioMgr::getInstance()->PlaySound("btnClicked");
    PlayPressGlow(go_lv_sj_circle_light.get());
    Invoke("BuildLine", BuildDelay, [this] { BuildLine(); });
}

void PlItemGrid::BuildLine() {
    // The line data builds without charging, and refuses a line the wallet no longer covers or
    // that was built meanwhile: then nothing is paid and the row stays as it was.
    if (PLDataMgr::Instance && PLDataMgr::Instance->BuildAProductLine(lineNo)) {
        PlItemGridStateChange(E_PL_STATE::E_ALREADY_BUILD);
        if (GameDataMgr::Instance) GameDataMgr::Instance->AddPlayerDollars(-BigFromDouble(buildCost));
    }
    // Released after a refusal too, so that the build can be tried again.
    frozen = false;
}

void PlItemGrid::OnPLItemClicked() {
    AudioMgr::getInstance()->PlaySound("btnClicked");
    PLPanelMgr::getInstance()->CreatePLPanel(lineNo);
    // The row belongs to the centre and goes with it, so this stays the last step.
    if (engine::GameObject* centre = engine::GameObject::FindWithTag("JailCenter")) engine::Destroy(centre);
}
