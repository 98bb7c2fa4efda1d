/*
 * Keeps at most one detail panel per production line in plPanelDic and loads neighbours ahead of
 * time. Opening a line shows its cached panel or loads a new one, then prepares hidden panels for
 * the built lines on either side. Lookups go through GetPanel, which also drops entries whose
 * panel has been destroyed, so the map may hold dead entries between calls.
 */
#include "ui/PLPanelMgr.h"

#include <string>
#include <vector>

#include "core/UIManager.h"
#include "economy/PLDataMgr.h"
#include "economy/ProductLineConfig.h"
#include "engine/Debug.h"
#include "ui/panels/PLinePanelBase.h"

namespace {
bool IsLine(int lineNo) { return lineNo >= 0 && lineNo < ProductLineConfig::lineCount; }
}  // namespace

void PLPanelMgr::CreatePLPanel(int lineNo) {
    // A cached panel, perhaps one prepared hidden, only needs showing; its neighbours are not
    // prepared on this path.
    if (engine::GameObject* cached = GetPanel(lineNo)) {
        engine::Debug::Log("异常 , plPanelDic已包含面板ID" + std::to_string(lineNo));
        cached->SetActive(true);
        return;
    }
    // Lines without a table row (a test line) have nothing to show.
    if (!IsLine(lineNo)) {
        engine::Debug::Log("PLPanelMgr: no line " + std::to_string(lineNo));
        return;
    }
    PLinePanelBase* panel = LoadPanel(lineNo);
    if (!panel) return;
    plPanelDic[lineNo] = panel->gameObject();
    PrepareIfBuilt(lineNo - 1);
    PrepareIfBuilt(lineNo + 1);
}

void PLPanelMgr::PreCreatePanel(int lineNo) {
    PLinePanelBase* panel = LoadPanel(lineNo);
    if (!panel) return;
    // Loading shows the panel, so it is hidden again within the same call.
    panel->gameObject()->SetActive(false);
    plPanelDic[lineNo] = panel->gameObject();
}

void PLPanelMgr::PrepareIfBuilt(int lineNo) {
    PLDataMgr* lines = PLDataMgr::Instance;
    if (!lines || lineNo < 0 || lineNo > lines->maxLineNo) return;
    if (lines->IsProductLineAlreadyBuild(lineNo) && !GetPanel(lineNo)) PreCreatePanel(lineNo);
}

PLinePanelBase* PLPanelMgr::LoadPanel(int lineNo) {
    UIManager* ui = UIManager::Instance;
    if (!ui) return nullptr;
    const char* name = ProductLineConfig::IsSpecialLine(lineNo) ? "PLinePanelSE" : "PLinePanel";
    engine::GameObject* o = ui->ShowPanelSync(name, E_UI_Layer::Mid);
    PLinePanelBase* panel = o ? o->GetComponent<PLinePanelBase>() : nullptr;
    if (!panel) return nullptr;
    panel->InitPanel(lineNo);
    return panel;
}

engine::GameObject* PLPanelMgr::GetPanel(int lineNo) {
    auto it = plPanelDic.find(lineNo);
    if (it == plPanelDic.end()) return nullptr;
    engine::GameObject* panel = it->second.get();
    if (panel && !panel->destroyed()) return panel;
    plPanelDic.erase(it);  // its panel went without a close
    return nullptr;
}

void PLPanelMgr::AddPanel(int lineNo, engine::GameObject* panel) {
    // A live panel already held for the line is kept and the new one is not recorded.
    if (!GetPanel(lineNo)) plPanelDic[lineNo] = panel;
}

void PLPanelMgr::CloseAll() {
    std::map<int, engine::Ref<engine::GameObject>> held;
    // The map is emptied before anything is destroyed, so a Forget call made by a closing panel
    // cannot erase an entry from under this loop.
    held.swap(plPanelDic);
    for (auto& [lineNo, panel] : held)
        if (panel) engine::Destroy(panel.get());
}

void PLPanelMgr::Forget(int lineNo, const engine::GameObject* panel) {
    auto it = plPanelDic.find(lineNo);
    if (it == plPanelDic.end()) return;
    engine::GameObject* held = it->second.get();
    // A closing panel removes only its own entry or a dead one; a different live panel recorded
    // for the line stays.
    if (!held || held == panel || held->destroyed()) plPanelDic.erase(it);
}
