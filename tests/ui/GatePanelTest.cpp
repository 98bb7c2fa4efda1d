// The check-point panel in the game scene: its header, one row per check point and the build
// row, raising and building check points for their table prices, the queue column, and the
// hand-over from the tutorial.
#include <gtest/gtest.h>

#include "core/BigData.h"
#include "core/EventCenter.h"
#include "core/FloatText.h"
#include "economy/GateConfig.h"
#include "engine/Analytics.h"
#include "engine/Settings.h"
#include "engine/ui/Button.h"
#include "simulation/stations/Gate.h"
#include "simulation/stations/GateMgr.h"
#include "tests/ui/PanelGame.h"
#include "ui/panels/GateItemGrid.h"

namespace {

// Drives the check-point panel through real presses and compares what it shows with the price and
// rate table, the saved record and the running prison. Each test prepares the wallet and the built
// check points first, then opens the panel, since the rows are created at opening. Rows are found
// by position: row i is check point i, and the row after the last built one, if there is one,
// offers the next build. Levels and table indexes count from 0 while the panel shows levels from
// 1. An upgrade takes effect within the press, but a build completes only after a short effect, so
// build tests let time pass before reading results.
const GateCellConfig& GateRow(int gate) { return GateConfig::gates()[static_cast<size_t>(gate)]; }
BigInteger Price(double p) { return BigFromDouble(p); }

class GatePanelTest : public PanelGame {
protected:
    // ShowGatePanel alone is not enough: the header and rows are filled in by the start steps, so
    // a frame has to run before a test reads or presses anything.
    engine::GameObject* Open() {
        ui().ShowGatePanel();
        h.Step();  // start steps: header and rows
        return Panel("GatePanel");
    }
    std::vector<engine::GameObject*> Rows() { return Children(In("GatePanel", "scroll/content")); }
    // The row is looked up afresh on each call, so Row(2) finds a row that a build has just added.
    // Past the end it gives null, which At would dereference, so tests that depend on a row being
    // there assert the row count first.
    engine::GameObject* Row(int i) {
        auto rows = Rows();
        return i < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(i)] : nullptr;
    }
    static engine::GameObject* At(engine::GameObject* row, const std::string& path) { return UiDriver::Find(row->transform(), path); }
    static std::string TextAt(engine::GameObject* row, const std::string& path) { return UiDriver::TextOf(At(row, path)); }
    // A missing object counts as not interactable, so a false result alone does not prove that a
    // disabled button is there. An object without a Button component would be dereferenced as
    // null.
    static bool Interactable(engine::GameObject* o) { return o && o->GetComponent<engine::Button>()->interactable; }
    // Builds check points in the record as the panel would, without it.
    void BuildGatesTo(int n) {
        while (gd().GetNumOfGates() < n) gd().BuildANewGate();
    }
};

TEST_F(GatePanelTest, OpensAtOnceWithTheHeaderABuiltRowAndTheBuildRow) {
    engine::GameObject* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->tag, "GatePanel");
    EXPECT_EQ(TextIn("GatePanel", "txt_title"), "Entry");
    EXPECT_EQ(TextIn("GatePanel", "txt_fee"), "Entry Fee");
    EXPECT_EQ(TextIn("GatePanel", "txt_prisoner"), "Prisoner");
    EXPECT_EQ(TextIn("GatePanel", "txt_qfsudu"), std::to_string(gd().GetPrisonerComeInSpeed(true)) + " person/min");

    // One check point is built at the start, so the list holds its row and the build row after it.
    // The assertion stops the test here, before Row(1) could return null.
    ASSERT_EQ(Rows().size(), 2u);
    engine::GameObject* built = Row(0);
    EXPECT_TRUE(Shown(At(built, "go_GateLv")));
    EXPECT_EQ(TextAt(built, "go_GateLv/txt_GateLv"), "1");
    EXPECT_EQ(TextAt(built, "go_sj/txt_qf_sudu"), FloatText(GateRow(0).prisonerRate[0]) + " person/min");
    // Upgrade prices are formatted with the second argument true and build prices without it. The
    // expected text has to make the same call as the row it is compared with.
    EXPECT_EQ(TextAt(built, "go_sj/btn_sj"), BigData::FormatBigInteger(Price(GateRow(0).upgradeGateCost[0]), true));
    EXPECT_EQ(TextAt(built, "go_slot_paidui/txt_paiduirenshu"), "0");
    EXPECT_EQ(TextAt(built, "go_sj/txt_sj_tip"), "Upgrade entry");
    EXPECT_FALSE(Shown(At(built, "go_jianzao")));

    engine::GameObject* next = Row(1);
    EXPECT_TRUE(Shown(At(next, "go_jianzao")));
    EXPECT_TRUE(Shown(At(next, "go_slot_jz")));
    EXPECT_FALSE(Shown(At(next, "go_sj")));
    EXPECT_FALSE(Shown(At(next, "go_slot_paidui")));
    EXPECT_EQ(TextAt(next, "go_jianzao/go_jz_Btn"), BigData::FormatBigInteger(Price(GateRow(1).buildCost)));
    EXPECT_EQ(TextAt(next, "go_jianzao/txt_jz_tip"), "Install an additional security lane");
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

