/*
 * Exercises the product line manager through building, upgrading, unit limits and renovation.
 * Builds are direct calls that return whether they succeeded, while upgrades are broadcasts whose
 * effect is then read back through the manager's getters. The recorder `ev` collects what the
 * manager announces, so tests clear it just before the step they measure. Lines must be built in
 * ascending order, and the higher ones also need a renovation level, which is why most tests first
 * raise the level or call `BuildUpTo`.
 */
#include <gtest/gtest.h>

#include "core/EventCenter.h"
#include "economy/ProductLineConfig.h"
#include "tests/economy/PLDataMgrTestFixture.h"
#include "tests/economy/TaskIconProbe.h"
#include "ui/MainPanel.h"

namespace {

using PLDataMgrBuildTest = PLDataMgrFixture;

TEST_F(PLDataMgrBuildTest, BuildStates) {
    StartGame();
    struct Case {
        const char* what;
        int line;
        int constructLv;
        const char* wallet;
        bool ok;
        E_PL_STATE sta;
    };
    // Line 0 is built before the table; the wallet is set for each row.
    const Case cases[] = {
        {"below the lines", -1, 0, "0", false, E_PL_STATE::E_CAN_BE_BUILD},
        {"above the lines", 11, 5, "0", false, E_PL_STATE::E_CAN_BE_BUILD},
        {"already built", 0, 0, "0", false, E_PL_STATE::E_ALREADY_BUILD},
        {"line 3 needs renovation 1", 3, 0, "0", false, E_PL_STATE::E_NEED_CONSTRUCT},
        {"line 10 needs renovation 5", 10, 4, "0", false, E_PL_STATE::E_NEED_CONSTRUCT},
        {"line 2 before line 1", 2, 0, "1000000000", false, E_PL_STATE::E_LAPL_NOT_BUILD},
        {"line 1 at 9999", 1, 0, "9999", false, E_PL_STATE::E_MONEY_SHORT},
        {"line 1 at 10000", 1, 0, "10000", true, E_PL_STATE::E_CAN_BE_BUILD},
    };
    ASSERT_TRUE(pl().BuildAProductLine(0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gd().data.jailItem->jailConstructLv = c.constructLv;
        gd().SetPlayerDollars(BigInteger(c.wallet));
        // Starts at a value that only the already-built row expects, so every other row passes
        // only if the call really writes its out parameter.
        E_PL_STATE sta = E_PL_STATE::E_ALREADY_BUILD;
        EXPECT_EQ(pl().IsProductLineCanBeBuilt(c.line, sta), c.ok);
        EXPECT_EQ(sta, c.sta);
        if (c.ok) continue;
        // A refused build changes nothing and charges nothing.
        const size_t lines = pl().GetPLData().m_productLineDic.size();
        ev.Clear();
        EXPECT_FALSE(pl().BuildAProductLine(c.line));
        EXPECT_EQ(pl().GetPLData().m_productLineDic.size(), lines);
        EXPECT_TRUE(ev.built.empty());
        EXPECT_EQ(Wallet(), BigInteger(c.wallet));
    }
}

// Renovation level 5 satisfies the highest requirement and the huge balance passes every money
// check. The price is thus a threshold and not a cost: the wallet after eleven builds must equal
// the snapshot taken here before the first.
TEST_F(PLDataMgrBuildTest, EveryLineCanBeBuiltInOrderAndChargesNothing) {
    StartGame();
    gd().data.jailItem->jailConstructLv = 5;
    Give("1000000000000000000000000000000000000000000000000");
    const BigInteger wallet = Wallet();
    MainPanel& hud = *MainPanel::Instance;
    gd().bFetchState = true;  // a task can be claimed: every re-check highlights the task icon
    for (int n = 0; n <= 10; ++n) {
        SCOPED_TRACE(n);
        // Resets the icon on each pass; otherwise the highlight left by the previous build would
        // satisfy the check below.
        taskicon::ShowPlain();
        ev.Clear();
        ASSERT_TRUE(pl().BuildAProductLine(n));
        EXPECT_EQ(ev.built, std::vector<int>{n});
        ASSERT_FALSE(ev.perMin.empty());
        // Earlier announcements may precede the final one, so just the last is compared with the
        // total of all lines built so far.
        EXPECT_EQ(ev.perMin.back(), pl().GetAllLinesProfitForAWhile(60, true));
        EXPECT_TRUE(taskicon::Highlighted());
        EXPECT_EQ(hud.ResearchIcon->activeSelf(), n >= 1);  // shown by line 1
        const ProductLineItem* item = pl().GetProductLineItem(n);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->LineNo(), n);
        EXPECT_EQ(item->LineLv(), 0);
        EXPECT_EQ(item->TimeLv(), 0);
        EXPECT_EQ(item->NumOfLine(), 1);
        EXPECT_EQ(item->BSpecial(), n == 2 || n == 5 || n == 8 || n == 10);
        EXPECT_EQ(item->DollarPerMin(), pl().GetRewardPerMinOfLine(n));
        EXPECT_GT(item->DollarPerMin(), 0.0);
    }
    EXPECT_EQ(Wallet(), wallet);
    EXPECT_EQ(*pl().GetLinesAlreadyBuild(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

// Each upgrade on an ordinary and on a special line, up to its cap.
TEST_F(PLDataMgrBuildTest, UpgradesOfEveryLineKind) {
    StartGame();
    BuildUpTo(10);
    for (int n = 0; n <= 10; ++n) {
        SCOPED_TRACE(n);
        const bool special = ProductLineConfig::IsSpecialLine(n);
        const double base = pl().GetRewardPerMinOfLine(n);

        ev.Clear();
        // The second argument is not the target level. It is 1 here and 0 in the cap test, and
        // both raise the line by one level per broadcast.
        EventCenter::Broadcast<int, int>(EventDefine::PLLineLvUp, n, 1);
        EXPECT_EQ(pl().GetLvOfLine(n), 1);
        // Lines 6, 7 and 9 keep one significant digit: their level 1 earns what level 0 does.
        EXPECT_GE(pl().GetRewardPerMinOfLine(n), base);
        EXPECT_EQ(pl().GetProductLineItem(n)->DollarPerMin(), pl().GetRewardPerMinOfLine(n));
        EXPECT_EQ(ev.perMin.size(), 1u);

        const double leveled = pl().GetRewardPerMinOfLine(n);
        // With `true` the cycle includes the permanent cut, with `false` it leaves it out. The two
        // agree until effect 1 is applied further down.
        const float cycle = pl().GetProduceTimeOfLine(n, true);
        ev.Clear();
        EventCenter::Broadcast<int, int>(EventDefine::PLTimeLvUp, n, 1);
        EXPECT_EQ(pl().GetTimeLvOfLine(n), 1);
        EXPECT_LT(pl().GetProduceTimeOfLine(n, true), cycle);
        EXPECT_GT(pl().GetRewardPerMinOfLine(n), leveled);
        EXPECT_EQ(ev.perMin.size(), 1u);

        const double timed = pl().GetRewardPerMinOfLine(n);
        EventCenter::Broadcast<int>(EventDefine::PLNumAdd, n);
        EXPECT_EQ(pl().GetNumOfLine(n), 2);
        // Exact equality holds because doubling a finite double loses no precision.
        EXPECT_EQ(pl().GetRewardPerMinOfLine(n), 2 * timed);

        const double twoUnits = pl().GetRewardPerMinOfLine(n);
        const float twoUnitsCycle = pl().GetProduceTimeOfLine(n, true);
        // The arguments are line, effect index and level. Effect 1 at level 0 is already active
        // and halves the cycle, since -1 is the stored value for an effect not yet obtained.
        EventCenter::Broadcast<int, int, int>(EventDefine::PLPermanentEffect, n, 1, 0);
        EXPECT_EQ(pl().GetLvOfEffect(n, 1), 0);
        EXPECT_EQ(pl().GetProduceTimeOfLine(n, true), twoUnitsCycle * 50.0f / 100.0f);
        EXPECT_EQ(pl().GetProduceTimeOfLine(n, false), twoUnitsCycle);
        if (special)
            EXPECT_GT(pl().GetRewardPerMinOfLine(n), twoUnits);  // the rest time is not halved
        else
            EXPECT_DOUBLE_EQ(pl().GetRewardPerMinOfLine(n), 2 * twoUnits);

        const double cut = pl().GetRewardPerMinOfLine(n);
        EventCenter::Broadcast<int, int, int>(EventDefine::PLPermanentEffect, n, 0, 4);
        EXPECT_EQ(pl().GetLvOfEffect(n, 0), 4);
        // The factor is a float widened to double. A plain 1.1 differs from it by far more than
        // `EXPECT_DOUBLE_EQ` tolerates.
        EXPECT_DOUBLE_EQ(pl().GetRewardPerMinOfLine(n), cut * static_cast<double>(1.1f));
    }
}

// Levels are stored from 0, so the last ones are 1999 and 99. Each loop sends more broadcasts than
// the cap allows, then one more shows what happens at the cap: a level upgrade still announces the
// income, while a time upgrade is silent.
TEST_F(PLDataMgrBuildTest, UpgradesStopAtTheirCaps) {
    StartGame();
    BuildUpTo(2);
    for (int line : {0, 2}) {
        SCOPED_TRACE(line);
        for (int i = 0; i < 2100; ++i) EventCenter::Broadcast<int, int>(EventDefine::PLLineLvUp, line, 0);
        EXPECT_EQ(pl().GetLvOfLine(line), 1999);
        ev.Clear();
        EventCenter::Broadcast<int, int>(EventDefine::PLLineLvUp, line, 0);
        EXPECT_EQ(pl().GetLvOfLine(line), 1999);
        EXPECT_EQ(ev.perMin.size(), 1u);  // the income is announced at the cap too

        for (int i = 0; i < 120; ++i) EventCenter::Broadcast<int, int>(EventDefine::PLTimeLvUp, line, 0);
        EXPECT_EQ(pl().GetTimeLvOfLine(line), 99);
        ev.Clear();
        EventCenter::Broadcast<int, int>(EventDefine::PLTimeLvUp, line, 0);
        EXPECT_TRUE(ev.perMin.empty());

        // Special lines hold fewer units than ordinary ones. The levels are raised first because
        // the number of units allowed also depends on the level, which would otherwise stop the
        // count earlier.
        const int cap = line == 2 ? 6 : 9;
        gd().bFetchState = true;  // a task can be claimed: every re-check highlights the task icon
        int rechecks = 0;
        for (int i = 0; i < 12; ++i) {
            taskicon::ShowPlain();
            EventCenter::Broadcast<int>(EventDefine::PLNumAdd, line);
            rechecks += taskicon::Highlighted() ? 1 : 0;
        }
        EXPECT_EQ(pl().GetNumOfLine(line), cap);
        EXPECT_EQ(rechecks, 12);  // re-checked at the cap too
        EXPECT_FALSE(pl().IsNumOfLineCanBeAdded(line));

        // With level and units at their caps, the multiplied income must still fit in a double
        // without becoming infinite.
        EXPECT_TRUE(std::isfinite(pl().GetRewardPerMinOfLine(line)));
    }
}

TEST_F(PLDataMgrBuildTest, UnitsAllowedFollowTheLevel) {
    StartGame();
    ASSERT_TRUE(pl().BuildAProductLine(0));
    EXPECT_TRUE(pl().IsNumOfLineCanBeAdded(0));
    // A new line already has one unit, so two additions make three.
    EventCenter::Broadcast<int>(EventDefine::PLNumAdd, 0);
    EventCenter::Broadcast<int>(EventDefine::PLNumAdd, 0);
    EXPECT_FALSE(pl().IsNumOfLineCanBeAdded(0));  // 3 units below displayed level 25
    // The displayed level is the stored one plus one: 24 upgrades from level 0 store 24 and
    // display 25, which opens the next unit.
    for (int i = 0; i < 24; ++i) EventCenter::Broadcast<int, int>(EventDefine::PLLineLvUp, 0, 0);
    EXPECT_TRUE(pl().IsNumOfLineCanBeAdded(0));
    EXPECT_FALSE(pl().IsNumOfLineCanBeAdded(1));
}

TEST_F(PLDataMgrBuildTest, UpgradeEventsForUnbuiltLinesAreIgnored) {
    StartGame();
    ASSERT_TRUE(pl().BuildAProductLine(0));
    ev.Clear();
    gd().bFetchState = true;  // a re-check would highlight the task icon
    taskicon::ShowPlain();
    EventCenter::Broadcast<int, int>(EventDefine::PLLineLvUp, 4, 1);
    EventCenter::Broadcast<int, int>(EventDefine::PLTimeLvUp, 4, 1);
    EventCenter::Broadcast<int>(EventDefine::PLNumAdd, 4);
    EventCenter::Broadcast<int, int, int>(EventDefine::PLPermanentEffect, 4, 1, 0);
    EventCenter::Broadcast<int, int>(EventDefine::PLLineLvUp, 11, 1);
    EXPECT_FALSE(pl().IsProductLineAlreadyBuild(4));
    // Effect records exist for all lines from the start, built or not, so `at("4")` finds one. It
    // must still hold -1, because an effect cannot be stored ahead of its line.
    EXPECT_EQ(pl().GetPLData().m_parmanentDic.at("4").PermanentEffectLv_2(), -1);
    EXPECT_TRUE(ev.perMin.empty());
    EXPECT_FALSE(taskicon::Highlighted());
}

// A renovation leaves line 0 alone, built free, and keeps the permanent effects.
TEST_F(PLDataMgrBuildTest, RenovationKeepsTheCutTime) {
    StartGame();
    BuildUpTo(2);
    EventCenter::Broadcast<int, int, int>(EventDefine::PLPermanentEffect, 0, 1, 0);
    EventCenter::Broadcast<int, int, int>(EventDefine::PLPermanentEffect, 2, 0, 3);
    for (int i = 0; i < 10; ++i) EventCenter::Broadcast<int, int>(EventDefine::PLLineLvUp, 0, 0);
    ev.Clear();
    gd().JailConstructUpgrade();
    EXPECT_EQ(gd().GetJailConstructLv(), 1);
    EXPECT_EQ(*pl().GetLinesAlreadyBuild(), std::vector<int>{0});
    EXPECT_EQ(pl().GetLvOfLine(0), 0);
    // The base cycle of 12 s is still halved, so the effect obtained before the renovation applies
    // to the rebuilt line.
    EXPECT_EQ(pl().GetProduceTimeOfLine(0, true), 6.0f);
    EXPECT_EQ(pl().GetRewardPerMinOfLine(0), 60.0 * 50.0 * 2.0);  // renovation factor 50, half the cycle
    EXPECT_EQ(pl().GetPLData().m_parmanentDic.at("2").PermanentEffectLv_1(), 3);
    EXPECT_EQ(pl().GetProfitMaxLineNo(), 0);
    EXPECT_EQ(pl().GetProfitMinLineNo(), 0);
    EXPECT_EQ(ev.built, std::vector<int>{0});

    // The reset was saved with the manager's shortest cycle written back.
    const auto saved = nlohmann::ordered_json::parse(ReadSave("pldata.json"));
    EXPECT_EQ(saved["m_productLineDic"].size(), 1u);
    EXPECT_EQ(saved["profitInterval"].get<double>(), 2.0);
    EXPECT_EQ(saved["m_parmanentDic"]["0"]["PermanentEffectLv_2"], 0);
}

}  // namespace
