// Line 0's detail panel for a new player: what it shows, and levels, time levels and units
// bought through its buttons by taps and holds.
#include "tests/ui/LinePanelTestEnv.h"

#include <functional>
#include <string>
#include <vector>

#include "core/BigData.h"
#include "core/ButtonExtension.h"
#include "core/FloatText.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Image.h"

namespace {
using namespace line_panel_paths;
using PLC = ProductLineConfig;

constexpr const char* kLevelBlock = "Board/go_ptTab/LvBlock/";
constexpr const char* kUnitsBlock = "Board/go_ptTab/SlBlock/";
constexpr const char* kTimeBlock = "Board/go_ptTab/StBlock/";

std::string Path(const char* block, const std::string& rest) { return std::string(block) + rest; }

// The line's income over a minute as the panels show it.
std::string IncomeText(int lineNo, const std::string& perMinute = "/min") {
    return BigData::FormatBigInteger(BigFromDouble(PLDataMgr::Instance->GetOneLineProfitForAWhile(60.0f, lineNo)), true) +
           perMinute;
}

float FillOf(engine::GameObject* o) { return o ? o->GetComponent<engine::Image>()->fillAmount : -1.0f; }
int PlaysOf(engine::GameObject* o) { return o ? o->GetComponent<engine::ParticleSystem>()->playCount : -1; }

TEST_F(LinePanelTest, LineZerosPanelShowsTheLineInTheDisplayLanguage) {
    struct Case {
        E_LANGUAGE_UDEFINE language;
        std::string nextMilestone, multiplier, unitAllowance, levelLabel, time, perMinute, income, machines, navigation;
    };
    const std::vector<Case> cases = {
        {ENGLISGH, "Lv 25", "X2", "Upgrade to Lv 25", "Level", "12s", "/min", "Income:", "machines",
         "Proceed to different area"},
        {CHINESE, "第25级", "X2倍", "升级至第25级", "等级", "12秒", "/分钟", "收益：", "个生产线", "前往不同区域  "},
        // The milestone texts keep the template's (empty) wording; the tables show English.
        {CHINESETRADITION, "", "X2", "", "Level", "12s", "/min", "Income:", "machines", "Proceed to different area"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        UIManager::Instance->language = c.language;
        Open(0);
        ASSERT_NE(Panel(0), nullptr);
        EXPECT_TRUE(Panel(0)->activeSelf());
        EXPECT_EQ(Panel(0)->transform()->parent(), UIManager::Instance->mid.get());

        EXPECT_EQ(TextIn(0, "Board/Header/txt_plName"), PLC::GetProductLineName(0, c.language));
        EXPECT_EQ(TextIn(0, "Board/Header/txt_sySudu"), "60" + c.perMinute);  // line 0 earns 60 a minute
        EXPECT_EQ(TextIn(0, "Board/Header/txt_income"), c.income);
        EXPECT_EQ(TextIn(0, Path(kLevelBlock, "txt_lv_mubiaoGQ")), c.nextMilestone);
        EXPECT_EQ(TextIn(0, Path(kLevelBlock, "txt_lv_mubiaoSY")), c.multiplier);
        EXPECT_EQ(TextIn(0, Path(kLevelBlock, "txy_Level")), c.levelLabel);
        EXPECT_EQ(TextIn(0, Path(kLevelBlock, "txt_curlv")), "1");
        EXPECT_EQ(TextIn(0, Path(kLevelBlock, "go_lv_BtnSJ/txt_costlv")), "2");
        EXPECT_EQ(FillOf(In(0, Path(kLevelBlock, "lv_circle/img_lv_circle_filled"))), 0.0f);
        EXPECT_EQ(TextIn(0, Path(kUnitsBlock, "txt_jiqi")), c.machines);
        EXPECT_EQ(TextIn(0, Path(kUnitsBlock, "txt_cursl")), "1");
        EXPECT_EQ(TextIn(0, Path(kUnitsBlock, "go_sl_BtnJZ/txt_costsl")), "1K");
        EXPECT_EQ(TextIn(0, Path(kUnitsBlock, "go_sl_gqmubiao/txt_sl_mubiaoGQ")), c.unitAllowance);
        EXPECT_TRUE(Shown(0, Path(kUnitsBlock, "tr_twigs_root/twig0/Image")));
        EXPECT_FALSE(Shown(0, Path(kUnitsBlock, "tr_twigs_root/twig1/Image")));
        EXPECT_EQ(TextIn(0, Path(kTimeBlock, "txt_st_time")), c.time);
        EXPECT_EQ(TextIn(0, Path(kTimeBlock, "go_st_BtnSJ/txt_st_cost")), "100");
        EXPECT_EQ(TextIn(0, "Board/go_ptTab/Skin/txt_wenan_title"), PLC::GetSkinName(0, 0, c.language));
        EXPECT_EQ(TextIn(0, "Board/BotBar/go_txt_qw/txt_nivigation"), c.navigation);

        // 100 in the wallet: a level (2) and a time level (100), not a unit (1000).
        EXPECT_TRUE(Enabled(0, kLevelButton));
        EXPECT_TRUE(Enabled(0, kTimeButton));
        EXPECT_FALSE(Enabled(0, kUnitsButton));
        // No neighbour is built; the panel opens on its normal page.
        EXPECT_FALSE(Shown(0, kLeftArrow));
        EXPECT_FALSE(Shown(0, kRightArrow));
        EXPECT_FALSE(Shown(0, kArrowLabel));
        EXPECT_TRUE(Shown(0, "Board/go_ptTab"));
        EXPECT_FALSE(Shown(0, kPage));
        // Three seconds of holding cross the 24 levels to the milestone.
        EXPECT_FLOAT_EQ(In(0, kLevelButton)->GetComponent<ButtonExtension>()->pressDurationTime, 0.125f);

        EXPECT_TRUE(Tap(0, kClose));
        EXPECT_EQ(Panel(0), nullptr);
    }
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

TEST_F(LinePanelTest, ATapBuysOneLevelAndPaysItsPriceRoundedToAWholeNumber) {
    // Levels 2 to 6 of line 0 cost 2, 2.12, 2.25, 2.38 and 2.52; the next 2.68.
    const std::vector<double> prices = {2.0, 2.12, 2.25, 2.38, 2.52};
    const std::vector<int> paid = {2, 2, 2, 2, 3};
    const std::vector<std::string> nextPriceText = {"2.12", "2.25", "2.38", "2.52", "2.68"};
    Open(0);
    for (size_t i = 0; i < prices.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_DOUBLE_EQ(PLC::GetCostForUpgradeLineLvOfLine(0, static_cast<int>(i) + 1), prices[i]);
        const BigInteger before = Wallet();
        EXPECT_TRUE(Tap(0, kLevelButton));
        EXPECT_EQ(before - Wallet(), paid[i]);
        EXPECT_EQ(Lines().GetLvOfLine(0), static_cast<int>(i) + 1);
        EXPECT_EQ(TextIn(0, Path(kLevelBlock, "txt_curlv")), std::to_string(i + 2));
        EXPECT_EQ(TextIn(0, Path(kLevelBlock, "go_lv_BtnSJ/txt_costlv")), nextPriceText[i]);
        EXPECT_EQ(TextIn(0, "Board/Header/txt_sySudu"), IncomeText(0));
    }
    EXPECT_FLOAT_EQ(FillOf(In(0, Path(kLevelBlock, "lv_circle/img_lv_circle_filled"))), 5.0f / 24.0f);

    // A half goes to the even neighbour: levels 36 and 45 cost 14.5 and 24.5.
    for (const auto& [level, pays] : std::vector<std::pair<int, int>>{{35, 14}, {44, 24}}) {
        ASSERT_DOUBLE_EQ(PLC::GetCostForUpgradeLineLvOfLine(0, level), pays + 0.5);
        EXPECT_TRUE(Tap(0, kClose));
        Lines().GetProductLineItem(0)->LineLv(level - 1);
        Open(0);
        const BigInteger before = Wallet();
        EXPECT_TRUE(Tap(0, kLevelButton));
        EXPECT_EQ(before - Wallet(), pays) << level;
    }
    EXPECT_TRUE(Tap(0, kClose));
    Lines().GetProductLineItem(0)->LineLv(5);
    Open(0);

    // One left: the next level (2.68) is not covered, and a tap buys nothing.
    Game().AddPlayerDollars(1 - Wallet());
    EXPECT_FALSE(Enabled(0, kLevelButton));
    Tap(0, kLevelButton);
    EXPECT_EQ(Lines().GetLvOfLine(0), 5);
    EXPECT_EQ(Wallet(), 1);
}

TEST_F(LinePanelTest, HoldingTheLevelButtonBuysALevelAtEveryRepeatAndPaysTheTruncatedPrice) {
    // The first repeat comes after the 1 s long-press delay (frame 30 of the hold at 30 frames a
    // second), then one every fourth frame: the repeat interval is 3 s over the milestone
    // stretch (0.125 s, past level 25 0.12 s), first exceeded after four frames. A 5 s hold:
    // 1 + (150 - 30) / 4 = 31 levels, and the release gives no click.
    Game().AddPlayerDollars(100000);
    Open(0);
    const BigInteger before = Wallet();
    EXPECT_TRUE(HoldOn(0, kLevelButton, 5.0));
    ASSERT_EQ(Lines().GetLvOfLine(0), 31);
    BigInteger expected = 0;
    for (int level = 1; level <= 31; ++level) expected += BigFromDouble(PLC::GetCostForUpgradeLineLvOfLine(0, level));
    EXPECT_EQ(before - Wallet(), expected);

    // Past the milestone at 25 (x2), towards 50 (x3 more); the release refreshed the units block.
    EXPECT_EQ(TextIn(0, Path(kLevelBlock, "txt_curlv")), "32");
    EXPECT_EQ(TextIn(0, Path(kLevelBlock, "txt_lv_mubiaoGQ")), "Lv 50");
    EXPECT_EQ(TextIn(0, Path(kLevelBlock, "txt_lv_mubiaoSY")), "X6");
    EXPECT_EQ(TextIn(0, Path(kUnitsBlock, "go_sl_gqmubiao/txt_sl_mubiaoGQ")),
              "Upgrade to Lv " + std::to_string(PLC::GetNextTargetLvForAddNumOfLine(0, 31) + 1));
    EXPECT_EQ(TextIn(0, "Board/Header/txt_sySudu"), IncomeText(0));
    EXPECT_FLOAT_EQ(In(0, kLevelButton)->GetComponent<ButtonExtension>()->pressDurationTime, 3.0f / 25.0f);
}

TEST_F(LinePanelTest, AHoldStopsBuyingWhenTheWalletNoLongerCoversTheNextLevel) {
    Open(0);
    // 7 in the wallet: levels 2 to 4 (2, 2.12 and 2.25) are paid 2 each while held; level 5
    // (2.38) finds 1 left, and the repeats that find the button disabled buy nothing.
    Game().AddPlayerDollars(7 - Wallet());
    EXPECT_TRUE(HoldOn(0, kLevelButton, 3.0));
    EXPECT_EQ(Lines().GetLvOfLine(0), 3);
    EXPECT_EQ(Wallet(), 1);
    EXPECT_FALSE(Enabled(0, kLevelButton));
    EXPECT_EQ(TextIn(0, Path(kLevelBlock, "txt_curlv")), "4");
    EXPECT_EQ(TextIn(0, "Board/Header/txt_sySudu"), IncomeText(0));
}

TEST_F(LinePanelTest, TheTimeButtonShortensTheCycleAndTheUnitsButtonAddsAUnit) {
    Open(0);
    // Time level 1 costs 100, the whole wallet.
    EXPECT_TRUE(Tap(0, kTimeButton));
    EXPECT_EQ(Wallet(), 0);
    EXPECT_EQ(Lines().GetTimeLvOfLine(0), 1);
    EXPECT_EQ(TextIn(0, Path(kTimeBlock, "txt_st_time")), FloatText(PLC::GetBaseTimeAccordingTimeLv(0, 1)) + "s");
    EXPECT_FLOAT_EQ(FillOf(In(0, Path(kTimeBlock, "st_circle/img_st_circle_filled"))), 1.0f / 99.0f);
    EXPECT_EQ(TextIn(0, Path(kTimeBlock, "go_st_BtnSJ/txt_st_cost")), "180");
    EXPECT_FALSE(Enabled(0, kTimeButton));

    // Held, the time button repeats once a second (the template's interval): a 2.5 s hold buys
    // time levels 2 and 3 (180 and 324).
    Game().AddPlayerDollars(180 + 324);
    EXPECT_TRUE(HoldOn(0, kTimeButton, 2.5));
    EXPECT_EQ(Lines().GetTimeLvOfLine(0), 3);
    EXPECT_EQ(Wallet(), 0);
    EXPECT_EQ(TextIn(0, Path(kTimeBlock, "txt_st_time")), FloatText(PLC::GetBaseTimeAccordingTimeLv(0, 3)) + "s");

    // Units 2 and 3 cost 1K and 500K; level 1 allows three.
    Game().AddPlayerDollars(1000);
    EXPECT_TRUE(Tap(0, kUnitsButton));
    EXPECT_EQ(Wallet(), 0);
    EXPECT_EQ(Lines().GetNumOfLine(0), 2);
    EXPECT_EQ(TextIn(0, Path(kUnitsBlock, "txt_cursl")), "2");
    EXPECT_TRUE(Shown(0, Path(kUnitsBlock, "tr_twigs_root/twig1/Image")));
    EXPECT_FALSE(Shown(0, Path(kUnitsBlock, "tr_twigs_root/twig2/Image")));
    EXPECT_EQ(TextIn(0, Path(kUnitsBlock, "go_sl_BtnJZ/txt_costsl")), "500K");
    EXPECT_EQ(TextIn(0, "Board/Header/txt_sySudu"), IncomeText(0));
    Game().AddPlayerDollars(500000);
    EXPECT_TRUE(Tap(0, kUnitsButton));
    EXPECT_EQ(Lines().GetNumOfLine(0), 3);
    // Three units at a level that allows three: disabled whatever the wallet holds.
    Game().AddPlayerDollars(BigInteger("1000000000000000000000000000"));
    EXPECT_FALSE(Enabled(0, kUnitsButton));
    Tap(0, kUnitsButton);
    EXPECT_EQ(Lines().GetNumOfLine(0), 3);
}

TEST_F(LinePanelTest, ReachingAMilestoneEmptiesTheRingAndPlaysTheRingFullEffect) {
    Lines().GetProductLineItem(0)->LineLv(22);
    Open(0);
    engine::GameObject* glow = In(0, Path(kLevelBlock, "lv_circle/fx/go_fx_ui_SJ_circle_glow"));
    engine::GameObject* full = In(0, Path(kLevelBlock, "lv_circle/fx/go_fx_ui_SJ_circle_full_lizi"));
    engine::GameObject* ring = In(0, Path(kLevelBlock, "lv_circle/img_lv_circle_filled"));

    EXPECT_TRUE(Tap(0, kLevelButton));  // to 24 of the stretch's 24 steps less one
    EXPECT_FLOAT_EQ(FillOf(ring), 23.0f / 24.0f);
    EXPECT_EQ(PlaysOf(glow), 1);
    EXPECT_EQ(PlaysOf(full), 0);

    EXPECT_TRUE(Tap(0, kLevelButton));  // shown 25: the milestone
    EXPECT_EQ(FillOf(ring), 0.0f);
    EXPECT_EQ(PlaysOf(glow), 1);
    EXPECT_EQ(PlaysOf(full), 1);
    EXPECT_EQ(TextIn(0, Path(kLevelBlock, "txt_lv_mubiaoGQ")), "Lv 50");
    EXPECT_EQ(TextIn(0, Path(kLevelBlock, "txt_lv_mubiaoSY")), "X6");
}

TEST_F(LinePanelTest, AtTheirCapsTheButtonsGiveWayToTheirMarks) {
    struct Case {
        const char* name;
        std::function<void(ProductLineItem&)> setUp;
        std::string button, mark;
        std::function<void(LinePanelTest&)> check;
    };
    const std::vector<Case> cases = {
        {"level 2000", [](ProductLineItem& line) { line.LineLv(1998); }, kLevelButton, Path(kLevelBlock, "go_lv_SJCom"),
         [](LinePanelTest&) {
             EXPECT_EQ(Lines().GetLvOfLine(0), 1999);
             EXPECT_FALSE(Shown(0, Path(kUnitsBlock, "go_sl_gqmubiao")));
             // Next milestone 1999, last 1500: full.
             EXPECT_FLOAT_EQ(FillOf(In(0, Path(kLevelBlock, "lv_circle/img_lv_circle_filled"))), 1.0f);
         }},
        {"time level 99", [](ProductLineItem& line) { line.TimeLv(98); }, kTimeButton, Path(kTimeBlock, "go_st_SJCom"),
         [](LinePanelTest&) {
             EXPECT_EQ(Lines().GetTimeLvOfLine(0), 99);
             EXPECT_EQ(PlaysOf(In(0, Path(kTimeBlock, "st_circle/fx/go_fx_ui_SJ_clock_full_lize"))), 1);
             EXPECT_EQ(PlaysOf(In(0, Path(kTimeBlock, "st_circle/fx/go_fx_ui_SJ_clock_lize"))), 0);
         }},
        {"nine units",
         [](ProductLineItem& line) {
             line.LineLv(1998);
             line.NumOfLine(8);
         },
         kUnitsButton, Path(kUnitsBlock, "go_sl_JZCom"),
         [](LinePanelTest&) {
             EXPECT_EQ(Lines().GetNumOfLine(0), 9);
             EXPECT_TRUE(Shown(0, Path(kUnitsBlock, "tr_twigs_root/twig8/Image")));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp(*Lines().GetProductLineItem(0));
        Game().AddPlayerDollars(BigInteger("1" + std::string(120, '0')));
        Open(0);
        EXPECT_TRUE(Shown(0, c.button));
        EXPECT_FALSE(Shown(0, c.mark));
        EXPECT_TRUE(Tap(0, c.button));
        EXPECT_FALSE(Shown(0, c.button));
        EXPECT_TRUE(Shown(0, c.mark));
        c.check(*this);
        EXPECT_TRUE(Tap(0, kClose));
        // The next case starts from a fresh line 0.
        ProductLineItem& line = *Lines().GetProductLineItem(0);
        line.LineLv(0);
        line.TimeLv(0);
        line.NumOfLine(1);
    }
}

}  // namespace