TEST_F(GatePanelTest, TheChineseTextsComeFromTheLanguageAtOpening) {
    // The language is set before opening because the texts are picked then.
    ui().language = CHINESE;
    Open();
    EXPECT_EQ(TextIn("GatePanel", "txt_title"), "入口");
    EXPECT_EQ(TextIn("GatePanel", "txt_ins"), "当安检入口处的囚犯排起长队时，为防止囚犯发生暴乱，将会暂时停止输送囚犯！！");
    EXPECT_EQ(TextAt(Row(0), "go_slot_paidui/txt_queue"), "等待队伍");
    EXPECT_EQ(TextAt(Row(0), "go_sj/txt_qf_sudu"), FloatText(GateRow(0).prisonerRate[0]) + "人/分钟");
}

// The fee shown is 10 per built line, before the renovation factor.
TEST_F(GatePanelTest, TheEntryFeeCountsTheBuiltLinesAndNotTheRenovation) {
    struct Case {
        int lines;
        int renovation;
        const char* fee;
    };
    SetWallet(BigInteger("1000000000000"));
    for (const Case c : {Case{1, 0, "10$"}, Case{3, 0, "30$"}, Case{3, 3, "30$"}}) {
        for (int line = 1; line < c.lines; ++line) pl().BuildAProductLine(line);
        // The third case asks again for lines that already stand; the count must remain 3.
        ASSERT_EQ(pl().GetLinesAlreadyBuild()->size(), static_cast<size_t>(c.lines));
        gd().data.jailItem->jailConstructLv = c.renovation;
        engine::GameObject* panel = Open();
        EXPECT_EQ(TextIn("GatePanel", "txt_ruyufei"), c.fee) << c.lines << " lines, renovation " << c.renovation;
        // The panel is removed and a frame run, so the next case reads a newly opened panel and
        // not this one.
        engine::Destroy(panel);
        h.Step();
    }
}

TEST_F(GatePanelTest, RaisingACheckPointPaysItsPriceAndTheRowShowsTheNextLevel) {
    const BigInteger price = Price(GateRow(0).upgradeGateCost[0]);
    // The extra 7 makes the payment exact to check: anything but 7 left over means the wrong
    // amount was taken.
    SetWallet(price + 7);
    Open();
    engine::GameObject* row = Row(0);
    ASSERT_TRUE(Interactable(At(row, "go_sj/btn_sj")));
    ASSERT_TRUE(driver.Click(At(row, "go_sj/btn_sj")));

    EXPECT_EQ(Wallet(), 7);
    EXPECT_EQ(gd().GetLvOfGate(0), 1);
    EXPECT_EQ(TextAt(row, "go_GateLv/txt_GateLv"), "2");
    EXPECT_EQ(TextAt(row, "go_sj/txt_qf_sudu"), FloatText(GateRow(0).prisonerRate[1]) + " person/min");
    EXPECT_EQ(TextAt(row, "go_sj/btn_sj"), BigData::FormatBigInteger(Price(GateRow(0).upgradeGateCost[1]), true));
    // The check point in the prison works at its new rate.
    EXPECT_FLOAT_EQ(gd().GetGateTimeOfOnePrison(0), 60.0f / GateRow(0).prisonerRate[1]);
    // 7 no longer covers the next level.
    EXPECT_FALSE(Interactable(At(row, "go_sj/btn_sj")));
    driver.Click(At(row, "go_sj/btn_sj"));
    EXPECT_EQ(gd().GetLvOfGate(0), 1);
    EXPECT_EQ(Wallet(), 7);
}

// Price gives a whole BigInteger, so the threshold can be tested to the dollar. With a price P,
// the wallet goes P - 1, P, P - 1 and the button must go off, on, off while the panel stays open.
TEST_F(GatePanelTest, TheUpgradeButtonFollowsTheWalletAtThePriceWithoutItsFraction) {
    const double price = GateRow(0).upgradeGateCost[0];
    SetWallet(Price(price) - 1);
    Open();
    engine::GameObject* button = At(Row(0), "go_sj/btn_sj");
    EXPECT_FALSE(Interactable(button));
    gd().AddPlayerDollars(1);
    EXPECT_TRUE(Interactable(button));
    gd().AddPlayerDollars(-1);
    EXPECT_FALSE(Interactable(button));
}

