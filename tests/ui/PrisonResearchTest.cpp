// The laboratory in the real game: an investment of a share of the wallet, twelve hours of
// wall-clock time that survive a kill and a relaunch, then one collection of the gain, as it is
// or doubled by a video.
#include <gtest/gtest.h>

#include "core/BigData.h"
#include "engine/Settings.h"
#include "engine/ui/Slider.h"
#include "tests/ui/RewardGame.h"
#include "ui/lab/PrisonResearch.h"

namespace uitest {
namespace {

const std::string kPanel = "PrisonResearch/bg/";
constexpr double kTwelveHours = 12 * 3600;

class PrisonResearchTest : public RewardGame {
protected:
    void SetUp() override { Boot(); }
    // Open, and its first two frames: a study found finished shows its screen in the second.
    PrisonResearch* OpenLab() {
        engine::GameObject* o = Open("PrisonResearch");
        h.Step();
        return o ? o->GetComponent<PrisonResearch>() : nullptr;
    }
    static std::string Money(long amount) { return BigData::FormatBigInteger(BigInteger(amount), true); }
    void CloseLab() { ASSERT_TRUE(Click(Mid(kPanel + "btn_close"))); }
    static bool ScreenShown(const std::string& screen) { return UiDriver::Find(Mid(kPanel + screen))->activeSelf(); }
    static std::string TextAt(const std::string& path) { return UiDriver::TextOf(Mid(kPanel + path)); }
    static bool BadgeShown() { return UiDriver::Find("UIRoot/Bot/HudParts/ResearchIcon/badge")->activeSelf(); }
    // The whole wallet of 1000 invested: 4000 back.
    void InvestAll() {
        GameDataMgr::Instance->SetPlayerDollars(1000);
        heard.walletSteps.clear();
        ASSERT_TRUE(ui.DragSliderTo(Mid(kPanel + "Choose/moneyPlan0"), 1.0f));
        ASSERT_EQ(UiDriver::Find(Mid(kPanel + "Choose/moneyPlan0"))->GetComponent<engine::Slider>()->value(), 1.0f);
        EXPECT_EQ(TextAt("Choose/putintoMoney0"), Money(1000));
        EXPECT_EQ(TextAt("Choose/earnMoney0"), Money(4000));
        EXPECT_EQ(TextAt("Choose/baifenbi"), "300.0%");
        ASSERT_TRUE(Click(Mid(kPanel + "Choose/btn_invest")));
        EXPECT_EQ(PaidTimes(-1000), 1);
    }
};

TEST_F(PrisonResearchTest, FromInvestToCollectAcrossARelaunchAndTwelveHours) {
    ASSERT_NE(OpenLab(), nullptr);
    EXPECT_TRUE(ScreenShown("Choose"));
    EXPECT_EQ(TextAt("Choose/text1_6"), "Prison Laboratory");
    InvestAll();
    h.Step();
    EXPECT_TRUE(ScreenShown("Researching"));
    EXPECT_EQ(TextAt("Researching/putintoMoney1"), Money(1000));
    EXPECT_EQ(TextAt("Researching/earnMoney1"), Money(4000));
    // Stored with the investment: a kill from here on, the panel still open, keeps the study.
    h.StepSeconds(1.5);
    EXPECT_EQ(OnDisk("prisonResearchType"), "1");
    EXPECT_EQ(OnDisk("BigIntegerputintoMoneyBigInteger"), "4000");
    EXPECT_NE(OnDisk("realityTime"), "");
    EXPECT_FALSE(BadgeShown()) << "hidden while the study runs";

    h.AdvanceClock(3600);
    RelaunchAndBoot();
    PrisonResearch* lab = OpenLab();
    ASSERT_NE(lab, nullptr);
    EXPECT_TRUE(ScreenShown("Researching"));
    EXPECT_EQ(TextAt("Researching/curTimeText").substr(0, 6), "10:59:");
    EXPECT_EQ(TextAt("Researching/earnMoney1"), Money(4000));
    // Nothing is paid before the study ends, whoever asks.
    heard.walletSteps.clear();
    lab->RewardManage(false);
    lab->RewardManage(true);
    EXPECT_EQ(PaidTimes(4000) + PaidTimes(8000), 0);
    h.Step();
    EXPECT_TRUE(ScreenShown("Researching"));

    CloseLab();
    h.AdvanceClock(kTwelveHours - 3600);
    ASSERT_NE(OpenLab(), nullptr);
    EXPECT_TRUE(ScreenShown("Finished"));
    EXPECT_EQ(TextAt("Finished/jindubi1"), "100%");
    EXPECT_EQ(engine::Settings::GetInt("prisonResearchType"), 2);
    h.Step();
    EXPECT_TRUE(BadgeShown()) << "shown again once the study is done";
    ASSERT_TRUE(Click(Mid(kPanel + "Finished/btn_collect")));
    EXPECT_EQ(PaidTimes(4000), 1);
    h.Step();
    EXPECT_TRUE(ScreenShown("Choose"));
    EXPECT_EQ(engine::Settings::GetInt("prisonResearchType"), 0);
    EXPECT_EQ(heard.adsWatched, 0);
    EXPECT_EQ(UnexpectedErrors(), 0u) << h.LogText();
}

struct CollectCase {
    Answer answer;
    int times;  // the gain paid this many times; 0: not collected
};

// Collecting by video: twice the gain for a completed video, the gain for an unfinished one;
// without a video the tip, and the study waits.
TEST_F(PrisonResearchTest, CollectingByVideo) {
    const CollectCase cases[] = {{Answer::Completed, 2}, {Answer::ClosedEarly, 1}, {Answer::NoVideo, 0}};
    for (const CollectCase& c : cases) {
        SCOPED_TRACE(AnswerName(c.answer));
        SetAnswer(c.answer);
        ASSERT_NE(OpenLab(), nullptr);
        InvestAll();
        CloseLab();
        h.AdvanceClock(13 * 3600);
        ASSERT_NE(OpenLab(), nullptr);
        ASSERT_TRUE(ScreenShown("Finished")) << "at once, 13 hours on";
        heard = Heard();
        ASSERT_TRUE(Click(Mid(kPanel + "Finished/btn_ads")));
        WaitForAnswer();
        EXPECT_EQ(PaidTimes(4000 * c.times), c.times > 0 ? 1 : 0);
        EXPECT_EQ(heard.adsWatched, c.answer == Answer::Completed ? 1 : 0);
        EXPECT_EQ(ScreenShown("Finished"), c.times == 0);
        if (c.times == 0) {
            EXPECT_TRUE(TipShows("No ads Temporarily, please try later!"));
            ASSERT_TRUE(Click(Mid(kPanel + "Finished/btn_collect")));
        }
        CloseLab();
    }
}

// A video that answers late, after the plain collection: the gain was paid, and is not again.
TEST_F(PrisonResearchTest, TheGainIsPaidOnce) {
    ASSERT_NE(OpenLab(), nullptr);
    InvestAll();
    CloseLab();
    h.AdvanceClock(kTwelveHours);
    ASSERT_NE(OpenLab(), nullptr);
    host->answerDelaySeconds = 5.0f;
    heard = Heard();
    ASSERT_TRUE(Click(Mid(kPanel + "Finished/btn_ads")));
    ASSERT_TRUE(Click(Mid(kPanel + "Finished/btn_collect")));
    EXPECT_EQ(PaidTimes(4000), 1);
    h.StepSeconds(6);
    EXPECT_EQ(heard.adsWatched, 1) << "the video still counts for the tasks";
    EXPECT_EQ(PaidTimes(4000), 1);
    EXPECT_EQ(PaidTimes(8000), 0);
    EXPECT_FALSE(engine::Settings::HasKey("BigIntegerputintoMoneyBigInteger"));
}

// The choose screen follows the slider: shares of a wallet of 1000, worked by hand.
struct ShareCase {
    float s;
    long invest;
    long gain;
    const char* percent;
};

TEST_F(PrisonResearchTest, TheOfferFollowsTheSlider) {
    const ShareCase cases[] = {
        {0.58f, 580, 1160, "100.9%"},
        {0.5f, 500, 875, "75.00%"},
        {0.1f, 100, 103, "3.000%"},
        {0.0f, 0, 0, "0.000%"},
    };
    ASSERT_NE(OpenLab(), nullptr);
    engine::Slider* slider = UiDriver::Find(Mid(kPanel + "Choose/moneyPlan0"))->GetComponent<engine::Slider>();
    for (const ShareCase& c : cases) {
        SCOPED_TRACE(c.s);
        GameDataMgr::Instance->SetPlayerDollars(1000);
        slider->SetValue(c.s);
        h.Step();
        EXPECT_EQ(TextAt("Choose/putintoMoney0"), Money(c.invest));
        EXPECT_EQ(TextAt("Choose/earnMoney0"), Money(c.gain));
        EXPECT_EQ(TextAt("Choose/baifenbi"), c.percent);
    }
}

}  // namespace
}  // namespace uitest
