/*
 * Makes one row per production line and keeps a copy of each line's state beside it. The copy
 * decides which rows an event can affect, and Recheck compares it with a fresh answer from
 * PLDataMgr, so a row is told only of a real change. Events that arrive before Start has made the
 * rows find none, since RowOf passes null on.
 */
#include "ui/centre/FaCenter.h"

#include "core/EventListeners.h"
#include "core/UIManager.h"
#include "economy/ProductLineConfig.h"
#include "engine/Resources.h"
#include "ui/centre/CentreHeader.h"
#include "ui/centre/PlItemGrid.h"

namespace {
constexpr CentreText kInstruction{
    "Prisoners will automatically go to the production line to work. Production lines are the main income of the "
    "prison!",
    "囚犯会自动到建设好的生产线上工作，生产线是监狱的主要收入来源！"};

PlItemGrid* RowOf(const engine::Ref<engine::GameObject>& item) {
    return item ? item->GetComponent<PlItemGrid>() : nullptr;
}
}  // namespace

template <class Op>
void FaCenter::Listeners(Op op) {
    op(EventDefine::PlayerDollarsChange, CallBack<BigInteger>(this, &FaCenter::OnPlayerDollarsChange));
    op(EventDefine::PLLineBuild, CallBack<int>(this, &FaCenter::OnPLLineBuild));
}

void FaCenter::Awake() { Listeners(AddListeners{}); }
void FaCenter::OnDestroy() { Listeners(RemoveListeners{}); }

void FaCenter::Start() {
    FillCentreHeader(txt_title, txt_ins, txt_tab1, txt_tab2, txt_tab3, kInstruction, DisplayLanguage());
    if (engine::GameObject* step = engine::GameObject::FindWithTag("GuidePanel10")) {
        if (UIManager::Instance) UIManager::Instance->ShowPanelSync("Guide/GuidePanel11", E_UI_Layer::System);
        // The old step goes even when there is no UIManager to show the next panel.
        engine::Destroy(step);
    }
    MakeRows();
}

E_PL_STATE FaCenter::StateOf(int lineNo) const {
    E_PL_STATE sta = E_PL_STATE::E_CAN_BE_BUILD;
    // The answer comes back through `sta`; the call's return value is not used. Without a
    // PLDataMgr the line counts as buildable.
    if (PLDataMgr::Instance) PLDataMgr::Instance->IsProductLineCanBeBuilt(lineNo, sta);
    return sta;
}

void FaCenter::MakeRows() {
    // maxTypeOfLines can be changed, but both arrays hold 11 entries, so it must not exceed 11.
    for (int line = 0; line < maxTypeOfLines; ++line) {
        const std::string& path = ProductLineConfig::IsSpecialLine(line) ? plItemGridSE : plItemGrid;
        engine::GameObject* row = engine::Resources::Instantiate(path, scrollContent.get());
        // A row that cannot be made is passed over, and the remaining lines still get theirs.
        if (!row) continue;
        row->transform()->localScale = glm::vec3(1.0f);
        row->transform()->localPosition = glm::vec3(0.0f);
        const auto i = static_cast<size_t>(line);
        plItems[i] = row;
        statesOfLines[i] = StateOf(line);
        if (PlItemGrid* grid = row->GetComponent<PlItemGrid>()) grid->InitPlItemGrid(line, statesOfLines[i]);
    }
}

// Does no range check of its own: both callers pass a line from 0 to maxTypeOfLines - 1.
void FaCenter::Recheck(int lineNo) {
    const auto i = static_cast<size_t>(lineNo);
    const E_PL_STATE now = StateOf(lineNo);
    if (now == statesOfLines[i]) return;
    statesOfLines[i] = now;
    if (PlItemGrid* grid = RowOf(plItems[i])) grid->PlItemGridStateChange(now);
}

void FaCenter::OnPlayerDollarsChange(const BigInteger& /*dollars*/) {
    // Only rows short of money follow the wallet; a buildable row stays usable when the wallet
    // falls again, and its build is then refused.
    for (int line = 0; line < maxTypeOfLines; ++line)
        if (statesOfLines[static_cast<size_t>(line)] == E_PL_STATE::E_MONEY_SHORT) Recheck(line);
}

void FaCenter::OnPLLineBuild(int lineNo) {
    if (lineNo < 0 || lineNo >= maxTypeOfLines) return;
    // The row's own build press shows it built.
    statesOfLines[static_cast<size_t>(lineNo)] = E_PL_STATE::E_ALREADY_BUILD;
    const int next = lineNo + 1;
    if (next < maxTypeOfLines && statesOfLines[static_cast<size_t>(next)] == E_PL_STATE::E_LAPL_NOT_BUILD)
        Recheck(next);
}
