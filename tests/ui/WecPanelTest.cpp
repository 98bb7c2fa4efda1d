// The welcome-back panel in the real game: a return after three hours offers two hours of
// income; closing pays it, a completed video pays it twice, an unfinished one pays it as it is;
// an amount the app quit on is offered again at the next launch.
#include <gtest/gtest.h>

#include "core/BigData.h"
#include "engine/Analytics.h"
#include "engine/Settings.h"
#include "engine/Transform.h"
#include "tests/ui/RewardGame.h"
#include "ui/panels/WecPanel.h"

namespace uitest {
namespace {

const std::string kClose = "WecPanel/bg/btn_close";
const std::string kAds = "WecPanel/bg/img_ads";

class WecPanelTest : public RewardGame {
protected:
    void SetUp() override { Boot(); }
    // Three hours away: two hours of income, as the economy counts it.
    double ReturnAfterThreeHours() {
        const double offered = PLDataMgr::Instance->GetAllLinesProfitForAWhile(7200.0f, true);
        h.Away(3 * 3600);
        h.Step();
        return offered;
    }
    static WecPanel* Panel() {
        engine::GameObject* o = PanelNamed("WecPanel");
        return o ? o->GetComponent<WecPanel>() : nullptr;
    }
};

struct TakeCase {
    Answer answer;
    bool byVideo;  // the video button, else the close button
    int times;     // how many times the offer is paid
};

TEST_F(WecPanelTest, AReturnAfterThreeHoursOffersTwoHoursOfIncome) {
    const TakeCase cases[] = {
        {Answer::Completed, false, 1},   {Answer::Completed, true, 2}, {Answer::ClosedEarly, true, 1},
        {Answer::NoAnswer, false, 1},
    };
    for (const TakeCase& c : cases) {
        SCOPED_TRACE(std::string(AnswerName(c.answer)) + (c.byVideo ? ", by video" : ", closed"));
        SetAnswer(c.answer);
        heard = Heard();
        const double offered = ReturnAfterThreeHours();
        ASSERT_NE(Panel(), nullptr);
        EXPECT_EQ(Panel()->profit, offered);
        EXPECT_EQ(UiDriver::TextOf(Mid("WecPanel/bg/txt_income")), BigData::FormatBigInteger(BigFromDouble(offered), true));
        EXPECT_EQ(UiDriver::TextOf(Mid("WecPanel/bg/txt_title")), "Welcome back!");
        ASSERT_TRUE(Click(Mid(c.byVideo ? kAds : kClose)));
        if (c.byVideo) WaitForAnswer();
        EXPECT_EQ(Panel(), nullptr);
        EXPECT_EQ(PaidTimes(BigFromDouble(offered * c.times)), 1);
        EXPECT_EQ(PaidTimes(BigFromDouble(offered * (3 - c.times))), 0) << "paid once, and only that";
        EXPECT_EQ(heard.adsWatched, c.byVideo && c.answer == Answer::Completed ? 1 : 0);
        EXPECT_EQ(PLDataMgr::Instance->wecPanel.get(), nullptr);
    }
    EXPECT_EQ(engine::Analytics::Count("8bwkfq"), 2u);
    EXPECT_EQ(engine::Analytics::Count("y3krwc"), 1u);
}

// Without a video the panel's tip rises and the panel stays; it can still be closed for the
// amount. A second return while it is open adds the new income to it.
TEST_F(WecPanelTest, WithoutAVideoThePanelStaysAndGrowsWithTheNextReturn) {
    SetAnswer(Answer::NoVideo);
    const double first = ReturnAfterThreeHours();
    ASSERT_TRUE(Click(Mid(kAds)));
    h.StepSeconds(0.5);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(UiDriver::TextOf(Mid("WecPanel/bg/adsTip/txt_adsTip")), "No ads Temporarily, please try later!");
    EXPECT_EQ(PaidTimes(BigFromDouble(first)), 0);

    const double second = ReturnAfterThreeHours();
    WecPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->profit, first + second);
    ASSERT_TRUE(Click(Mid(kClose)));
    EXPECT_EQ(PaidTimes(BigFromDouble(first + second)), 1);
}

// The amount offered is kept until it is paid: the app killed with the panel open offers it
// again at the next launch, alone after a short absence, with the new income after a long one;
// once paid it is not offered again.
TEST_F(WecPanelTest, AnAmountTheAppQuitOnIsOfferedAtTheNextLaunch) {
    const double offered = ReturnAfterThreeHours();
    ASSERT_NE(Panel(), nullptr);
    h.StepSeconds(1.5);
    EXPECT_NE(OnDisk("wecPanelProfit"), "") << "kept where a kill cannot take it";
    h.Focus(false);
    RelaunchAndBoot();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->profit, offered) << "a launch seconds later pays those seconds silently";

    h.Focus(false);
    h.AdvanceClock(3 * 3600);
    const double more = PLDataMgr::Instance->GetAllLinesProfitForAWhile(7200.0f, true);
    RelaunchAndBoot();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->profit, offered + more);
    ASSERT_TRUE(Click(Mid(kClose)));
    EXPECT_EQ(PaidTimes(BigFromDouble(offered + more)), 1);

    h.Focus(false);
    RelaunchAndBoot();
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_FALSE(engine::Settings::HasKey("wecPanelProfit"));
    EXPECT_EQ(UnexpectedErrors(), 0u) << h.LogText();
}

}  // namespace
}  // namespace uitest
