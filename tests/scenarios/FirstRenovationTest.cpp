// A sensible player plays the real game through its interface only
// (tests/support/SensiblePlayer.h), on the path from the tutorial's first step to the first
// renovation, in two parts that keep `make test` short: a new player's tutorial and first game
// minutes, and a returning player just before the renovation, who buys it through its panel.
// Together they make every kind of purchase, each checked as it is made. The whole path in one
// run is `make play-to-renovation`.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "economy/GameDataMgr.h"
#include "economy/PLDataMgr.h"
#include "economy/ProductLineConfig.h"
#include "engine/JsonFile.h"
#include "engine/Settings.h"
#include "tests/support/Harness.h"
#include "tests/support/SavedPlayer.h"
#include "tests/support/SensiblePlayer.h"
#include "tests/support/UiDriver.h"

namespace {

GameDataMgr& Game() { return *GameDataMgr::Instance; }
PLDataMgr& Lines() { return *PLDataMgr::Instance; }

TEST(FirstRenovation, ANewPlayerPlaysTheTutorialAndTheFirstMinutesBuyingEveryKindOfUpgradeAndTakingTheWelcomeBack) {
    Harness h;
    SensiblePlayerOptions options;
    // Eight minutes of play, then ten away: the welcome-back panel offers what the prison made.
    options.sessionSeconds = 8 * 60.0;
    options.awaySeconds = 10 * 60.0;
    SensiblePlayer player(h, options);
    ASSERT_TRUE(player.Boot()) << player.failure();
    ASSERT_TRUE(player.PlayTutorial()) << player.failure();
    ASSERT_TRUE(player.Play(10 * 60.0)) << player.failure();

    EXPECT_GT(player.MilestoneAt("tutorial done"), 0.0);
    EXPECT_GT(player.MilestoneAt("line 1 built"), player.MilestoneAt("tutorial done"));
    EXPECT_LT(player.MilestoneAt("line 1 built"), 10 * 60.0);
    const SensibleStats& s = player.stats();
    EXPECT_EQ(s.linesBuilt, 1);
    EXPECT_GT(s.lineLevels, s.holds);
    EXPECT_GT(s.holds, 0);
    EXPECT_GT(s.units, 0);
    EXPECT_GT(s.timeLevels, 0);
    EXPECT_GT(s.gatesBuilt + s.gateLevels, 0);
    EXPECT_GT(s.cellLevels, 0);
    EXPECT_GT(s.tasksClaimed, 0);
    EXPECT_GT(s.permanentLevels, 0);  // with the tasks' diamonds
    EXPECT_GT(s.hintsFollowed, 0);
    EXPECT_GT(s.sceneTaps, 0);
    EXPECT_EQ(s.welcomeBacks, 1);
    EXPECT_TRUE(Lines().IsProductLineAlreadyBuild(1));
}

// As the new player above leaves the game some 40 minutes on: lines 0 and 1 well levelled,
// line 2 not built yet, money towards the renovation.
SavedPlayer BeforeTheRenovation() {
    SavedPlayer p;
    p.wallet = "4500000000";
    p.cellLevel = 7;
    p.gateLevels = {16, 0};
    p.lines = {{300, 25, 3}, {203, 20, 3}};
    return p;
}

TEST(FirstRenovation, APlayerJustBeforeItRenovatesThroughThePanelAndTheGameResetsAsItsRulesSay) {
    Harness h;
    WriteSavedPlayer(h.dataDir(), BeforeTheRenovation());
    SensiblePlayer player(h);
    ASSERT_TRUE(player.Boot()) << player.failure();
    ASSERT_TRUE(player.PlayToRenovation(3600.0)) << player.failure();

    EXPECT_GT(player.MilestoneAt("renovation bought"), player.MilestoneAt("line 2 built"));
    EXPECT_GT(player.MilestoneAt("reloaded at renovation 1"), player.MilestoneAt("renovation bought"));
    const SensibleStats& s = player.stats();
    EXPECT_EQ(s.linesBuilt, 1);
    EXPECT_GT(s.securityLevels, 0);
    EXPECT_EQ(s.renovations, 1);

    // The renovation's reset: level 1, the wallet and the prison back to a new game's, only line
    // 0 built, the permanent effects kept, and income 50 times a new game's.
    EXPECT_EQ(Game().GetJailConstructLv(), 1);
    EXPECT_FLOAT_EQ(Game().GetRewardAddtionRatioForConstruct(), 50.0f);
    EXPECT_GE(Game().GetPlayerDollars(), 100);
    EXPECT_LT(Game().GetPlayerDollars(), 100000);  // the few seconds since the reset
    EXPECT_EQ(Game().GetPlayerDiamonds(), 0);
    EXPECT_EQ(Game().GetLvOfJail(), 0);
    EXPECT_EQ(Game().GetLvOfCeil(), 0);
    EXPECT_EQ(Game().GetNumOfGates(), 1);
    EXPECT_EQ(Game().GetLvOfGate(0), 0);
    EXPECT_EQ(*Lines().GetLinesAlreadyBuild(), std::vector<int>{0});
    EXPECT_EQ(Lines().GetLvOfLine(0), 0);
    EXPECT_EQ(Lines().GetNumOfLine(0), 1);
    EXPECT_EQ(Lines().GetTimeLvOfLine(0), 0);
    int traderLevels = 0;
    for (const auto& [line, effect] : Lines().GetPLData().m_parmanentDic) traderLevels += effect.PermanentEffectLv_1() + 1;
    EXPECT_EQ(traderLevels, s.permanentLevels);
    // Line 0 earns 60 a minute in a new game (and its Trader's share), the entry fee is 10 a
    // prisoner.
    const float trader = ProductLineConfig::GetRewardAdditionRatioForPermernentEffect1(0, Lines().GetLvOfEffect(0, 0));
    EXPECT_NEAR(Lines().GetAllLinesProfitForAWhile(60.0f, false), 60.0 * 50.0 * trader, 0.01);
    EXPECT_FLOAT_EQ(Game().GetImprisonmentProfit(), 10.0f * 50.0f);
    // The new scene shows the renovation's tip once.
    EXPECT_TRUE(UiDriver::Find("UIRoot/ReConstructTip")->activeInHierarchy());
    EXPECT_EQ(engine::Settings::GetInt("Reconstruct", 0), 0);

    // The saved record holds the renovation, and the renovated prison goes on earning.
    nlohmann::ordered_json saved;
    std::string error;
    ASSERT_EQ(engine::ReadJsonFile(h.dataDir() + "/GameData/gamedata.json", saved, error), engine::ReadResult::Ok) << error;
    EXPECT_EQ(saved["jailItem"]["jailConstructLv"], 1);
    ASSERT_TRUE(player.Play(60.0)) << player.failure();
    EXPECT_GT(player.incomePerMinute(), 0.0);
}

}  // namespace
