// The prison centre's marketing page: the security level and its upgrade, and a prison event run
// from its start button to the end of its countdown.
#include <gtest/gtest.h>

#include <string>

#include "core/BigData.h"
#include "core/EventCenter.h"
#include "core/UIEffect.h"
#include "engine/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/ui/UiGame.h"
#include "ui/centre/JaCenter.h"

namespace {

constexpr int kSauna = 1;

class JaCenterTest : public UiGame {
protected:
    void Open() {
        ASSERT_NE(OpenCentreFrom("YinXiaoIcon"), nullptr);
        page = InCentre("ja_tab")->GetComponent<JaCenter>();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->gameObject()->activeInHierarchy());
    }
    std::string Text(const std::string& child) { return TextIn("ja_tab/" + child); }
    bool Usable(const std::string& button) {
        engine::GameObject* b = InCentre("ja_tab/" + button);
        return Shown(b) && b->GetComponent<engine::Button>()->interactable;
    }
    bool ShownIn(const std::string& child) { return Shown(InCentre("ja_tab/" + child)); }
    bool Selected(int event) {
        return InCentre("ja_tab/btn_icon" + std::to_string(event + 1) + "/acIcon" + std::to_string(event + 1))
            ->GetComponent<engine::Image>()
            ->enabled();
    }
    bool Tap(const std::string& child) { return ui.Click(InCentre("ja_tab/" + child)); }
    static BigInteger Price(int event) { return BigFromDouble(GameDataMgr::Instance->GetJailActivityCost(event)); }
    std::string Intake() { return std::to_string(gd().GetPrisonerComeInSpeed(true)) + " person/min"; }

    JaCenter* page = nullptr;
};

