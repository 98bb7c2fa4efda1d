// The live prison in the real game scene: a new player's prison earns exactly what its checks
// and work cycles are worth, prisoners flow in and out, and a returning player's prison is
// rebuilt from the stored counts and the line records.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/Content.h"
#include "core/BigInteger.h"
#include "core/EventCenter.h"
#include "core/UIManager.h"
#include "economy/GameDataMgr.h"
#include "economy/PLDataMgr.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "simulation/lines/BasePLMgr.h"
#include "simulation/stations/CellMgr.h"
#include "simulation/stations/GateMgr.h"
#include "simulation/walkers/Prisoner.h"
#include "simulation/walkers/PrisonerMgr.h"
#include "tests/support/Harness.h"
#include "tests/support/LateGame.h"

namespace {

void BootIntoGame(Harness& h) {
    h.LoadScene(kStartSceneName);
    for (int frames = 0; frames < 400 && engine::SceneManager::GetActiveSceneName() != "Game"; ++frames) h.Step(1);
    ASSERT_EQ(engine::SceneManager::GetActiveSceneName(), "Game");
    h.Step(1);
}

// What the prison pays, counted from the events that pay and from the wallet's broadcasts.
struct MoneyWatch {
    BigInteger last;
    BigInteger expectedGain{0};
    BigInteger seenGain{0};
    long long walletChanges = 0;
    long long checks = 0;
    long long cycles = 0;
    long long letOut = 0;
    long long released = 0;

    static inline MoneyWatch* current = nullptr;
    static void OnDollars(const BigInteger& now) {
        current->seenGain += now - current->last;
        current->last = now;
        ++current->walletChanges;
    }
    // The fee is in the wallet before the check point hands the prisoner on.
    static void OnCheck(Prisoner*) {
        ++current->checks;
        current->expectedGain += BigFromDouble(GameDataMgr::Instance->GetImprisonmentProfit());
    }
    // Heard after the economy paid the cycle (its listener came first).
    static void OnCycle(int line) {
        ++current->cycles;
        const double places = ProductLineConfig::IsSpecialLine(line) ? PLDataMgr::Instance->GetNumOfLine(line) : 1.0;
        current->expectedGain += BigFromDouble(places * PLDataMgr::Instance->GetPLRevenuePerRound(line));
    }
    static void OnLetOut(Prisoner*) { ++current->letOut; }
    static void OnReleased(Prisoner*) { ++current->released; }

