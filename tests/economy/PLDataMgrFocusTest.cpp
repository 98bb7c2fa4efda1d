#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "tests/economy/PLDataMgrTestFixture.h"
#include "engine/ui/Text.h"
#include "ui/panels/AdtPanel.h"
#include "ui/MainPanel.h"

namespace {

using PLDataMgrFocusTest = PLDataMgrFixture;

WecPanel* OpenWecPanel() { return PLDataMgr::Instance->wecPanel.get(); }

// The double-revenue panel, opened as the heads-up display opens it.
AdtPanel* OpenAdtPanel() {
    engine::GameObject* panel = UIManager::Instance->ShowPanelSync("Adsx2Panel", E_UI_Layer::Mid);
    return panel ? panel->GetComponent<AdtPanel>() : nullptr;
}
std::string LeftTimeOf(AdtPanel* adt) { return adt->txt_leftTime->text; }

// Line 0 alone earns 60 a minute: one a second.
struct AwayCase {
    const char* what;
    int64_t seconds;
    int64_t silent;   // paid at once
    double offered;   // in the welcome-back panel; 0 none
    friend void PrintTo(const AwayCase& c, std::ostream* os) { *os << c.what; }
};

class PLDataMgrAwayTest : public PLDataMgrFixture, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(PLDataMgrAwayTest, TimeAwayIsPaidOrOffered) {
    const AwayCase& c = GetParam();
    StartGame();
    ASSERT_TRUE(pl().BuildAProductLine(0));
    const BigInteger before = Wallet();
    ev.Clear();
    h.Away(static_cast<double>(c.seconds));
    EXPECT_EQ(Wallet(), before + c.silent);
    // The income per minute under the carried-over multiplier is announced before any credit.
    const std::vector<std::string> told =
        c.silent > 0 ? std::vector<std::string>{"perMin", "wallet"} : std::vector<std::string>{"perMin"};
    EXPECT_EQ(ev.order, told);
    if (c.offered == 0) {
        EXPECT_EQ(OpenWecPanel(), nullptr);
    } else {
        ASSERT_NE(OpenWecPanel(), nullptr);
        EXPECT_EQ(OpenWecPanel()->profit, c.offered);
    }
}

INSTANTIATE_TEST_SUITE_P(Thresholds, PLDataMgrAwayTest,
                         ::testing::Values(AwayCase{"1 s", 1, 1, 0}, AwayCase{"90 s", 90, 90, 0},
                                           AwayCase{"119 s", 119, 119, 0}, AwayCase{"120 s", 120, 0, 120},
                                           AwayCase{"2 h", 7200, 0, 7200}, AwayCase{"3 h", 3 * 3600, 0, 7200}),
                         CaseName<AwayCase>);

TEST_F(PLDataMgrFocusTest, ASecondAbsenceAddsToTheOpenPanel) {
    StartGame();
    ASSERT_TRUE(pl().BuildAProductLine(0));
    h.Away(3 * 3600);
    WecPanel* panel = OpenWecPanel();
    ASSERT_NE(panel, nullptr);
    h.Away(3 * 3600);
    EXPECT_EQ(OpenWecPanel(), panel);
    EXPECT_EQ(panel->profit, 14400.0);

    const engine::Ref<WecPanel> taken(panel);
    panel->OnCloseButtonClicked();  // the player takes it
    h.Step();
    EXPECT_FALSE(taken);
    EXPECT_EQ(OpenWecPanel(), nullptr);
    h.Away(200);
    ASSERT_NE(OpenWecPanel(), nullptr);  // a new panel (the old one's memory may be reused)
    EXPECT_EQ(OpenWecPanel()->profit, 200.0);
}

TEST_F(PLDataMgrFocusTest, NoOfflineIncomeBeforeTheTutorialEnds) {
    StartGame(false);
    ASSERT_TRUE(pl().BuildAProductLine(0));
    const BigInteger before = Wallet();
    h.Away(90);
    h.Away(600);
    EXPECT_EQ(Wallet(), before);
    EXPECT_EQ(OpenWecPanel(), nullptr);
    EXPECT_FALSE(engine::Settings::HasKey("lastFocusTime"));
}

TEST_F(PLDataMgrFocusTest, NoOfflineIncomeWithoutALine) {
    StartGame();
    const BigInteger before = Wallet();
    h.Away(90);
    h.Away(600);
    EXPECT_EQ(Wallet(), before);
    EXPECT_EQ(OpenWecPanel(), nullptr);
}

// The engine reports no focus gain at launch: the start step alone credits the time away.
TEST_F(PLDataMgrFocusTest, ALaunchCreditsTheTimeAwayOnce) {
    StartGame();
    ASSERT_TRUE(pl().BuildAProductLine(0));
    h.Focus(false);  // saves both records and the time
    const BigInteger saved = Wallet();
    h.AdvanceClock(90);
    Relaunch();
    EXPECT_EQ(Wallet(), saved + 90);
    h.Step(30);
    EXPECT_EQ(Wallet(), saved + 90);

    h.Focus(false);
    const BigInteger second = Wallet();
    h.AdvanceClock(600);
    Relaunch();
    EXPECT_EQ(Wallet(), second);
    ASSERT_NE(OpenWecPanel(), nullptr);
    EXPECT_EQ(OpenWecPanel()->profit, 600.0);
}

struct CarryCase {
    const char* what;
    double away;
    float left;
    int multiply;
    double offered;  // the time away, doubled while double revenue lasts
    friend void PrintTo(const CarryCase& c, std::ostream* os) { *os << c.what; }
};

class PLDataMgrCarryTest : public PLDataMgrFixture, public ::testing::WithParamInterface<CarryCase> {};

TEST_P(PLDataMgrCarryTest, DoubleRevenueIsCarriedOverTheTimeAway) {
    const CarryCase& c = GetParam();
    StartGame();
    ASSERT_TRUE(pl().BuildAProductLine(0));
    BuyDoubleRevenue();
    ev.Clear();
    h.Away(c.away);
    EXPECT_EQ(pl().leftAdtTime, c.left);
    EXPECT_EQ(pl().AdtMutiply, c.multiply);
    ASSERT_FALSE(ev.perMin.empty());
    EXPECT_EQ(ev.perMin.front(), 60.0 * c.multiply);
    ASSERT_NE(OpenWecPanel(), nullptr);
    EXPECT_EQ(OpenWecPanel()->profit, c.offered);
}

INSTANTIATE_TEST_SUITE_P(Away, PLDataMgrCarryTest,
                         ::testing::Values(CarryCase{"1000 s of 3600", 1000, 2600.0f, 2, 2000},
                                           CarryCase{"4000 s of 3600", 4000, 0.0f, 1, 4000},
                                           CarryCase{"3600 s of 3600", 3600, 0.0f, 1, 3600}),
                         CaseName<CarryCase>);

TEST_F(PLDataMgrFocusTest, DoubleRevenueSurvivesARelaunch) {
    StartGame();
    ASSERT_TRUE(pl().BuildAProductLine(0));
    BuyDoubleRevenue(2);
    h.Focus(false);
    EXPECT_EQ(engine::Settings::GetInt("leftAdtTime"), 7200);
    h.AdvanceClock(100);
    Relaunch();
    EXPECT_EQ(pl().leftAdtTime, 7100.0f);
    EXPECT_EQ(pl().AdtMutiply, 2);
    EXPECT_EQ(pl().GetAllLinesProfitForAWhile(60, true), 120.0);
}

TEST_F(PLDataMgrFocusTest, CountdownMovesInHalfSecondStepsAndShowsTheTimeLeft) {
    StartGame();
    ASSERT_TRUE(pl().BuildAProductLine(0));
    AdtPanel* adt = OpenAdtPanel();
    ASSERT_NE(adt, nullptr);
    ev.Clear();
    BuyDoubleRevenue(3);
    EXPECT_EQ(pl().leftAdtTime, 10800.0f);
    EXPECT_EQ(pl().AdtMutiply, 2);
    EXPECT_EQ(ev.perMin, (std::vector<double>{120.0, 120.0, 120.0}));

    float last = pl().leftAdtTime;
    int moves = 0;
    for (int frame = 0; frame < 90; ++frame) {
        h.Step();
        const float now = pl().leftAdtTime;
        if (now != last) {
            EXPECT_GE(last - now, 0.5f) << "frame " << frame;
            ++moves;
        }
        last = now;
    }
    EXPECT_EQ(moves, 6);  // three seconds of 1/30 s frames, in steps of 15 frames
    EXPECT_NEAR(pl().leftAdtTime, 10797.0f, 0.01f);
    EXPECT_EQ(MainPanel::Instance->txt_adt_count->text, "02:59:57");
    EXPECT_TRUE(MainPanel::Instance->txt_adt_count->gameObject()->activeSelf());
    EXPECT_EQ(LeftTimeOf(adt), "02:59:57");
}

TEST_F(PLDataMgrFocusTest, DoubleRevenueEndsWhenItsTimeIsUp) {
    StartGame();
    ASSERT_TRUE(pl().BuildAProductLine(0));
    BuyDoubleRevenue();
    pl().leftAdtTime = 1.0f;
    ev.Clear();
    h.StepSeconds(1.2);
    EXPECT_EQ(pl().leftAdtTime, 0.0f);
    EXPECT_EQ(pl().AdtMutiply, 1);
    EXPECT_EQ(ev.perMin, std::vector<double>{60.0});
    h.Step();
    EXPECT_FALSE(MainPanel::Instance->txt_adt_count->gameObject()->activeSelf());
    const BigInteger before = Wallet();
    EventCenter::Broadcast<int>(EventDefine::PLPrisonWorkingDoneOnce, 0);
    EXPECT_EQ(Wallet(), before + 12);
}

// Double revenue belongs to the calendar day it was bought on (local time).
struct DayCase {
    const char* what;
    int utcOffsetHours;
    double later;
    bool ends;
    friend void PrintTo(const DayCase& c, std::ostream* os) { *os << c.what; }
};

class PLDataMgrDayTest : public PLDataMgrFixture, public ::testing::WithParamInterface<DayCase> {};

TEST_P(PLDataMgrDayTest, DoubleRevenueEndsWithTheDay) {
    const DayCase& c = GetParam();
    SCOPED_TRACE(c.what);
    engine::Clock::SetUtcOffsetSeconds(c.utcOffsetHours * 3600);
    StartGame();
    ASSERT_TRUE(pl().BuildAProductLine(0));
    BuyDoubleRevenue(6);  // more than any of the waits below
    h.AdvanceClock(c.later);
    ev.Clear();
    h.Step();
    EXPECT_EQ(pl().AdtMutiply, c.ends ? 1 : 2);
    EXPECT_EQ(pl().leftAdtTime == 0.0f, c.ends);
    if (c.ends) {
        EXPECT_EQ(ev.perMin, std::vector<double>{60.0});
    }
}

// The clock starts at 2026-01-01 10:00 UTC.
INSTANTIATE_TEST_SUITE_P(
    Days, PLDataMgrDayTest,
    ::testing::Values(DayCase{"later the same day", 0, 13 * 3600, false},
                      DayCase{"the next day", 0, 86400, true},
                      DayCase{"the same day of the next month", 0, 31 * 86400, true},
                      DayCase{"the same date next year", 0, 365 * 86400, true},
                      DayCase{"past local midnight, same UTC date", 8, 7 * 3600, true},
                      DayCase{"before local midnight, next UTC date", -9, 14 * 3600 + 59 * 60, false}),
    CaseName<DayCase>);

TEST_F(PLDataMgrFocusTest, AUsedUpCarryOverClearsTheOpenPanel) {
    StartGame();
    ASSERT_TRUE(pl().BuildAProductLine(0));
    AdtPanel* adt = OpenAdtPanel();
    ASSERT_NE(adt, nullptr);
    BuyDoubleRevenue();
    h.Step(20);
    ASSERT_NE(LeftTimeOf(adt), "");
    h.Away(5000);
    EXPECT_EQ(LeftTimeOf(adt), "00:00");
}

// A wall clock set back (the stored focus time is in the future) is no time away at all: nothing
// is paid and the double revenue left does not grow.
TEST_F(PLDataMgrFocusTest, AClockSetBackIsNoTimeAway) {
    StartGame();
    ASSERT_TRUE(pl().BuildAProductLine(0));
    BuyDoubleRevenue();
    const BigInteger before = Wallet();
    h.Focus(false);
    h.AdvanceClock(-1000);
    h.Focus(true);
    EXPECT_EQ(pl().leftAdtTime, 3600.0f);
    EXPECT_EQ(pl().AdtMutiply, 2);
    EXPECT_EQ(Wallet(), before);
    EXPECT_EQ(OpenWecPanel(), nullptr);

    h.Focus(false);
    h.AdvanceClock(-500);
    Relaunch();
    EXPECT_EQ(pl().leftAdtTime, 3600.0f);
    EXPECT_EQ(OpenWecPanel(), nullptr);
}

// Stored times are outside input: one the game cannot have stored (before 1970, after the year
// 9999, at the ends of 64 bits, not a number) is read as absent, and logged.
struct StampCase {
    const char* what;
    const char* stamp;
    friend void PrintTo(const StampCase& c, std::ostream* os) { *os << c.what; }
};

class PLDataMgrStampTest : public PLDataMgrFixture, public ::testing::WithParamInterface<StampCase> {
protected:
    size_t ImpossibleLogged(const char* key) {
        return h.LogCount("\"" + std::string(key) + "\" = \"" + GetParam().stamp + "\" is not a possible time");
    }
};

TEST_P(PLDataMgrStampTest, AFocusTimeThatCannotBeIsReadAsAbsent) {
    StartGame();
    ASSERT_TRUE(pl().BuildAProductLine(0));
    BuyDoubleRevenue();
    h.Focus(false);
    const BigInteger saved = Wallet();
    engine::Settings::SetString("lastFocusTime", GetParam().stamp);
    h.AdvanceClock(90);
    Relaunch();
    // As on a first launch after the tutorial: no time away is known, so nothing is paid, and
    // the double revenue carried over does not outlast the unknown time away.
    EXPECT_EQ(Wallet(), saved);
    EXPECT_EQ(OpenWecPanel(), nullptr);
    EXPECT_EQ(pl().AdtMutiply, 1);
    EXPECT_EQ(pl().leftAdtTime, 0.0f);
    EXPECT_EQ(ImpossibleLogged("lastFocusTime"), 1u) << h.LogText();
}

TEST_P(PLDataMgrStampTest, AVideoTimeThatCannotBeIsReadAsAbsent) {
    StartGame();
    ASSERT_TRUE(pl().BuildAProductLine(0));
    BuyDoubleRevenue();
    h.Step();
    ASSERT_EQ(pl().AdtMutiply, 2);
    engine::Settings::SetString("lastAdtTime", GetParam().stamp);
    h.Step();
    // Absent reads as "0": bought on another day, so the double revenue ends.
    EXPECT_EQ(pl().AdtMutiply, 1);
    EXPECT_EQ(pl().leftAdtTime, 0.0f);
    EXPECT_EQ(ImpossibleLogged("lastAdtTime"), 1u) << h.LogText();
}

INSTANTIATE_TEST_SUITE_P(Stamps, PLDataMgrStampTest,
                         ::testing::Values(StampCase{"smallest 64 bit", "-9223372036854775808"},
                                           StampCase{"largest 64 bit", "9223372036854775807"},
                                           StampCase{"before 1970", "-1"},
                                           StampCase{"after 9999", "253402300800"},
                                           StampCase{"with an exponent", "17e8"},
                                           StampCase{"not a number", "abc"}),
                         CaseName<StampCase>);

}  // namespace
