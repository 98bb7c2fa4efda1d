// The prison centre's revenue page: income per hour, intake, and one row per built line with the
// most and the least profitable marked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BigData.h"
#include "core/EventCenter.h"
#include "core/FloatText.h"
#include "economy/ProductLineConfig.h"
#include "tests/ui/UiGame.h"
#include "ui/centre/DaCenter.h"

namespace {

class DaCenterTest : public UiGame {
protected:
    // Builds the lines after the last one built up to `last` (line 0 is the skip's), with money
    // enough for each.
    void BuildUpTo(int last) {
        gd().data.jailItem->jailConstructLv = 5;  // every line may be built
        for (int line = 1; line <= last; ++line) {
            if (pl().IsProductLineAlreadyBuild(line)) continue;
            gd().AddPlayerDollars(BigFromDouble(ProductLineConfig::lines()[static_cast<size_t>(line)].unlockCoin));
            ASSERT_TRUE(pl().BuildAProductLine(line)) << line;
        }
    }
    void Open() {
        ASSERT_NE(OpenCentreFrom("btn_yinshou"), nullptr);
        page = InCentre("da_tab")->GetComponent<DaCenter>();
        ASSERT_NE(page, nullptr);
    }
    int Rows() { return page->scrollContent->childCount(); }
    engine::GameObject* Row(int line) { return page->scrollContent->GetChild(line)->gameObject(); }
    std::string RowText(int line, const std::string& child) { return UiDriver::TextOf(UiDriver::Find(Row(line)->transform(), child)); }
    // The rows marked highest and lowest, in row order.
    std::vector<int> Marked(const char* mark) {
        std::vector<int> rows;
        for (int i = 0; i < Rows(); ++i)
            if (UiDriver::Find(Row(i)->transform(), mark)->activeSelf()) rows.push_back(i);
        return rows;
    }

    DaCenter* page = nullptr;
};

TEST_F(DaCenterTest, ARowPerBuiltLineWithTheMostAndTheLeastProfitableMarked) {
    BuildUpTo(2);
    Open();
    EXPECT_EQ(TextIn("da_tab/txt_ins"), "This is the revenue data of the prison");
    EXPECT_EQ(TextIn("da_tab/txt_incomeSpeed"), "Income Generate Speed:");
    EXPECT_EQ(TextIn("da_tab/txt_sysudu"),
              BigData::FormatBigInteger(BigFromDouble(pl().GetAllLinesProfitForAWhile(3600.0f, true)), true) + "$/h");
    EXPECT_EQ(TextIn("da_tab/txt_qfsudu"), "6 person/min");
    ASSERT_EQ(Rows(), 3);
    for (int line = 0; line < 3; ++line) {
        SCOPED_TRACE(line);
        EXPECT_EQ(RowText(line, "txt_h_name"), ProductLineConfig::GetProductLineName(line, 0));
        EXPECT_EQ(RowText(line, "txt_h_sy"),
                  BigData::FormatBigInteger(BigFromDouble(pl().GetOneLineProfitForAWhile(60.0f, line)), true) + "/m");
        EXPECT_EQ(RowText(line, "txt_h_xl"), FloatText(pl().GetProduceTimeOfLine(line, false)) + "s");
        EXPECT_EQ(RowText(line, "txt_h_num"), "1");
        EXPECT_EQ(RowText(line, "txt_efficience"), "Production Efficiency:");
    }
    const int most = pl().GetProfitMaxLineNo();
    const int least = pl().GetProfitMinLineNo();
    ASSERT_NE(most, least);
    EXPECT_EQ(Marked("Img_zuigao"), std::vector<int>{most});
    EXPECT_EQ(Marked("Img_zuidi"), std::vector<int>{least});

    // A line built while the page is open gets its row at once.
    BuildUpTo(3);
    ASSERT_EQ(Rows(), 4);
    EXPECT_EQ(RowText(3, "txt_h_name"), ProductLineConfig::GetProductLineName(3, 0));
    EXPECT_EQ(Marked("Img_zuigao"), std::vector<int>{pl().GetProfitMaxLineNo()});
    EXPECT_EQ(Marked("Img_zuidi"), std::vector<int>{pl().GetProfitMinLineNo()});

    // The income follows the economy's income per minute, as a whole number times 60.
    EventCenter::Broadcast<double>(EventDefine::PlayerDollarsPerMinChange, 25.9);
    EXPECT_EQ(TextIn("da_tab/txt_sysudu"), "1.5K$/h");
    gd().AddPlayerDollars(BigFromDouble(gd().GetJailUpgradeCost()));
    gd().UpgradeJailLv();
    EXPECT_EQ(TextIn("da_tab/txt_qfsudu"), std::to_string(gd().GetPrisonerComeInSpeed(true)) + " person/min");
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

TEST_F(DaCenterTest, OneLineIsBothTheMostAndTheLeastProfitable) {
    Open();
    ASSERT_EQ(Rows(), 1);
    // It opens with only the highest mark; a later change naming that line shows both.
    EXPECT_EQ(Marked("Img_zuigao"), std::vector<int>{0});
    EXPECT_TRUE(Marked("Img_zuidi").empty());
    EventCenter::Broadcast<int>(EventDefine::PLMaxProfitLineChange, 0);
    EXPECT_EQ(Marked("Img_zuigao"), std::vector<int>{0});
    EXPECT_EQ(Marked("Img_zuidi"), std::vector<int>{0});
    // A negative line changes nothing.
    EventCenter::Broadcast<int>(EventDefine::PLMinProfitLineChange, -1);
    EXPECT_EQ(Marked("Img_zuidi"), std::vector<int>{0});
}

TEST(DaCenterFresh, WithNoLineBuiltThePageShowsNoRowsAndNoMarks) {
    Harness h;
    h.LoadScene("Game");  // a new player in the tutorial: fresh line data
    h.Step();
    engine::GameObject* centre = UIManager::Instance->ShowPanelSync("JailCenter", E_UI_Layer::Mid);
    ASSERT_NE(centre, nullptr);
    centre->GetComponent<JailCenter>()->OnShowMe(2);
    h.Step();
    DaCenter* page = centre->GetComponentInChildren<DaCenter>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->scrollContent->childCount(), 0);
    EXPECT_EQ(page->maxProfitLineNo, -1);
    EXPECT_EQ(page->minProfitLineNo, -1);
}

}  // namespace