TEST_F(JaCenterTest, RaisingTheSecurityLevelAndRunningAPrisonEventToItsEnd) {
    Open();
    EXPECT_EQ(Text("txt_lv"), "Level 1/11");
    EXPECT_EQ(page->slider->value(), 1.0f);
    EXPECT_EQ(Text("txt_sudu"), "6 person/min");
    EXPECT_FALSE(Usable("upgradeButton"));  // 100 in the wallet

    const BigInteger cost = BigFromDouble(gd().GetJailUpgradeCost());
    SetWallet(cost);
    ASSERT_TRUE(Usable("upgradeButton"));
    ASSERT_TRUE(Tap("upgradeButton"));
    EXPECT_EQ(gd().GetLvOfJail(), 1);
    EXPECT_EQ(Wallet(), 0);
    EXPECT_EQ(Text("txt_lv"), "Level 2/11");
    EXPECT_EQ(page->slider->value(), 2.0f);
    EXPECT_EQ(Text("txt_sudu"), Intake());
    EXPECT_EQ(Text("upgradeButton/txt_cost"), BigData::FormatBigInteger(BigFromDouble(gd().GetJailUpgradeCost()), true));
    const std::string levelIntake = Intake();

    // Event 0 is selected when none runs; the sauna is chosen by its icon.
    EXPECT_TRUE(Selected(0));
    ASSERT_TRUE(Tap("btn_icon2"));
    EXPECT_TRUE(Selected(kSauna));
    EXPECT_FALSE(Selected(0));
    EXPECT_EQ(Text("txt_acName"), "Sauna");
    EXPECT_EQ(Text("txt_acPromt"), "+30%");
    EXPECT_EQ(Text("txt_totalTime"), "60minutes");
    EXPECT_EQ(Text("doActivityButton/txt_acCost"), "432K");
    EXPECT_FALSE(Usable("doActivityButton"));

    SetWallet(Price(kSauna) + 5);
    ASSERT_TRUE(Usable("doActivityButton"));
    ASSERT_TRUE(Tap("doActivityButton"));
    Tap("doActivityButton");  // a second press while the first is pending
    EXPECT_EQ(gd().GetJailActivityId(), -1);  // the glow plays first
    h.StepSeconds(0.3);
    ASSERT_EQ(gd().GetJailActivityId(), kSauna);
    EXPECT_EQ(Wallet(), 5);  // paid once
    EXPECT_EQ(UIEffect::Instance->txt_tip->text, "Sauna take Effect!");
    EXPECT_FALSE(ShownIn("doActivityButton"));
    EXPECT_TRUE(ShownIn("leftTimeGO"));
    EXPECT_FALSE(ShownIn("txt_totalTime"));
    EXPECT_EQ(Text("leftTimeGO/txt_leftTime"), "01:00:00");
    EXPECT_NE(Text("txt_sudu"), levelIntake);
    EXPECT_EQ(Text("txt_sudu"), Intake());

    // Another event shows its duration, and no start button while the sauna runs.
    ASSERT_TRUE(Tap("btn_icon1"));
    EXPECT_FALSE(ShownIn("doActivityButton"));
    EXPECT_FALSE(ShownIn("leftTimeGO"));
    EXPECT_EQ(Text("txt_totalTime"), "30minutes");
    ASSERT_TRUE(Tap("btn_icon2"));

    h.StepSeconds(10);
    EXPECT_EQ(Text("leftTimeGO/txt_leftTime"), "59:50");
    h.AdvanceClock(3600 - 10 - 5);
    h.StepSeconds(0.5);
    const int64_t left = gd().GetJailActivityLeftTime();
    ASSERT_GT(left, 0);
    ASSERT_LT(left, 10);
    EXPECT_EQ(Text("leftTimeGO/txt_leftTime"), "00:0" + std::to_string(left));
    h.StepSeconds(static_cast<double>(left) + 0.6);
    // Ended: the sauna is selected again with its price and start button; the intake falls back.
    EXPECT_EQ(gd().GetJailActivityId(), -1);
    EXPECT_TRUE(Selected(kSauna));
    EXPECT_TRUE(ShownIn("doActivityButton"));
    EXPECT_FALSE(ShownIn("leftTimeGO"));
    EXPECT_EQ(Text("txt_totalTime"), "60minutes");
    EXPECT_EQ(Text("txt_sudu"), levelIntake);
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

TEST_F(JaCenterTest, AnEventStartsWithTheEventAndPriceOfThePressOrNotAtAll) {
    // Between the press and the start the player picks another event, or the wallet is spent.
    struct Case {
        const char* what;
        const char* meanwhileIcon;
        int spent;
        int runs;
        BigInteger wallet;
    };
    const BigInteger start = Price(0) + 10000;
    const Case cases[] = {
        {"another event selected", "btn_icon4", 0, 0, start - Price(0)},
        {"the wallet no longer covers it", nullptr, 10001, -1, start - 10001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetWallet(start);
        Open();
        ASSERT_TRUE(Tap("btn_icon1"));
        ASSERT_TRUE(Tap("doActivityButton"));
        if (c.meanwhileIcon) {
            ASSERT_TRUE(Tap(c.meanwhileIcon));
        }
        if (c.spent) gd().AddPlayerDollars(-c.spent);
        h.StepSeconds(0.3);
        EXPECT_EQ(gd().GetJailActivityId(), c.runs);
        EXPECT_EQ(Wallet(), c.wallet);
        EXPECT_FALSE(page->frozen);
        if (c.runs < 0) {
            EXPECT_FALSE(Usable("doActivityButton"));  // refused, and shown short of money
        }
        if (gd().GetJailActivityId() >= 0) gd().FinishAJailActivity();
        ASSERT_TRUE(ui.Click(InCentre("btn_close")));
    }
}

TEST_F(JaCenterTest, DuringTheTutorialTheUpgradeOnlyShowsTheFirstLevel) {
    engine::Settings::SetInt("UserGuideComplete", 0);
    SetWallet(BigFromDouble(gd().GetJailUpgradeCost()));
    // The tutorial's marketing step opens the centre at once on this page.
    engine::GameObject* centre = UIManager::Instance->ShowPanelSync("JailCenter", E_UI_Layer::Mid);
    ASSERT_NE(centre, nullptr);
    centre->GetComponent<JailCenter>()->OnShowMe(1);
    h.Step();
    page = InCentre("ja_tab")->GetComponent<JaCenter>();
    EXPECT_EQ(Text("txt_lv"), "Level 0/11");
    EXPECT_EQ(page->slider->value(), 0.0f);
    for (int press = 0; press < 2; ++press) {
        ASSERT_TRUE(Tap("upgradeButton"));
        EXPECT_EQ(Text("txt_lv"), "Level 1/11");
        EXPECT_EQ(gd().GetLvOfJail(), 0);
        EXPECT_EQ(Wallet(), BigFromDouble(gd().GetJailUpgradeCost()));
    }
}

TEST_F(JaCenterTest, AtTheHighestLevelTheUpgradeGivesWayToTheCompleteMark) {
    gd().data.jailItem->jailLv = gd().maxJailLv;
    Open();
    EXPECT_EQ(Text("txt_lv"), "Level 11/11");
    EXPECT_EQ(page->slider->value(), 11.0f);
    EXPECT_FALSE(ShownIn("upgradeButton"));
    EXPECT_TRUE(ShownIn("go_up_complete"));
}

TEST_F(JaCenterTest, TheHintBubbleShakesForThreeAndAHalfSecondsAndEndsWhenThePageIsLeft) {
    Open();
    page->DoStartActivityGuide();
    EXPECT_TRUE(ShownIn("tr_tip"));
    h.StepSeconds(3.4);
    EXPECT_TRUE(page->isInActivityGuide);
    h.StepSeconds(0.2);
    EXPECT_FALSE(page->isInActivityGuide);
    EXPECT_FALSE(ShownIn("tr_tip"));

    // A second hint on the same page ends at the next frame: its time is never reset.
    page->DoStartActivityGuide();
    h.Step();
    EXPECT_FALSE(page->isInActivityGuide);

    // Leaving for another page ends a showing hint.
    ASSERT_TRUE(ui.Click(InCentre("btn_close")));
    Open();
    page->DoStartActivityGuide();
    ASSERT_TRUE(Tap("btn_tab1"));
    EXPECT_FALSE(page->isInActivityGuide);
    EXPECT_FALSE(page->tr_tip->activeSelf());
    EXPECT_TRUE(Shown(InCentre("fa_tab")));
}

}  // namespace