    void Start() {
        current = this;
        last = GameDataMgr::Instance->GetPlayerDollars();
        EventCenter::AddListener(EventDefine::PlayerDollarsChange, CallBack<BigInteger>(&OnDollars));
        EventCenter::AddListener(EventDefine::GateFinishedSendToPM, CallBack<Prisoner*>(&OnCheck));
        EventCenter::AddListener(EventDefine::PLPrisonWorkingDoneOnce, CallBack<int>(&OnCycle));
        EventCenter::AddListener(EventDefine::ArrangePrisonToGate, CallBack<Prisoner*>(&OnLetOut));
        EventCenter::AddListener(EventDefine::ReleaseFinishedSendToPM, CallBack<Prisoner*>(&OnReleased));
    }
};

size_t LivePrisoners() { return engine::GameObject::FindObjectsOfType<Prisoner>().size(); }

TEST(Prison, ANewPlayersFirstHourEarnsExactlyItsChecksAndCycles) {
    Harness h;
    BootIntoGame(h);
    UIManager::Instance->SkipNewUserGuide();
    ASSERT_EQ(GateMgr::Instance->GetGateCount(), 1);
    EXPECT_EQ(engine::Settings::GetInt("GateCount"), 1);
    EXPECT_EQ(engine::Settings::GetInt("CellBuildCount"), 1);

    MoneyWatch watch;
    watch.Start();
    const BigInteger start = GameDataMgr::Instance->GetPlayerDollars();
    long long releasedByQuarter[4] = {};
    size_t peakPrisoners = 0;
    for (int quarter = 0; quarter < 4; ++quarter) {
        for (int s = 0; s < 15 * 60; ++s) {
            h.StepSeconds(1);
            PrisonerMgr& pm = *PrisonerMgr::Instance;
            // Every checked prisoner is inside or waits before the cells until he is released.
            ASSERT_EQ(watch.checks - watch.released, pm.CurrNum() + static_cast<long long>(pm.waitPrisoners.size()));
            ASSERT_LE(pm.CurrNum(), pm.Capacity());
            ASSERT_GE(watch.letOut, watch.checks);
            for (int g = 0; g < GateMgr::Instance->GetGateCount(); ++g)
                ASSERT_LE(GateMgr::Instance->GetWaitPrisonerCountByGateNum(g), GateMgr::Instance->limitWaitPrisoners);
            peakPrisoners = std::max(peakPrisoners, LivePrisoners());
        }
        releasedByQuarter[quarter] = watch.released;
    }

    // A new player's one cell holds few, so the queue before it stops the cars: the hour is
    // paced by releases.
    EXPECT_GT(watch.checks, 30);
    EXPECT_GT(watch.cycles, 30);
    EXPECT_EQ(watch.walletChanges, watch.checks + watch.cycles) << "money from nowhere else";
    EXPECT_EQ(watch.seenGain, watch.expectedGain);
    EXPECT_EQ(GameDataMgr::Instance->GetPlayerDollars(), start + watch.expectedGain);
    // Releases keep happening, quarter after quarter.
    for (int q = 1; q < 4; ++q) EXPECT_GT(releasedByQuarter[q], releasedByQuarter[q - 1]);
    EXPECT_LT(peakPrisoners, 200u);
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

TEST(Prison, AReturningPlayersPrisonIsRebuiltFromTheStoredCounts) {
    Harness h;
    PrepareLateGame(h.dataDir());
    engine::Settings::SetInt("GateCount", 3);
    engine::Settings::SetInt("CellBuildCount", 20);
    BootIntoGame(h);

    EXPECT_EQ(GateMgr::Instance->GetGateCount(), 3);
    CellMgr::Instance->RefreshCells();
    EXPECT_EQ(CellMgr::Instance->cells.size(), 8u);  // sixteen builds: eight cells of two beds
    for (BasePLMgr* line : std::vector<BasePLMgr*>{PrisonerMgr::Instance->basePLMgrs[0].get()})
        EXPECT_EQ(line->GetWorkCount(), 9);
    // Working prisoners at the lines and a few sent to the cells, all counted inside.
    EXPECT_GT(PrisonerMgr::Instance->CurrNum(), 0);
    EXPECT_EQ(static_cast<size_t>(PrisonerMgr::Instance->CurrNum()), LivePrisoners());

    h.StepSeconds(120);
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

TEST(Prison, StoredCountsBeyondWhatCanBeBuiltAreClamped) {
    struct Case {
        int gateCount, cellBuildCount;
        int gates, cells;
    };
    // The late-game save holds six check points.
    const Case cases[] = {{0, 0, 1, 1}, {9, 40, 6, 8}, {-3, 2, 1, 1}};
    for (const Case& c : cases) {
        Harness h;
        PrepareLateGame(h.dataDir());
        engine::Settings::SetInt("GateCount", c.gateCount);
        engine::Settings::SetInt("CellBuildCount", c.cellBuildCount);
        BootIntoGame(h);
        EXPECT_EQ(GateMgr::Instance->GetGateCount(), c.gates) << c.gateCount;
        CellMgr::Instance->RefreshCells();
        EXPECT_EQ(static_cast<int>(CellMgr::Instance->cells.size()), c.cells) << c.cellBuildCount;
        EXPECT_GE(h.LogCount("restore: stored"), 1u);
    }
}

}  // namespace
