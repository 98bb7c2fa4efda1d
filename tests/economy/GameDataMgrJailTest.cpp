// Security level, prison events, check points, cells and the renovation, through the real
// "Game" scene.
#include <gtest/gtest.h>

#include <functional>

#include "core/DateTimeUtil.h"
#include "economy/GameDataMgr.h"
#include "economy/PLDataMgr.h"
#include "tests/economy/GameDataMgrTestEnv.h"

using gdtest::Broadcasts;
using gdtest::Interface;

namespace {

class GameDataMgrJail : public gdtest::ReturningGame {};

TEST_F(GameDataMgrJail, IntakeWithAndWithoutAPrisonEvent) {
    struct Case {
        int jailLv, event, expected;
    };
    // Event 3 adds 50 %: 1.5 x 25 = 37.5 at the top level, truncated; event 0 adds 20 % to 6.
    const Case cases[] = {{0, -1, 6}, {0, 0, 7}, {10, 3, 37}, {10, -1, 25}};
    for (const Case& c : cases) {
        mgr->data.jailItem->jailLv = c.jailLv;
        if (c.event >= 0)
            mgr->DoAJailActivity(c.event);
        else
            mgr->FinishAJailActivity();
        EXPECT_EQ(mgr->GetPrisonerComeInSpeed(true), c.expected) << c.jailLv << " " << c.event;
        EXPECT_EQ(mgr->GetPrisonerComeInSpeed(false), c.jailLv == 0 ? 6 : 25);
    }
}

TEST_F(GameDataMgrJail, PrisonEventsEndLazilyWhenTheirTimeIsUp) {
    Broadcasts events;
    mgr->DoAJailActivity(0);  // 30 minutes
    const int64_t t = DateTimeUtil::NowTimeStamp();
    EXPECT_EQ(mgr->data.jailItem->jailAcBeginTime, static_cast<int>(t));
    EXPECT_EQ(events.intakeChanges, 1);
    EXPECT_EQ(mgr->GetJailActivityTime(0), 30);
    EXPECT_EQ(mgr->GetJailActivityCost(0), 50.0 * 30 * 60);
    EXPECT_EQ(mgr->GetJailActivityPromt(3), 50);
    EXPECT_EQ(mgr->GetJailActivityTime(-1), 0);

    h.SetClock(static_cast<double>(t) + 1799);
    EXPECT_EQ(mgr->GetJailActivityLeftTime(), 1);
    EXPECT_EQ(mgr->GetJailActivityId(), 0);
    h.SetClock(static_cast<double>(t) + 1800);
    EXPECT_EQ(mgr->GetJailActivityLeftTime(), 0);  // and that ends it
    EXPECT_EQ(mgr->GetJailActivityId(), -1);
    EXPECT_EQ(mgr->GetJailActivityLeftTime(), 0);
    EXPECT_EQ(mgr->data.jailItem->jailAcBeginTime, static_cast<int>(t));  // a lazy end keeps the start

    // The plain query ends it just as well; only the explicit end clears the start.
    mgr->DoAJailActivity(1);
    h.AdvanceClock(3600);
    EXPECT_EQ(mgr->GetPrisonerComeInSpeed(true), 6);
    EXPECT_EQ(mgr->data.jailItem->jailAcId, -1);
    EXPECT_NE(mgr->data.jailItem->jailAcBeginTime, 0);
    mgr->FinishAJailActivity();
    EXPECT_EQ(mgr->data.jailItem->jailAcBeginTime, 0);
    EXPECT_EQ(events.intakeChanges, 3);
}

TEST_F(GameDataMgrJail, AnEventThatRanOutWhileTheAppWasClosedEndsAtTheFirstQuery) {
    mgr->DoAJailActivity(0);
    h.Focus(false);
    h.AdvanceClock(2 * 3600);
    h.Relaunch();
    h.LoadScene("Game");
    // Still running when the record is read; the first query, the cars' interval when the prison
    // starts them, ends it.
    EXPECT_EQ(GameDataMgr::Instance->data.jailItem->jailAcId, 0);
    h.Step();
    EXPECT_EQ(GameDataMgr::Instance->data.jailItem->jailAcId, -1);
    EXPECT_EQ(GameDataMgr::Instance->GetJailActivityId(), -1);
}

TEST_F(GameDataMgrJail, CheckPointsAndCells) {
    Broadcasts events;
    EXPECT_FLOAT_EQ(mgr->GetGateTimeOfOnePrison(0), 60.0f / 5.8f);
    EXPECT_EQ(mgr->GetGateTimeOfOnePrison(1), 0.0f);
    EXPECT_EQ(mgr->GetLvOfGate(1), 0);
    mgr->UpgradeGateLv(1, 0);  // not built: nothing
    EXPECT_TRUE(events.gateLvUps.empty());

    mgr->BuildANewGate();
    mgr->BuildANewGate();
    EXPECT_EQ(events.gateBuilds, (std::vector<int>{1, 2}));
    std::vector<std::string> keys;
    for (const auto& [key, gate] : *mgr->data.gateDic) keys.push_back(key + ":" + std::to_string(gate.gateId));
    EXPECT_EQ(keys, (std::vector<std::string>{"0:0", "1:1", "2:2"}));

    mgr->UpgradeGateLv(2, 17);  // the stored level counts, not the argument
    mgr->UpgradeGateLv(2, 17);
    EXPECT_EQ(mgr->GetLvOfGate(2), 2);
    EXPECT_EQ(events.gateLvUps, (std::vector<std::pair<int, int>>{{2, 1}, {2, 2}}));

    mgr->JailCeilUpgrade();
    EXPECT_EQ(mgr->GetLvOfCeil(), 1);
    mgr->UpgradeJailLv();
    EXPECT_EQ(mgr->GetLvOfJail(), 1);
}

TEST_F(GameDataMgrJail, RaisingCallsAskTheHeadsUpDisplayToRecheckItsTaskIcon) {
    Interface ui;
    mgr->bFetchState = true;  // a task can be claimed: every re-check highlights the icon
    struct Case {
        const char* what;
        std::function<void()> raise;
        bool rechecked;
    };
    const Case cases[] = {
        {"security level", [&] { mgr->UpgradeJailLv(); }, true},
        {"cells", [&] { mgr->JailCeilUpgrade(); }, true},
        {"check point 0", [&] { mgr->UpgradeGateLv(0, 0); }, true},
        {"check point 4, not built", [&] { mgr->UpgradeGateLv(4, 0); }, false},  // no change, no check
    };
    for (const Case& c : cases) {
        taskicon::ShowPlain();
        c.raise();
        EXPECT_EQ(taskicon::Highlighted(), c.rechecked) << c.what;
    }
}

TEST_F(GameDataMgrJail, EntryFeeAndRenovationFactor) {
    const float factors[] = {1.0f, 50.0f, 5000.0f, 750000.0f, 1.5e8f, 3.75e10f};
    for (int lv = 0; lv <= 5; ++lv) {
        mgr->data.jailItem->jailConstructLv = lv;
        EXPECT_FLOAT_EQ(mgr->GetRewardAddtionRatioForConstruct(), factors[lv]) << lv;
    }
    // No line built: 10 per prisoner times the factor.
    PLDataMgr::Instance->InitPLData();
    mgr->data.jailItem->jailConstructLv = 0;
    EXPECT_FLOAT_EQ(mgr->GetImprisonmentProfit(), 10.0f);
    mgr->data.jailItem->jailConstructLv = 2;
    EXPECT_FLOAT_EQ(mgr->GetImprisonmentProfit(), 50000.0f);

    // Renovation level 1 with three lines.
    mgr->data.jailItem->jailConstructLv = 1;
    mgr->AddPlayerDollars(BigInteger("1000000000000"));
    for (int line = 0; line < 3; ++line) ASSERT_TRUE(PLDataMgr::Instance->BuildAProductLine(line)) << line;
    EXPECT_FLOAT_EQ(mgr->GetImprisonmentProfit(), 1500.0f);
}

TEST_F(GameDataMgrJail, RenovationFromLevelZeroResetsSavesAndReloadsTheScene) {
    Interface::RegisterPanel(GameDataMgr::ReconstructTransitionPath);
    Interface ui;
    Broadcasts events;
    PLDataMgr* lines = PLDataMgr::Instance;
    mgr->AddPlayerDollars(BigInteger("1000000000000"));
    mgr->AddPlayerDiamonds(40);
    for (int line = 0; line < 3; ++line) ASSERT_TRUE(lines->BuildAProductLine(line));
    lines->OnPLPermanentEffect(1, 1, 0);  // line 1's cut-time effect survives
    mgr->UpgradeJailLv();
    mgr->UpgradeJailLv();
    mgr->JailCeilUpgrade();
    mgr->BuildANewGate();
    mgr->UpgradeGateLv(0, 0);
    mgr->DoAJailActivity(1);
    EventCenter::Broadcast(EventDefine::vendFetched);
    const GameData before = mgr->data;
    const uint64_t sceneManager = mgr->GetInstanceID();
    events.dollars.clear();
    events.diamonds.clear();
    events.gateBuilds.clear();

    mgr->JailConstructUpgrade();

    EXPECT_EQ(mgr->GetJailConstructLv(), 1);
    EXPECT_EQ(mgr->GetPlayerDollars(), 100);
    EXPECT_EQ(mgr->GetPlayerDiamonds(), 0);
    EXPECT_EQ(events.dollars, std::vector<BigInteger>{100});
    EXPECT_EQ(events.diamonds, std::vector<int>{0});
    EXPECT_EQ(mgr->GetLvOfJail(), 0);
    EXPECT_EQ(mgr->data.jailItem->jailAcId, -1);
    EXPECT_EQ(mgr->data.jailItem->jailAcBeginTime, 0);
    EXPECT_EQ(mgr->GetNumOfGates(), 1);
    EXPECT_EQ(mgr->GetLvOfGate(0), 0);
    EXPECT_EQ(events.gateBuilds, std::vector<int>{0});
    EXPECT_EQ(mgr->GetLvOfCeil(), 0);
    EXPECT_EQ(events.reconstructs, std::vector<int>{1});
    ASSERT_NE(lines->GetLinesAlreadyBuild(), nullptr);
    EXPECT_EQ(*lines->GetLinesAlreadyBuild(), std::vector<int>{0});
    EXPECT_FALSE(lines->IsProductLineAlreadyBuild(1));
    EXPECT_EQ(lines->data.m_parmanentDic.at("1").PermanentEffectLv_2(), 0);  // its effect stays
    // The task fields stay as they were.
    EXPECT_EQ(mgr->data.vendTimes, before.vendTimes);
    EXPECT_EQ(mgr->data.curTasks, before.curTasks);
    EXPECT_EQ(mgr->data.taskCursor, before.taskCursor);
    EXPECT_EQ(mgr->data.vendTargetTimes, before.vendTargetTimes);

    // Both records saved as on leaving the app, the tip flag stored, the transition shown.
    nlohmann::ordered_json saved = gdtest::ReadSave(h, "gamedata.json");
    EXPECT_EQ(saved["playerItem"]["playerDollars"], "100");
    EXPECT_EQ(saved["jailItem"]["jailConstructLv"], 1);
    EXPECT_EQ(saved["gateDic"].size(), 1u);
    EXPECT_EQ(gdtest::ReadSave(h, "pldata.json")["m_productLineDic"].size(), 1u);
    EXPECT_EQ(engine::Settings::GetInt("Reconstruct", 0), 1);
    EXPECT_EQ(ui.SystemPanels(), std::vector<std::string>{GameDataMgr::ReconstructTransitionPath});

    // The scene reloads in the background 4.6 s later and starts as for a returning player.
    h.StepSeconds(4.5);
    ASSERT_NE(GameDataMgr::Instance, nullptr);
    EXPECT_EQ(GameDataMgr::Instance->GetInstanceID(), sceneManager);
    EXPECT_TRUE(events.sceneLoadProgress.empty());
    h.StepSeconds(0.5);
    ASSERT_NE(GameDataMgr::Instance, nullptr);
    EXPECT_NE(GameDataMgr::Instance->GetInstanceID(), sceneManager);
    EXPECT_FALSE(events.sceneLoadProgress.empty());  // a background load reports its progress
    mgr = GameDataMgr::Instance;
    EXPECT_EQ(mgr->GetJailConstructLv(), 1);
    // The saved 100, plus the few seconds of the transition paid as time away (line 0 earns
    // 3000 a minute at this renovation level).
    EXPECT_GE(mgr->GetPlayerDollars(), 100);
    EXPECT_LE(mgr->GetPlayerDollars(), 100 + 3000 * 6 / 60);
    EXPECT_EQ(mgr->GetNumOfGates(), 1);
    EXPECT_EQ(mgr->data.vendTimes, before.vendTimes);
    EXPECT_EQ(*PLDataMgr::Instance->GetLinesAlreadyBuild(), std::vector<int>{0});
    EXPECT_FLOAT_EQ(mgr->GetImprisonmentProfit(), 500.0f);
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

}  // namespace
