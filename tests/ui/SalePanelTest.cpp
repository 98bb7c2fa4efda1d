// The salesman in the real game: the icon shows 10 s after the scene starts; the offer is 15 to
// 20 minutes of the prison's income; a watched video pays it and brings the icon back 120 s
// later, a refusal or an unfinished video 30 s later; closing leaves the icon up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/BigData.h"
#include "engine/Analytics.h"
#include "tests/ui/RewardGame.h"
#include "ui/panels/SalePanel.h"

namespace uitest {
namespace {

const std::string kIcon = "UIRoot/Bot/HudParts/SaleIcon";

class SalePanelTest : public RewardGame {
protected:
    void SetUp() override { Boot(); }
    static bool IconShown() { return UiDriver::Find(kIcon)->activeSelf(); }
    SalePanel* OpenByIcon() {
        if (!Click(kIcon)) return nullptr;
        for (int frames = 0; frames < 20 && !PanelNamed("SalePanel"); ++frames) h.Step();
        h.Step();
        engine::GameObject* o = PanelNamed("SalePanel");
        return o ? o->GetComponent<SalePanel>() : nullptr;
    }
    // The icon is hidden for `seconds` from now, and shown from then on.
    void ExpectIconBackAfter(int seconds) {
        EXPECT_FALSE(IconShown());
        h.StepSeconds(seconds - 0.2);
        EXPECT_FALSE(IconShown()) << "not before " << seconds << " s";
        h.StepSeconds(0.3);
        EXPECT_TRUE(IconShown()) << "at " << seconds << " s";
    }
};

TEST_F(SalePanelTest, TheIconShowsTenSecondsAfterTheStart) {
    EXPECT_FALSE(IconShown());
    h.StepSeconds(9.8);
    EXPECT_FALSE(IconShown());
    h.StepSeconds(0.3);
    EXPECT_TRUE(IconShown());
}

// The amount is drawn when the offer opens: one of the six whole minutes from 15 to 20 of the
// income as the economy counts it, doubled while double revenue runs.
TEST_F(SalePanelTest, TheOfferIsFifteenToTwentyMinutesOfIncome) {
    h.StepSeconds(10.5);
    for (bool doubled : {false, true}) {
        SCOPED_TRACE(doubled ? "double revenue" : "plain");
        if (doubled) PLDataMgr::Instance->StartAdt();
        std::vector<std::string> seen;
        for (int opening = 0; opening < 12; ++opening) {
            SalePanel* panel = OpenByIcon();
            ASSERT_NE(panel, nullptr);
            bool fits = false;
            for (int m = SalePanel::kMinMinutes; m <= SalePanel::kMaxMinutes; ++m)
                fits = fits || panel->awardDollar == PLDataMgr::Instance->GetAllLinesProfitForAWhile(m * 60.0f, true);
            EXPECT_TRUE(fits) << panel->awardDollar;
            EXPECT_EQ(UiDriver::TextOf(Mid("SalePanel/bg/txt_award")),
                      BigData::FormatBigInteger(BigFromDouble(panel->awardDollar), true));
            seen.push_back(UiDriver::TextOf(Mid("SalePanel/bg/txt_award")));
            ASSERT_TRUE(Click(Mid("SalePanel/bg/btn_close")));
            EXPECT_TRUE(IconShown()) << "closing leaves the icon up";
        }
        std::sort(seen.begin(), seen.end());
        EXPECT_GT(std::unique(seen.begin(), seen.end()) - seen.begin(), 1) << "drawn anew at each opening";
    }
}

struct AnswerCase {
    Answer answer;
    bool paid;
    int iconBack;  // seconds; 0: the panel stays open
};

TEST_F(SalePanelTest, TheAnswerDecidesThePayAndWhenTheSalesmanReturns) {
    const AnswerCase cases[] = {
        {Answer::Completed, true, SalePanel::kAfterWatched},
        {Answer::ClosedEarly, false, SalePanel::kAfterRefused},
        {Answer::NoVideo, false, 0},
    };
    h.StepSeconds(10.5);
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(AnswerName(c.answer));
        SetAnswer(c.answer);
        SalePanel* panel = OpenByIcon();
        ASSERT_NE(panel, nullptr);
        const BigInteger award = BigFromDouble(panel->awardDollar);
        heard = Heard();
        ASSERT_TRUE(Click(Mid("SalePanel/bg/img_yes")));
        // Up to the frame the answer comes in, which restarts the salesman's countdown.
        for (int frames = 0; frames < 60 && PanelNamed("SalePanel"); ++frames) h.Step();
        EXPECT_EQ(PaidTimes(award), c.paid ? 1 : 0);
        EXPECT_EQ(heard.adsWatched, c.paid ? 1 : 0);
        if (c.iconBack == 0) {
            EXPECT_NE(PanelNamed("SalePanel"), nullptr);
            EXPECT_EQ(UiDriver::TextOf(Mid("SalePanel/bg/adsTip/txt_adsTip")), "No ads Temporarily, please try later!");
            EXPECT_TRUE(IconShown());
            ASSERT_TRUE(Click(Mid("SalePanel/bg/btn_close")));
            continue;
        }
        EXPECT_EQ(PanelNamed("SalePanel"), nullptr);
        ExpectIconBackAfter(c.iconBack);
    }
    EXPECT_EQ(engine::Analytics::Count("947kqp"), 3u);
    EXPECT_EQ(engine::Analytics::Count("w26n3f"), 1u);
}

TEST_F(SalePanelTest, ARefusalBringsTheSalesmanBackAfterThirtySeconds) {
    h.StepSeconds(10.5);
    SalePanel* panel = OpenByIcon();
    ASSERT_NE(panel, nullptr);
    const BigInteger award = BigFromDouble(panel->awardDollar);
    ASSERT_TRUE(Click(Mid("SalePanel/bg/img_no")));
    EXPECT_EQ(PanelNamed("SalePanel"), nullptr);
    ExpectIconBackAfter(SalePanel::kAfterRefused);
    EXPECT_EQ(PaidTimes(award), 0);
    EXPECT_EQ(host->calls().size(), 0u) << "no video asked for";
}

}  // namespace
}  // namespace uitest
