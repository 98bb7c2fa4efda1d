/*
 * Fills one row from the economy data of its line and switches its two marks. Texts and mark
 * sprites are set in InitDaItemGrid; MarkHighest and MarkLowest afterwards only show or hide the
 * images, so a later change of language or output does not reach the row by itself.
 */
#include "ui/centre/DaItemGrid.h"

#include "core/BigData.h"
#include "core/FloatText.h"
#include "core/UIResMgr.h"
#include "economy/PLDataMgr.h"
#include "economy/ProductLineConfig.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/centre/CentreHeader.h"

namespace {
constexpr CentreText kPerMinute{"/m", "/分钟"};
constexpr CentreText kSeconds{"s", "秒"};
}  // namespace

// Does not touch the visibility of the marks, which the page decides. A missing label is skipped,
// and without PLDataMgr the three figures keep the template's text.
void DaItemGrid::InitDaItemGrid(int lineNo) {
    const int language = DisplayLanguage();
    SetText(txt_incomespeed, strIncomeSpeed, language);
    SetText(txt_efficience, strEfficiency, language);
    SetText(txt_Acceptance, strAcceptance, language);
    if (Img_zuigao) Img_zuigao->sprite = ByLanguage(sprs_zuigao, language);
    if (Img_zuidi) Img_zuidi->sprite = ByLanguage(sprs_zuidi, language);
    if (txt_h_name) txt_h_name->text = ProductLineConfig::GetProductLineName(lineNo, language);
    if (PLDataMgr* lines = PLDataMgr::Instance) {
        // The profit is asked for 60 seconds, to match the per-minute suffix.
        if (txt_h_sy)
            txt_h_sy->text = BigData::FormatBigInteger(BigFromDouble(lines->GetOneLineProfitForAWhile(60.0f, lineNo)), true) +
                             ByLanguage(kPerMinute, language);
        if (txt_h_xl) txt_h_xl->text = FloatText(lines->GetProduceTimeOfLine(lineNo, false)) + ByLanguage(kSeconds, language);
        if (txt_h_num) txt_h_num->text = std::to_string(lines->GetNumOfLine(lineNo));
    }
    if (Img_pline && UIResMgr::Instance) Img_pline->sprite = UIResMgr::Instance->GetLineIcon(lineNo);
}

void DaItemGrid::MarkHighest(bool flag) {
    if (Img_zuigao) Img_zuigao->gameObject()->SetActive(flag);
}

void DaItemGrid::MarkLowest(bool flag) {
    if (Img_zuidi) Img_zuidi->gameObject()->SetActive(flag);
}
