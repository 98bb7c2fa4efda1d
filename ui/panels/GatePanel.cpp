#include "ui/panels/GatePanel.h"

#include <string>
#include <vector>

#include "core/AudioMgr.h"
#include "core/LanguageText.h"
#include "economy/GameDataMgr.h"
#include "economy/PLDataMgr.h"
#include "engine/Resources.h"
#include "engine/ui/Text.h"
#include "ui/panels/GateItemGrid.h"
#include "ui/panels/GuideHandOver.h"
#include "ui/panels/LabelText.h"
#include "ui/panels/ListenerSwitch.h"

template <class Op>
void GatePanel::Listeners(Op op) {
    op(EventDefine::GateBuild, CallBack<int>(this, &GatePanel::OnGateBuild));
}

void GatePanel::Awake() { Listeners(ListenerSwitch{true}); }
void GatePanel::OnDestroy() { Listeners(ListenerSwitch{false}); }

void GatePanel::Start() {
    ShowText(txt_title, strTitles);
    ShowText(txt_ins, strIns);
    ShowText(txt_fee, strFee);
    ShowText(txt_prisoner, strPrison);

    HandOverGuideStep("GuidePanel5", "rq6m4y", "Guide/GuidePanel6");

    // The fee the check points charge before the renovation factor.
    const std::vector<int>* lines = PLDataMgr::Instance ? PLDataMgr::Instance->GetLinesAlreadyBuild() : nullptr;
    const int built = lines && !lines->empty() ? static_cast<int>(lines->size()) : 1;
    if (txt_ruyufei) txt_ruyufei->text = std::to_string(10 * built) + "$";

    GameDataMgr* game = GameDataMgr::Instance;
    if (!game) return;
    if (txt_qfsudu) txt_qfsudu->text = std::to_string(game->GetPrisonerComeInSpeed(true)) + InDisplayLanguage(strpm);
    const int n = game->GetNumOfGates();
    for (int gate = 0; gate < n && gate < maxGateNum; ++gate) MakeRow(gate);
    if (n < maxGateNum) MakeRow(n);
    rowsMade_ = true;
}

void GatePanel::MakeRow(int gateNo) {
    engine::GameObject* row = engine::Resources::Instantiate(GateItemGrid, scorllContent.get());
    if (!row) return;
    row->transform()->localScale = glm::vec3(1.0f);
    row->transform()->localPosition = glm::vec3(0.0f);
    if (auto* grid = row->GetComponent<::GateItemGrid>()) grid->InitGateItemGrid(gateNo);
}

void GatePanel::OnGateBuild(int /*gateNo*/) {
    // Before the start step the rows are yet to be made, the new check point's among them.
    if (!rowsMade_ || !GameDataMgr::Instance) return;
    // The former build row turns itself into a built row; a new build row goes last.
    const int n = GameDataMgr::Instance->GetNumOfGates();
    if (n < maxGateNum) MakeRow(n);
}

void GatePanel::OnCloseButtonClicked() {
    AudioMgr::getInstance()->PlaySound("btnClicked");
    engine::Destroy(gameObject());
}