TEST_F(GatePanelTest, AtTheTopLevelTheRowShowsTheCompleteMarkInsteadOfTheButton) {
    // Level 48 counts from 0 and is shown as 49. Raising it costs entry 48 of the table and leads
    // to level 49, shown as 50, which is the top.
    gd().data.gateDic->at("0").gateLv = 48;
    SetWallet(Price(GateRow(0).upgradeGateCost[48]));
    Open();
    engine::GameObject* row = Row(0);
    ASSERT_TRUE(driver.Click(At(row, "go_sj/btn_sj")));
    EXPECT_EQ(gd().GetLvOfGate(0), 49);
    EXPECT_EQ(TextAt(row, "go_GateLv/txt_GateLv"), "50");
    EXPECT_TRUE(Shown(At(row, "go_sj/go_sj_complete")));
    EXPECT_FALSE(Shown(At(row, "go_sj/btn_sj")));
    // Money coming in reads no price past the table.
    gd().AddPlayerDollars(BigInteger("1000000000000"));
    EXPECT_FALSE(Shown(At(row, "go_sj/btn_sj")));
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

TEST_F(GatePanelTest, BuildingPaysAndBuildsTogetherAfterTheEffectAndAddsTheNextBuildRow) {
    const BigInteger price = Price(GateRow(1).buildCost);
    SetWallet(price + 3);
    Open();
    engine::GameObject* button = At(Row(1), "go_jianzao/go_jz_Btn");
    ASSERT_TRUE(Interactable(button));
    ASSERT_TRUE(driver.Click(button));
    driver.Click(button);  // ignored while the build is under way
    // Right after the press nothing is paid or built yet; both happen together when the effect
    // ends, within the 0.34 seconds stepped below.
    EXPECT_EQ(Wallet(), price + 3);
    EXPECT_EQ(gd().GetNumOfGates(), 1);

    h.StepSeconds(0.34);
    EXPECT_EQ(Wallet(), 3);
    EXPECT_EQ(gd().GetNumOfGates(), 2);
    // One build has to reach three places: the saved record, the check points standing in the
    // prison, and the stored GateCount setting.
    EXPECT_EQ(GateMgr::Instance->GetGateCount(), 2);
    EXPECT_EQ(engine::Settings::GetInt("GateCount"), 2);
    ASSERT_EQ(Rows().size(), 3u);
    EXPECT_TRUE(Shown(At(Row(1), "go_sj")));
    EXPECT_EQ(TextAt(Row(1), "go_GateLv/txt_GateLv"), "1");
    EXPECT_FALSE(Shown(At(Row(1), "go_jianzao")));
    EXPECT_TRUE(Shown(At(Row(2), "go_jianzao")));
    EXPECT_EQ(TextAt(Row(2), "go_jianzao/go_jz_Btn"), BigData::FormatBigInteger(Price(GateRow(2).buildCost)));

    // A second build started by the extra press would have finished by now, so the wait shows that
    // the press was dropped and not merely delayed.
    h.StepSeconds(1);
    EXPECT_EQ(gd().GetNumOfGates(), 2);  // one press, one build
    EXPECT_EQ(Wallet(), 3);
}

TEST_F(GatePanelTest, WithSixCheckPointsNoBuildRowIsOfferedAndTheSixthBuildAddsNone) {
    // Five built check points take rows 0 to 4, which leaves row 5 as the build row for the sixth
    // and last.
    BuildGatesTo(5);
    SetWallet(Price(GateRow(5).buildCost));
    Open();
    ASSERT_EQ(Rows().size(), 6u);
    ASSERT_TRUE(driver.Click(At(Row(5), "go_jianzao/go_jz_Btn")));
    h.StepSeconds(0.34);
    EXPECT_EQ(gd().GetNumOfGates(), 6);
    ASSERT_EQ(Rows().size(), 6u);
    EXPECT_TRUE(Shown(At(Row(5), "go_sj")));

    // Opening again checks the other way rows come about: the first part tested the list updated
    // in place by a build, this one the list created from a record of six.
    engine::Destroy(Panel("GatePanel"));
    h.Step();
    Open();
    EXPECT_EQ(Rows().size(), 6u);
}

// Closing within the build's effect used to leave the price paid and nothing built.
TEST_F(GatePanelTest, ClosingDuringTheBuildEffectNeitherPaysNorBuilds) {
    const BigInteger price = Price(GateRow(1).buildCost);
    SetWallet(price);
    Open();
    ASSERT_TRUE(driver.Click(At(Row(1), "go_jianzao/go_jz_Btn")));
    // No time is stepped between the two presses, so the panel closes while the build is still
    // pending. The full second afterwards is well past the effect, when a surviving build would
    // have paid.
    ASSERT_TRUE(driver.Click(In("GatePanel", "btn_close")));
    h.StepSeconds(1);
    EXPECT_EQ(Panel("GatePanel"), nullptr);
    EXPECT_EQ(Wallet(), price);
    EXPECT_EQ(gd().GetNumOfGates(), 1);
    EXPECT_EQ(GateMgr::Instance->GetGateCount(), 1);
}

// The payment waits for the build: money spent elsewhere meanwhile is not taken twice.
TEST_F(GatePanelTest, AWalletSpentDuringTheBuildEffectBuildsNothing) {
    const BigInteger price = Price(GateRow(1).buildCost);
    SetWallet(price);
    Open();
    ASSERT_TRUE(driver.Click(At(Row(1), "go_jianzao/go_jz_Btn")));
    // One dollar less is enough to refuse the build, because the wallet is compared with the price
    // again when the effect ends.
    gd().AddPlayerDollars(-1);
    h.StepSeconds(0.34);
    EXPECT_EQ(Wallet(), price - 1);
    EXPECT_EQ(gd().GetNumOfGates(), 1);
    EXPECT_FALSE(Interactable(At(Row(1), "go_jianzao/go_jz_Btn")));
    gd().AddPlayerDollars(1);
    ASSERT_TRUE(driver.Click(At(Row(1), "go_jianzao/go_jz_Btn")));  // pressable again
    h.StepSeconds(0.34);
    EXPECT_EQ(gd().GetNumOfGates(), 2);
    EXPECT_EQ(Wallet(), 0);
}

TEST_F(GatePanelTest, EachRowShowsTheQueueOfItsOwnCheckPoint) {
    BuildGatesTo(2);
    Open();
    struct Case {
        int gate, count;
        const char* row0;
        const char* row1;
    };
    // The counts carry over from case to case, so each one also checks that the other row keeps
    // its number. Check point 5 is not built, and its report of 9 must change neither row.
    for (const Case c : {Case{0, 4, "4", "0"}, Case{1, 7, "4", "7"}, Case{0, 0, "0", "7"}, Case{5, 9, "0", "7"}}) {
        EventCenter::Broadcast<int, int>(EventDefine::GateWaitPrisonerCountChange, c.gate, c.count);
        EXPECT_EQ(TextAt(Row(0), "go_slot_paidui/txt_paiduirenshu"), c.row0) << c.gate << " " << c.count;
        EXPECT_EQ(TextAt(Row(1), "go_slot_paidui/txt_paiduirenshu"), c.row1) << c.gate << " " << c.count;
    }
}

TEST_F(GatePanelTest, HandsTheTutorialFromItsFifthStepToTheSixth) {
    RegisterProbe("UI/Guide/GuidePanel6");
    engine::Ref<engine::GameObject> step5 = GuideStepStandIn("GuidePanel5");
    Open();  // its start step, at the end of which the step is gone
    EXPECT_EQ(engine::Analytics::Count("rq6m4y"), 1u);
    EXPECT_FALSE(step5);
    EXPECT_EQ(PanelsOn("System"), std::vector<std::string>({"UI/Guide/GuidePanel6"}));

    // Without the step, a later opening hands nothing over.
    engine::Destroy(Panel("GatePanel"));
    h.Step();
    Open();
    EXPECT_EQ(engine::Analytics::Count("rq6m4y"), 1u);
}

class GatePanelInTheTutorialTest : public GatePanelTest {
protected:
    // Set in the constructor because gtest runs it before SetUp, so the value is in place when the
    // game is prepared.
    GatePanelInTheTutorialTest() { skipTutorial = false; }
};

TEST_F(GatePanelInTheTutorialTest, WithNoLineBuiltTheFeeReadsTen) {
    // Before any line is built the list is null, not empty. The fee must cope with that and reads
    // 10$, the same as for one line.
    ASSERT_EQ(pl().GetLinesAlreadyBuild(), nullptr);
    Open();
    EXPECT_EQ(TextIn("GatePanel", "txt_ruyufei"), "10$");
}

}  // namespace

// The live prison: the queue column reads what the check points report.
class GatePanelLiveTest : public GatePanelTest {
protected:
    GatePanelLiveTest() { holdCars = false; }
};

TEST_F(GatePanelLiveTest, TheQueueColumnFollowsThePrisonersWaitingAtTheCheckPoint) {
    Open();
    engine::GameObject* queue = At(Row(0), "go_slot_paidui/txt_paiduirenshu");
    // The highest queue seen is kept because the comparison in the loop would also hold if nobody
    // ever queued and both sides stayed 0. The final check requires that at least one prisoner
    // waited during the 240 seconds.
    int most = 0;
    for (int second = 0; second < 240; ++second) {
        h.StepSeconds(1);
        const int waiting = GateMgr::Instance->GetWaitPrisonerCountByGateNum(0);
        most = std::max(most, waiting);
        ASSERT_EQ(UiDriver::TextOf(queue), std::to_string(waiting)) << "after " << second + 1 << " s";
    }
    EXPECT_GT(most, 0);
}
