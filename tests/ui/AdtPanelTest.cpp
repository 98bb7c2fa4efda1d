// The double-revenue panel in the real game: six completed videos a day, each an hour of double
// income, then the diamond pack once; unfinished and missing videos count for nothing; another
// local date starts the count again.
#include <gtest/gtest.h>

#include "core/UIEffect.h"
#include "economy/TaskConfig.h"
#include "engine/Analytics.h"
#include "engine/Clock.h"
#include "engine/Settings.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/ui/RewardGame.h"
#include "ui/panels/AdtPanel.h"

namespace uitest {
namespace {

const std::string kAds = "Adsx2Panel/bg/go_ads/img_ads";
const std::string kPack = "Adsx2Panel/bg/go_lingqu/img_linqu";
const char* kInEffect = "Double Revenue is now in effect!";

class AdtPanelTest : public RewardGame {
protected:
    void SetUp() override { Boot(); }
    AdtPanel* OpenPanel() {
        engine::GameObject* o = Open("Adsx2Panel");
        return o ? o->GetComponent<AdtPanel>() : nullptr;
    }
    static int MarksShown() {
        int n = 0;
        for (int i = 0; i < AdtPanel::kVideosPerDay; ++i)
            n += UiDriver::Find(Mid("Adsx2Panel/bg/tr_twigs/twig" + std::to_string(i)))->activeSelf() ? 1 : 0;
        return n;
    }
    static bool Shown(const std::string& path) { return UiDriver::Find(Mid(path))->activeInHierarchy(); }
    static bool PackEnabled() { return UiDriver::Find(Mid(kPack))->GetComponent<engine::Button>()->interactable; }
    void WatchOne() {
        ASSERT_TRUE(Click(Mid(kAds)));
        WaitForAnswer();
    }
    PLDataMgr& pl() { return *PLDataMgr::Instance; }
};

TEST_F(AdtPanelTest, SixCompletedVideosADayThenTheDiamondPackOnce) {
    ASSERT_NE(OpenPanel(), nullptr);
    EXPECT_EQ(UiDriver::TextOf(Mid("Adsx2Panel/bg/txt_titles")), "Double Revenue");
    EXPECT_EQ(UiDriver::TextOf(Mid("Adsx2Panel/bg/txt_leftTime")), "00:00");
    const double perMin = pl().GetAllLinesProfitForAWhile(60.0f, false);
    for (int video = 1; video <= AdtPanel::kVideosPerDay; ++video) {
        WatchOne();
        EXPECT_EQ(MarksShown(), video);
        EXPECT_EQ(engine::Settings::GetInt("AdtTimes"), video);
        EXPECT_EQ(heard.adsWatched, video);
        EXPECT_TRUE(TipShows(kInEffect)) << "video " << video;
        EXPECT_EQ(pl().AdtMutiply, 2);
        EXPECT_GT(pl().leftAdtTime, 3600.0f * static_cast<float>(video) - 10.0f);
        EXPECT_EQ(Shown(kAds), video < AdtPanel::kVideosPerDay);
    }
    EXPECT_EQ(pl().GetAllLinesProfitForAWhile(60.0f, true), 2 * perMin);
    EXPECT_EQ(engine::Analytics::Count("p7rk2d"), 6u);
    EXPECT_EQ(engine::Analytics::Count("4tzh9m"), 6u);
    h.StepSeconds(1.5);
    EXPECT_EQ(UiDriver::TextOf(Mid("Adsx2Panel/bg/txt_leftTime")).substr(0, 3), "05:");  // almost six hours left

    ASSERT_TRUE(Shown(kPack));
    EXPECT_TRUE(PackEnabled());
    EXPECT_FALSE(Shown("Adsx2Panel/bg/go_lingqu/txt_left"));
    const int diamonds = GameDataMgr::Instance->GetPlayerDiamonds();
    ASSERT_TRUE(Click(Mid(kPack)));
    EXPECT_EQ(GameDataMgr::Instance->GetPlayerDiamonds(), diamonds + AdtPanel::kPackDiamonds);
    EXPECT_FALSE(PackEnabled());
    EXPECT_TRUE(Shown("Adsx2Panel/bg/go_lingqu/txt_left"));
    Click(Mid(kPack));
    EXPECT_EQ(GameDataMgr::Instance->GetPlayerDiamonds(), diamonds + AdtPanel::kPackDiamonds) << "once a day";
    EXPECT_EQ(engine::Analytics::Count("8wq5ny"), 1u);

    // Closed and opened again, the day's state is read back from the stored settings.
    ASSERT_TRUE(Click(Mid("Adsx2Panel/bg/btn_close")));
    EXPECT_EQ(PanelNamed("Adsx2Panel"), nullptr);
    ASSERT_NE(OpenPanel(), nullptr);
    EXPECT_EQ(MarksShown(), 6);
    EXPECT_FALSE(PackEnabled());
    EXPECT_EQ(UnexpectedErrors(), 0u) << h.LogText();
}

// A video closed early, never answered or not there at all: no mark, no time, no task, no tip
// that double revenue is on; the six stay six completed ones.
TEST_F(AdtPanelTest, OnlyCompletedVideosCount) {
    // A "watch a video" task on display, as a player meets it later on.
    GameData& data = GameDataMgr::Instance->data;
    data.curTasks[0] = 10;
    data.adsTargetTimes = TaskConfig::tasks()[10].targetN;
    ASSERT_NE(OpenPanel(), nullptr);
    for (Answer a : {Answer::ClosedEarly, Answer::NoAnswer, Answer::NoVideo}) {
        SCOPED_TRACE(AnswerName(a));
        SetAnswer(a);
        for (int press = 0; press < AdtPanel::kVideosPerDay; ++press) WatchOne();
        EXPECT_EQ(MarksShown(), 0);
        EXPECT_EQ(engine::Settings::GetInt("AdtTimes"), 0);
        EXPECT_TRUE(Shown(kAds));
        EXPECT_FALSE(Shown(kPack));
        EXPECT_EQ(heard.adsWatched, 0);
        EXPECT_EQ(pl().AdtMutiply, 1);
        EXPECT_EQ(pl().leftAdtTime, 0.0f);
        EXPECT_FALSE(TipShows(kInEffect));
        EXPECT_EQ(data.adsTimes, 0);
    }
    // Without a video the panel's own tip rises, faded in, and the press still counts as one.
    SetAnswer(Answer::NoVideo);
    engine::Transform* tip = UiDriver::Find(Mid("Adsx2Panel/bg/adsTip"))->transform();
    const float y0 = tip->localPosition.y;
    ASSERT_TRUE(Click(Mid(kAds)));
    h.StepSeconds(0.5);
    EXPECT_EQ(UiDriver::TextOf(Mid("Adsx2Panel/bg/adsTip/txt_adsTip")), "No ads Temporarily, please try later!");
    EXPECT_GT(tip->localPosition.y, y0 + 20.0f);
    EXPECT_GT(UiDriver::Find(Mid("Adsx2Panel/bg/adsTip/txt_adsTip"))->GetComponent<engine::Text>()->color.a, 0.2f);
    h.StepSeconds(1.0);
    EXPECT_EQ(tip->localPosition.y, y0) << "back where it started";
    EXPECT_EQ(engine::Analytics::Count("p7rk2d"), 19u);
    EXPECT_EQ(engine::Analytics::Count("4tzh9m"), 0u);

    // The six completed ones still unlock the pack.
    SetAnswer(Answer::Completed);
    for (int video = 0; video < AdtPanel::kVideosPerDay; ++video) WatchOne();
    EXPECT_TRUE(Shown(kPack));
    EXPECT_EQ(heard.adsWatched, 6);
    EXPECT_EQ(data.adsTimes, data.adsTargetTimes);
    EXPECT_TRUE(GameDataMgr::Instance->CheckTaskFetchState()) << "the task can be claimed";
}

// The day's count belongs to the local calendar date of the last refresh: the same day of the
// next month is another day.
struct DayCase {
    const char* what;
    double later;
    bool resets;
};

TEST_F(AdtPanelTest, AnotherDateStartsTheCountAgain) {
    const DayCase cases[] = {
        {"later the same day", 10 * 3600, false},
        {"the next day", 86400, true},
        {"the same day of the next month", 31 * 86400, true},
    };
    for (const DayCase& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Settings::SetInt("AdtTimes", 6);
        engine::Settings::SetInt("AdtlingQu", 1);
        engine::Settings::SetString("lastAdtTime", std::to_string(engine::Clock::NowSeconds()));
        ASSERT_NE(OpenPanel(), nullptr);
        SetAnswer(Answer::NoVideo);
        ASSERT_TRUE(Click(Mid("Adsx2Panel/bg/btn_close")));
        h.AdvanceClock(c.later);
        ASSERT_NE(OpenPanel(), nullptr);
        EXPECT_EQ(MarksShown(), c.resets ? 0 : 6);
        EXPECT_EQ(Shown(kAds), c.resets);
        EXPECT_EQ(engine::Settings::GetInt("AdtlingQu"), c.resets ? 0 : 1);
        ASSERT_TRUE(Click(Mid("Adsx2Panel/bg/btn_close")));
    }
}

// Left open across midnight with double revenue on: within a second the marks clear, the video
// button is back, double revenue stops and the claimed-pack line hides.
TEST_F(AdtPanelTest, AnOpenPanelResetsAtMidnight) {
    ASSERT_NE(OpenPanel(), nullptr);
    for (int video = 0; video < AdtPanel::kVideosPerDay; ++video) WatchOne();
    ASSERT_TRUE(Click(Mid(kPack)));
    ASSERT_TRUE(Shown("Adsx2Panel/bg/go_lingqu/txt_left"));
    // 2026-01-01 23:59:55 in the harness's time zone (UTC).
    h.SetClock(HarnessOptions().clockStart + 14 * 3600 - 5);
    h.StepSeconds(2);
    EXPECT_EQ(MarksShown(), 6) << "not yet midnight";
    h.StepSeconds(5);
    EXPECT_EQ(MarksShown(), 0);
    EXPECT_TRUE(Shown(kAds));
    EXPECT_TRUE(UiDriver::Find(Mid(kAds))->GetComponent<engine::Button>()->interactable);
    EXPECT_EQ(pl().AdtMutiply, 1);
    EXPECT_EQ(pl().leftAdtTime, 0.0f);
    EXPECT_EQ(engine::Settings::GetInt("leftAdtTime"), 0);
    EXPECT_FALSE(Shown("Adsx2Panel/bg/go_lingqu/txt_left"));
    EXPECT_EQ(engine::Settings::GetInt("AdtlingQu"), 0);
}

}  // namespace
}  // namespace uitest
