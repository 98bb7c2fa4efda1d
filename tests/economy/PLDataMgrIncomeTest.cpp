/*
 * Pins down the income figures of the product lines: per minute, per cycle and over a span of
 * time, along with which line earns the most and the least. Small helpers broadcast the same
 * events the manager listens to, and the tests then compare getters, wallet and announcements with
 * hand-calculated values. Most comparisons are exact, so a change in the order of the arithmetic
 * or in its float and double steps can fail them even when the result looks the same.
 */
#include <gtest/gtest.h>

#include "core/EventCenter.h"
#include "tests/economy/PLDataMgrTestFixture.h"

namespace {

using PLDataMgrIncomeTest = PLDataMgrFixture;

// Adds `times` levels to the current one, and the line must already be built or the broadcasts are
// ignored.
void LevelUp(int line, int times) {
    for (int i = 0; i < times; ++i) EventCenter::Broadcast<int, int>(EventDefine::PLLineLvUp, line, 0);
}
void TimeUp(int line, int times) {
    for (int i = 0; i < times; ++i) EventCenter::Broadcast<int, int>(EventDefine::PLTimeLvUp, line, 0);
}
// Counts additional units: a new line has one, so 2 gives three. Additions beyond what the level
// allows have no effect.
void AddUnits(int line, int times) {
    for (int i = 0; i < times; ++i) EventCenter::Broadcast<int>(EventDefine::PLNumAdd, line);
}
// Unlike the helpers above, this sets the given level directly. Effect 0 raises the reward and
// effect 1 cuts the cycle time.
void Effect(int line, int effect, int lv) {
    EventCenter::Broadcast<int, int, int>(EventDefine::PLPermanentEffect, line, effect, lv);
}
void CycleDone(int line) { EventCenter::Broadcast<int>(EventDefine::PLPrisonWorkingDoneOnce, line); }

TEST_F(PLDataMgrIncomeTest, NewPlayerStartsWithAFreshRecordAndSavesNothing) {
    StartGame(false);
    const PLData& d = pl().GetPLData();
    EXPECT_TRUE(d.m_productLineDic.empty());
    ASSERT_EQ(d.m_parmanentDic.size(), 11u);
    int key = 0;
    for (const auto& [k, e] : d.m_parmanentDic) {
        // The keys must come in numeric order. A map sorted as text would put "10" straight after
        // "1" and fail here.
        EXPECT_EQ(k, std::to_string(key++));
        EXPECT_EQ(e.PermanentEffectLv_1(), -1);
        EXPECT_EQ(e.PermanentEffectLv_2(), -1);
    }
    EXPECT_EQ(d.profitMaxLineNo, -1);
    EXPECT_EQ(d.profitMinLineNo, -1);
    EXPECT_EQ(d.profitMaxPerMin, 0.0);
    EXPECT_EQ(d.profitMinPerMin, 0.0);
    EXPECT_EQ(d.profitInterval, 2.0);
    // Having no lines gives a null pointer, not an empty list, so callers must check before
    // dereferencing.
    EXPECT_EQ(pl().GetLinesAlreadyBuild(), nullptr);
    EXPECT_EQ(pl().GetAllLinesProfitForAWhile(60, true), 0.0);
    // The values for an unbuilt line differ by getter: the level is -1, but the time level and the
    // units are 0. Effect 0 reads as 0 although its record holds -1, and -1 is returned for the
    // unknown effect index 2.
    EXPECT_EQ(pl().GetLvOfLine(0), -1);
    EXPECT_EQ(pl().GetTimeLvOfLine(0), 0);
    EXPECT_EQ(pl().GetNumOfLine(0), 0);
    EXPECT_EQ(pl().GetLvOfEffect(0, 0), 0);
    EXPECT_EQ(pl().GetLvOfEffect(0, 2), -1);
    EXPECT_EQ(pl().GetRewardPerMinOfLine(0), 0.0);
    EXPECT_EQ(pl().GetProduceTimeOfLine(0, true), 0.0f);
    EXPECT_EQ(pl().GetProductLineItem(0), nullptr);

    // Losing focus is normally a moment to save, but here it must leave no file behind.
    h.Focus(false);
    EXPECT_FALSE(std::filesystem::exists(SavePath("pldata.json")));
}

// A new line 0 earns 60 a minute and pays 12 a cycle (24 with double revenue).
TEST_F(PLDataMgrIncomeTest, NewLineZeroEarnsSixtyAMinuteAndTwelveACycle) {
    StartGame();
    ASSERT_TRUE(pl().BuildAProductLine(0));
    // The first line is both the highest and the lowest earner, so both are announced, and the
    // total follows once they are settled.
    EXPECT_EQ(ev.order, (std::vector<std::string>{"build 0", "max 0", "min 0", "perMin"}));
    ASSERT_FALSE(ev.perMin.empty());
    EXPECT_EQ(ev.perMin.back(), 60.0);
    EXPECT_EQ(pl().GetRewardPerMinOfLine(0), 60.0);
    EXPECT_EQ(pl().GetProduceTimeOfLine(0, true), 12.0f);
    EXPECT_EQ(pl().GetPLRevenuePerRoundString(0), "12");

    const BigInteger before = Wallet();
    // 60 a minute over a 12 s cycle is 60 * 12 / 60 = 12.
    CycleDone(0);
    EXPECT_EQ(Wallet(), before + 12);

    BuyDoubleRevenue();
    EXPECT_EQ(ev.perMin.back(), 120.0);
    CycleDone(0);
    EXPECT_EQ(Wallet(), before + 12 + 24);
    EXPECT_EQ(pl().GetPLRevenuePerRoundString(0), "24");
}

// Income per minute of one line, with every factor; single-precision steps stay single.
struct IncomeCase {
    const char* what;
    int line;
    // These are numbers of upgrades to apply, not final values, except `rewardLv`, which is the
    // level itself, with -1 for no reward effect.
    int levels, timeLevels, units, rewardLv;
    bool cutTime;
    double expected;
    friend void PrintTo(const IncomeCase& c, std::ostream* os) { *os << c.what; }
};

class PLDataMgrIncomeCaseTest : public PLDataMgrFixture, public ::testing::WithParamInterface<IncomeCase> {};

TEST_P(PLDataMgrIncomeCaseTest, IncomePerMinuteOfALine) {
    const IncomeCase& c = GetParam();
    SCOPED_TRACE(c.what);
    StartGame();
    BuildUpTo(c.line);
    LevelUp(c.line, c.levels);
    TimeUp(c.line, c.timeLevels);
    AddUnits(c.line, c.units);
    if (c.rewardLv >= 0) Effect(c.line, 0, c.rewardLv);
    if (c.cutTime) Effect(c.line, 1, 0);
    EXPECT_EQ(pl().GetRewardPerMinOfLine(c.line), c.expected);
    // The income stored on the item must match the computed one after the last upgrade, whichever
    // kind it was.
    EXPECT_EQ(pl().GetProductLineItem(c.line)->DollarPerMin(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PLDataMgrIncomeCaseTest,
    ::testing::Values(
        IncomeCase{"line 0 new", 0, 0, 0, 0, -1, false, 60.0},
        IncomeCase{"line 0 at displayed level 100: milestones 2*3*4*5", 0, 99, 0, 0, -1, false, 654.0 * 120.0},
        IncomeCase{"line 0 time level 1", 0, 0, 1, 0, -1, false, 60.0 * 12.0 / static_cast<double>(11.4f)},
        IncomeCase{"line 0 with the cut time", 0, 0, 0, 0, -1, true, 120.0},
        IncomeCase{"line 0 reward level 9", 0, 0, 0, 0, 9, false, 60.0 * static_cast<double>(1.2f)},
        IncomeCase{"line 0 with 3 units", 0, 0, 0, 2, -1, false, 180.0},
        IncomeCase{"line 1 new", 1, 0, 0, 0, -1, false, 36.0},
        IncomeCase{"line 2 (special) new", 2, 0, 0, 0, -1, false, 97.0},
        IncomeCase{"line 2 time level 10: sums in single precision", 2, 0, 10, 0, -1, false,
                   97.0 * 50.0 / static_cast<double>(30.3f + 10.0f)},
        IncomeCase{"line 2 with the cut time", 2, 0, 0, 0, -1, true, 97.0 * 50.0 / 30.0},
        IncomeCase{"line 2 with 3 units", 2, 0, 0, 2, -1, false, 291.0}),
    CaseName<IncomeCase>);

// A special line pays all its places at once per shared cycle; the bubble shows one place.
TEST_F(PLDataMgrIncomeTest, SpecialLinePaysEveryPlacePerCycle) {
    StartGame();
    BuildUpTo(2);
    AddUnits(2, 2);
    ASSERT_EQ(pl().GetNumOfLine(2), 3);
    // This is the work time alone; the 10 s rest is not part of it.
    EXPECT_EQ(pl().GetProduceTimeOfLine(2, true), 40.0f);
    // 291 a minute over 40 s in single precision: 194.0000058 a place.
    const double perPlace = 291.0 * static_cast<double>(40.0f / 60.0f);
    EXPECT_EQ(pl().GetPLRevenuePerRound(2), perPlace);
    EXPECT_EQ(pl().GetPLRevenuePerRoundString(2), "194");
    const BigInteger before = Wallet();
    CycleDone(2);
    // Three places at 194.0000058 make 582.0000174, and the wallet receives the whole part.
    EXPECT_EQ(Wallet(), before + 582);
}

TEST_F(PLDataMgrIncomeTest, CyclePayDropsTheFractionAndUnbuiltLinesPayNothing) {
    StartGame();
    ASSERT_TRUE(pl().BuildAProductLine(0));
    LevelUp(0, 1);  // 66 a minute: 13.2 a cycle
    BigInteger before = Wallet();
    CycleDone(0);
    EXPECT_EQ(Wallet(), before + 13);

    ev.Clear();
    before = Wallet();
    CycleDone(1);
    CycleDone(11);  // the test line has no record
    EXPECT_EQ(Wallet(), before);
    EXPECT_EQ(ev.wallet.size(), 2u);  // the wallet still announces its total
}

TEST_F(PLDataMgrIncomeTest, IncomeOfAllLinesOverATime) {
    StartGame();
    BuildUpTo(2);  // 60 + 36 + 97
    EXPECT_EQ(pl().GetAllLinesProfitForAWhile(60, true), 193.0);
    // 193 a minute for 90 s is 193 * 1.5. The flag decides whether double revenue counts, whereas
    // the one-line getter takes no flag and includes it.
    EXPECT_EQ(pl().GetAllLinesProfitForAWhile(90, false), 289.5);
    EXPECT_EQ(pl().GetOneLineProfitForAWhile(30, 1), 18.0);
    BuyDoubleRevenue();
    EXPECT_EQ(pl().GetAllLinesProfitForAWhile(60, true), 386.0);
    EXPECT_EQ(pl().GetAllLinesProfitForAWhile(60, false), 193.0);
    EXPECT_EQ(pl().GetOneLineProfitForAWhile(30, 1), 36.0);
    EXPECT_EQ(pl().GetOneLineProfitForAWhile(30, 3), 0.0);
    EXPECT_EQ(*pl().GetLinesAlreadyBuild(), (std::vector<int>{0, 1, 2}));
}

TEST_F(PLDataMgrIncomeTest, HighestAndLowestLineFollowTheLevels) {
    StartGame();
    ASSERT_TRUE(pl().BuildAProductLine(0));  // 60
    Give("10000");
    ev.Clear();
    ASSERT_TRUE(pl().BuildAProductLine(1));  // 36: the new lowest
    EXPECT_EQ(ev.maxLine, std::vector<int>{});
    EXPECT_EQ(ev.minLine, std::vector<int>{1});
    EXPECT_EQ(pl().GetProfitMaxLineNo(), 0);
    EXPECT_EQ(pl().GetProfitMinLineNo(), 1);

    LevelUp(1, 1);  // 72: line 1 is now highest and line 0 lowest
    EXPECT_EQ(pl().GetProfitMaxLineNo(), 1);
    EXPECT_EQ(pl().GetProfitMinLineNo(), 0);
    EXPECT_EQ(pl().GetPLData().profitMaxPerMin, 72.0);
    EXPECT_EQ(pl().GetPLData().profitMinPerMin, 60.0);

    LevelUp(0, 2);  // 72: a tie changes nothing
    EXPECT_EQ(pl().GetProfitMaxLineNo(), 1);
    EXPECT_EQ(pl().GetProfitMinLineNo(), 0);

    ev.Clear();
    LevelUp(0, 1);  // 78: above line 1
    EXPECT_EQ(ev.order, (std::vector<std::string>{"min 1", "max 0", "perMin"}));
    EXPECT_EQ(pl().GetProfitMaxLineNo(), 0);
    EXPECT_EQ(pl().GetProfitMinLineNo(), 1);
    EXPECT_EQ(pl().GetPLData().profitMaxPerMin, 78.0);
    EXPECT_EQ(pl().GetPLData().profitMinPerMin, 72.0);
}

}  // namespace
