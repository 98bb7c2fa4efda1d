/*
 * Fills the revenue page once in Start and then follows economy events. Rows are stored by line
 * number, and the handlers reach them through Row, which gives null for a line without one, so an
 * event about such a line changes no row. The two remembered line numbers tell which row has to
 * give up its mark when another line takes it.
 */
#include "ui/centre/DaCenter.h"

#include <glm/glm.hpp>

#include "core/BigData.h"
#include "core/EventListeners.h"
#include "economy/GameDataMgr.h"
#include "economy/PLDataMgr.h"
#include "economy/ProductLineConfig.h"
#include "engine/Resources.h"
#include "engine/ui/Text.h"
#include "ui/centre/CentreHeader.h"
#include "ui/centre/DaItemGrid.h"

namespace {
constexpr CentreText kInstruction{"This is the revenue data of the prison", "这里是监狱的营收数据"};
constexpr CentreText strpm{" person/min", "人/分钟"};
constexpr CentreText strhh{"/h", "/小时"};

// The dollar sign follows the amount: in language 0 the text is the amount and then "$/h".
std::string PerHourText(const BigInteger& perHour) {
    return BigData::FormatBigInteger(perHour, true) + "$" + ByLanguage(strhh, DisplayLanguage());
}
}  // namespace

// One list serves both directions: Awake passes AddListeners and OnDestroy passes RemoveListeners,
// so an event added here is also removed.
template <class Op>
void DaCenter::Listeners(Op op) {
    op(EventDefine::PlayerDollarsPerMinChange, CallBack<double>(this, &DaCenter::OnPlayerDollarsPerMinChange));
    op(EventDefine::JailUpgrade, CallBack<int>(this, &DaCenter::OnJailUpgrade));
    op(EventDefine::PLMaxProfitLineChange, CallBack<int>(this, &DaCenter::OnPLMaxProfitLineChange));
    op(EventDefine::PLMinProfitLineChange, CallBack<int>(this, &DaCenter::OnPLMinProfitLineChange));
    op(EventDefine::PrisonerComeSpeedChange, CallBack<>(this, &DaCenter::OnPrisonerComeSpeedChange));
    op(EventDefine::PLLineBuild, CallBack<int>(this, &DaCenter::OnPLLineBuild));
}

void DaCenter::Awake() { Listeners(AddListeners{}); }
void DaCenter::OnDestroy() { Listeners(RemoveListeners{}); }

void DaCenter::Start() {
    const int language = DisplayLanguage();
    FillCentreHeader(txt_title, txt_ins, txt_tab1, txt_tab2, txt_tab3, kInstruction, language);
    SetText(txt_incomeSpeed, DaItemGrid::strIncomeSpeed, language);
    SetText(txt_acceptance, DaItemGrid::strAcceptance, language);
    PLDataMgr* lines = PLDataMgr::Instance;
    if (!lines) return;
    // Asks for the profit of 3600 seconds, which is one hour. Later updates arrive per minute and
    // are scaled in their handler.
    if (txt_sysudu) txt_sysudu->text = PerHourText(BigFromDouble(lines->GetAllLinesProfitForAWhile(3600.0f, true)));
    RefreshIntake();
    const std::vector<int>* built = lines->GetLinesAlreadyBuild();
    const int count = built ? static_cast<int>(built->size()) : 0;
    // Only the number of built lines is used, not the entries: with 3 built, rows 0, 1 and 2 are
    // made. This relies on lines being built in order.
    for (int i = 0; i < count; ++i) AddRow(i);
    maxProfitLineNo = lines->GetProfitMaxLineNo();
    minProfitLineNo = lines->GetProfitMinLineNo();
    // The marks need existing rows, so they come after the loop. A line that is both best and
    // worst, as a single line is, gets only the highest mark here.
    if (DaItemGrid* row = Row(maxProfitLineNo)) row->MarkHighest(true);
    if (minProfitLineNo != maxProfitLineNo)
        if (DaItemGrid* row = Row(minProfitLineNo)) row->MarkLowest(true);
}

DaItemGrid* DaCenter::Row(int lineNo) const {
    if (lineNo < 0 || lineNo >= LineCount) return nullptr;
    const auto& row = rows_[static_cast<size_t>(lineNo)];
    return row ? row->GetComponent<DaItemGrid>() : nullptr;
}

void DaCenter::AddRow(int lineNo) {
    // A line built between the page's creation and its start already has its row.
    if (lineNo < 0 || lineNo >= LineCount || rows_[static_cast<size_t>(lineNo)]) return;
    const std::string& path = ProductLineConfig::IsSpecialLine(lineNo) ? daItemGridSE : daItemGrid;
    engine::GameObject* row = engine::Resources::Instantiate(path, scrollContent.get());
    if (!row) return;
    // Rows are appended, so their order on the page is the order of the AddRow calls.
    row->transform()->SetAsLastSibling();
    row->transform()->localScale = glm::vec3(1.0f);
    row->transform()->localPosition = glm::vec3(0.0f);
    rows_[static_cast<size_t>(lineNo)] = row;
    if (DaItemGrid* grid = row->GetComponent<DaItemGrid>()) grid->InitDaItemGrid(lineNo);
}

void DaCenter::RefreshIntake() {
    if (txt_qfsudu && GameDataMgr::Instance)
        txt_qfsudu->text = std::to_string(GameDataMgr::Instance->GetPrisonerComeInSpeed(true)) +
                           ByLanguage(strpm, DisplayLanguage());
}

void DaCenter::OnPlayerDollarsPerMinChange(double dollarPerMin) {
    // 100 a minute is shown as 6000 an hour.
    if (txt_sysudu) txt_sysudu->text = PerHourText(BigFromDouble(dollarPerMin) * 60);
}

void DaCenter::OnJailUpgrade(int /*jailLv*/) { RefreshIntake(); }
void DaCenter::OnPrisonerComeSpeedChange() { RefreshIntake(); }

void DaCenter::OnPLMaxProfitLineChange(int lineNo) {
    // A negative number leaves the current mark and the remembered line as they are.
    if (lineNo < 0) return;
    if (DaItemGrid* row = Row(maxProfitLineNo)) row->MarkHighest(false);
    maxProfitLineNo = lineNo;
    if (DaItemGrid* row = Row(lineNo)) row->MarkHighest(true);
    if (DaItemGrid* row = Row(minProfitLineNo)) row->MarkLowest(true);
}

void DaCenter::OnPLMinProfitLineChange(int lineNo) {
    if (lineNo < 0) return;
    // The old number is the only record of which row is marked, so that row is cleared before the
    // number is overwritten.
    if (DaItemGrid* row = Row(minProfitLineNo)) row->MarkLowest(false);
    minProfitLineNo = lineNo;
    if (DaItemGrid* row = Row(lineNo)) row->MarkLowest(true);
}

void DaCenter::OnPLLineBuild(int lineNo) { AddRow(lineNo); }
