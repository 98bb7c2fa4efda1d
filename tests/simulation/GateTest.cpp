/*
 * Plays the prison's check points in the station test scene, from building them to the fee a
 * prisoner pays. A prisoner sent with ArrangePrisonToGate goes to the work point of an idle check
 * point or joins a queue; when the check ends the fee is paid, GateFinishedSendToPM is sent and
 * the queue moves up. The tests steer this through isOrder, which reserves a check point, and
 * waitPrisoners, its queue. Long queues also stop the cars, through a flag that GateMgr and CarMgr
 * both hold.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/BigInteger.h"
#include "engine/Settings.h"
#include "engine/fx/Renderer.h"
#include "engine/ui/Image.h"
#include "simulation/stations/Gate.h"
#include "simulation/stations/GateMgr.h"
#include "tests/simulation/StationScene.h"

namespace {
using stationtest::Heard;

// One frame in seconds; the measured check time may be off by one and a half of these.
constexpr float kFrame = 1.0f / 30.0f;
// Check time of a check point: 60 s over its prisoners per minute (5.8 at level 0, 5.9 at level 1).
constexpr float kLevel0Check = 10.344828f;
// About 0.18 s shorter than at level 0, or some five frames, so the allowed 1.5 frames still tell
// the two levels apart.
constexpr float kLevel1Check = 10.169492f;

// Every (check point, queue length) the check points announced.
struct QueueCounts {
    std::vector<std::pair<int, int>> seen;
    // The listener is bound to this object's address, so the recorder must stay in place for as
    // long as it listens.
    QueueCounts() { EventCenter::AddListener(EventDefine::GateWaitPrisonerCountChange, CallBack<int, int>(this, &QueueCounts::On)); }
    // Without the removal the event would go on calling a recorder that no longer exists, as each
    // one lives only for a test or a single case.
    ~QueueCounts() { EventCenter::RemoveListener(EventDefine::GateWaitPrisonerCountChange, CallBack<int, int>(this, &QueueCounts::On)); }
    void On(int gate, int length) { seen.emplace_back(gate, length); }
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class GateTest : public stationtest::StationScene {
protected:
    GateMgr& Mgr() { return *GateMgr::Instance; }
    // The index follows the order of building and equals gateNum.
    Gate* GateAt(int i) { return Mgr().RefreshGates().at(static_cast<size_t>(i)); }
    void Build(int count) {
        for (int i = 0; i < count; ++i) Mgr().OnGateBuild(0);
    }
    static glm::vec3 WaitHead(Gate* g) { return g->waitPoint->transform()->position(); }
    // A prisoner a few steps behind the check points' queues, at their height.
    Prisoner* Newcomer() { return SpawnPrisoner(GateMgr::kFirstGatePosition + glm::vec3(8.0f, 0.0f, 0.0f)); }
    // The place is chosen during the broadcast, so a test can look at the target and the queue at
    // once; only the walking needs steps.
    void Arrange(Prisoner* p) { EventCenter::Broadcast<Prisoner*>(EventDefine::ArrangePrisonToGate, p); }
};

// One wall closes the row behind the newest check point: the second build removes walls[0] and
// shows walls[1], and with all six standing no wall is left.
TEST_F(GateTest, CheckPointsStandInARowAlongZAndABuildBeyondSixAddsNothing) {
    Build(1);
    const auto& walls = Mgr().GateWall;
    ASSERT_GE(walls.size(), 5u);
    EXPECT_TRUE(walls[0]->activeSelf());
    // The economy's purchase reaches the manager through its build key.
    GameDataMgr::Instance->BuildANewGate();
    EXPECT_FALSE(walls[0]->activeSelf());
    EXPECT_TRUE(walls[1]->activeSelf());
    Build(5);

    // Neighbours stand 4.44 apart along z, starting at -3.04.
    const std::array<float, 6> z{-3.04f, 1.40f, 5.84f, 10.28f, 14.72f, 19.16f};
    ASSERT_EQ(Mgr().GetGateCount(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        Gate* g = GateAt(i);
        // Numbers count from 0 but names from 1, so number 0 is called Gate_1.
        EXPECT_EQ(g->gateNum, i);
        EXPECT_EQ(g->gameObject()->name, "Gate_" + std::to_string(i + 1));
        ExpectNear(g->transform()->position(), {46.07228f, 1.804167f, z[static_cast<size_t>(i)]});
    }
    for (const auto& wall : walls) EXPECT_FALSE(wall->activeSelf());
    // Seven builds asked for, six stand and six are counted.
    EXPECT_EQ(engine::Settings::GetInt("GateCount"), 6);
    EXPECT_EQ(h.LogCount("6 check points stand already"), 1u);
}

TEST_F(GateTest, ANewPrisonerGoesToTheFirstIdleCheckPointElseToTheShortestQueue) {
    // The state set up before the arrival and the check point expected to be chosen. With queues
    // of 2, 1 and 1 that is index 1, whose queue grows to 2.
    struct Case {
        const char* name;
        std::array<bool, 3> reserved;
        std::array<int, 3> queues;
        int gate;
        bool toWorkPoint;
    };
    const Case cases[] = {
        {"every check point idle", {false, false, false}, {0, 0, 0}, 0, true},
        {"the first idle one, not the first built", {true, false, true}, {0, 0, 0}, 1, true},
        {"every one reserved: head of the first-built queue", {true, true, true}, {0, 0, 0}, 0, false},
        {"queues 2, 1, 1: the earlier of the two shortest", {true, true, true}, {2, 1, 1}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.LoadScene("StationTest");
        h.Step();
        Build(3);
        for (int i = 0; i < 3; ++i) {
            Gate* g = GateAt(i);
            // Set by hand, so a check point can be reserved without anyone standing at it.
            g->isOrder = c.reserved[static_cast<size_t>(i)];
            for (int k = 0; k < c.queues[static_cast<size_t>(i)]; ++k) {
                Prisoner* q = Newcomer();
                // Queued prisoners are lined up one unit apart along x and put into the list
                // directly, without going through the arrange event.
                q->setNextPosition(WaitHead(g).x + static_cast<float>(k), q->transform()->position().y, WaitHead(g).z, "-x");
                g->waitPrisoners.emplace_back(q);
            }
        }
        // Created after the queues are filled, so it hears only what the arrival below causes.
        QueueCounts counts;
        Prisoner* p = Newcomer();
        Arrange(p);

        Gate* g = GateAt(c.gate);
        const int before = c.queues[static_cast<size_t>(c.gate)];
        EXPECT_TRUE(g->isOrder);
        if (c.toWorkPoint) {
            EXPECT_TRUE(p->targetPoint == g->workPoint);
            EXPECT_TRUE(p->isMovingPoint);
            EXPECT_EQ(g->WaitCount(), 0);
            // Going straight to the work point leaves the queue as it was, so no length is
            // announced.
            EXPECT_TRUE(counts.seen.empty());
            continue;
        }
        ASSERT_EQ(g->WaitCount(), before + 1);
        EXPECT_TRUE(g->waitPrisoners.back() == p);
        EXPECT_EQ(counts.seen, (std::vector<std::pair<int, int>>{{c.gate, before + 1}}));
        // The head of a queue has a waypoint of its own to walk to. Those behind him get a
        // computed position, one unit further along x for each prisoner ahead, and a direction to
        // face.
        if (before == 0) {
            EXPECT_TRUE(p->targetPoint == g->waitPoint);
        } else {
            EXPECT_TRUE(p->isMovingPosition);
            ExpectNear(p->targetPosition, WaitHead(g) + glm::vec3(static_cast<float>(before), 0.0f, 0.0f));
            EXPECT_EQ(p->lookDir, "-x");
        }
    }
}

TEST_F(GateTest, TheQueueGrowsAlongPlusXFacingMinusXAndMovesUpWhenACheckEnds) {
    Build(1);
    Gate* g = GateAt(0);
    Heard finished(EventDefine::GateFinishedSendToPM);
    std::vector<Prisoner*> p;
    for (int i = 0; i < 4; ++i) {
        p.push_back(Newcomer());
        Arrange(p.back());
    }
    // Long enough for all four to reach their places, yet shorter than either check time above, so
    // the first is still being checked.
    h.StepSeconds(6.0);
    const glm::vec3 head = WaitHead(g);
    // The argument is the index of the prisoner at the head; those after him must follow at 1, 2
    // and so on. Facing is checked from the second in the queue onwards.
    auto expectQueue = [&](int first) {
        ExpectNear(p[static_cast<size_t>(first)]->transform()->position(), head);
        for (int k = 1; first + k < 4; ++k) {
            SCOPED_TRACE(k);
            Prisoner* q = p[static_cast<size_t>(first + k)];
            ExpectNear(q->transform()->position(), head + glm::vec3(static_cast<float>(k), 0.0f, 0.0f));
            // Allows about 8 degrees off the -x direction.
            EXPECT_LT(q->transform()->forward().x, -0.99f);
        }
    };
    EXPECT_TRUE(g->isShow);  // the first is under check at the work point
    ExpectNear(p[0]->transform()->position(), g->workPoint->transform()->position());
    expectQueue(1);

    ASSERT_TRUE(StepUntil([&] { return !finished.prisoners.empty(); }, 12.0));
    EXPECT_TRUE(finished.prisoners.front() == p[0]);
    h.StepSeconds(3.0);
    ExpectNear(p[1]->transform()->position(), g->workPoint->transform()->position());
    EXPECT_TRUE(g->isShow);
    // Of the four, one is finished and one is now under check, which leaves two.
    EXPECT_EQ(g->WaitCount(), 2);
    expectQueue(2);
}

TEST_F(GateTest, TheTenthInAQueueStopsTheCarsUntilEveryQueueIsShorterAgain) {
    Build(2);
    Gate* first = GateAt(0);
    Gate* second = GateAt(1);
    // With both check points reserved, every arrival has to join a queue.
    first->isOrder = second->isOrder = true;
    CarMgr& cars = *CarMgr::Instance;
    // The cars are set running by hand, so that a stop can be seen.
    cars.isStart = true;

    // Queues fill in turn: after 18 prisoners both hold 9.
    for (int i = 0; i < 18; ++i) Arrange(Newcomer());
    EXPECT_EQ(first->WaitCount(), 9);
    EXPECT_EQ(second->WaitCount(), 9);
    EXPECT_TRUE(cars.gateFlag);

    // Each row builds on the one before. The cars stop once a queue holds 10 and start again only
    // when every queue is down to 9 or less.
    struct Step {
        const char* name;
        Gate* movesUp;  // null: one more prisoner arrives instead
        bool carsRun;
    };
    const Step steps[] = {
        {"the first queue reaches 10", nullptr, false},
        {"the second queue reaches 10", nullptr, false},
        {"the first queue moves up to 9, the second still holds 10", first, false},
        {"the second moves up too: every queue below 10", second, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        if (s.movesUp) {
            s.movesUp->isOrder = false;  // its check ended
            // With the reservation cleared, this call takes the head out of the queue, so 10
            // waiting become 9.
            s.movesUp->CheckWaitPrisoners();
        } else {
            Arrange(Newcomer());
        }
        EXPECT_EQ(Mgr().gateFlag, s.carsRun);
        // The manager's flag and the cars' copy must change together, and the cars' running state
        // with them.
        EXPECT_EQ(cars.gateFlag, s.carsRun);
        EXPECT_EQ(cars.isStart, s.carsRun);
    }
}

TEST_F(GateTest, APrisonerFindingTheShortestQueueFullIsRemovedUncounted) {
    Build(1);
    Gate* g = GateAt(0);
    g->isOrder = true;
    // The check point is reserved, so all fifteen join the queue and fill it.
    for (int i = 0; i < 15; ++i) Arrange(Newcomer());
    ASSERT_EQ(g->WaitCount(), 15);

    QueueCounts counts;
    // Held by a Ref because the prisoner is destroyed: the Ref then tests false, where a plain
    // pointer would dangle.
    engine::Ref<Prisoner> late = Newcomer();
    Arrange(late.get());
    h.Step();
    EXPECT_FALSE(late);
    EXPECT_EQ(g->WaitCount(), 15);
    EXPECT_EQ(Mgr().GetWaitPrisonerCountByGateNum(0), 15);
    // The prisoner turned away neither lengthens the queue nor causes an announcement.
    EXPECT_TRUE(counts.seen.empty());
}

TEST_F(GateTest, TheFeeIsPaidOnceAfterTheFullCheckTimeAlsoWithoutASaveRecord) {
    struct Case {
        const char* name;
        int gate;
        bool upgrade;
        float checkTime;
        bool logged;
    };
    const Case cases[] = {
        {"a recorded check point at level 1", 0, true, kLevel1Check, false},
        {"a check point without a save record: its level-0 time", 1, false, kLevel0Check, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.LoadScene("StationTest");
        h.Step();
        // This call builds check point 0 with its save record; the plain CreateGate after it only
        // puts up the second one.
        Mgr().OnGateBuild(0);
        Mgr().CreateGate();  // no save record for check point 1
        if (c.upgrade) GameDataMgr::Instance->UpgradeGateLv(0, 1);
        // Reserving the earlier check points sends the prisoner to the one under test, as the
        // first idle one is preferred.
        for (int i = 0; i < c.gate; ++i) GateAt(i)->isOrder = true;
        Gate* g = GateAt(c.gate);
        // Taken before the case runs, so the difference at the end counts only its own messages.
        const size_t logsBefore = h.LogCount("has no check time");
        Heard finished(EventDefine::GateFinishedSendToPM);
        Prisoner* p = SpawnPrisoner(g->workPoint->transform()->position() + glm::vec3(2.0f, 0.0f, 0.0f));
        Arrange(p);

        ASSERT_TRUE(StepUntil([&] { return g->isShow; }, 3.0));
        // The check time runs from the frame in which the check begins, not from the prisoner's
        // sending.
        const double start = Now();
        const BigInteger wallet = GameDataMgr::Instance->GetPlayerDollars();
        h.StepSeconds(c.checkTime / 2.0f);
        ASSERT_TRUE(g->timerImage);
        EXPECT_NEAR(g->timerImage->fillAmount, 0.5f, 0.01f);
        const glm::vec3 at = g->transform()->position();
        ExpectNear(g->timer->transform()->position(), {at.x - 2.7f, 0.5f, at.z - 0.1f});
        // Halfway through the check nothing has been paid yet.
        EXPECT_EQ(GameDataMgr::Instance->GetPlayerDollars(), wallet);

        ASSERT_TRUE(StepUntil([&] { return !finished.prisoners.empty(); }, c.checkTime));
        EXPECT_NEAR(Now() - start, c.checkTime, 1.5 * kFrame);
        EXPECT_TRUE(finished.prisoners.front() == p);
        // No lines built: 10 a prisoner at renovation level 0.
        EXPECT_EQ(GameDataMgr::Instance->GetPlayerDollars(), BigInteger(wallet + 10));
        EXPECT_TRUE(g->money_up->activeSelf());
        EXPECT_EQ(g->money_up->GetComponentInChildren<engine::TextMesh>(true)->text, "10");
        EXPECT_EQ(g->ps->playCount, 1);
        EXPECT_EQ(g->saomiao->playCount, 1);
        EXPECT_EQ(Mgr().audioSource->lastOneShot, "baoQian");
        // The timer object is gone once the check is over, and the check point is neither busy nor
        // reserved.
        EXPECT_FALSE(g->timer);
        EXPECT_FALSE(g->isShow || g->isOrder);

        h.StepSeconds(1.1);
        EXPECT_FALSE(g->money_up->activeSelf());
        // Two more check times pass with nobody there; a check that ran on by itself would pay a
        // second fee or send the prisoner again.
        h.StepSeconds(2.0 * c.checkTime);
        EXPECT_EQ(GameDataMgr::Instance->GetPlayerDollars(), BigInteger(wallet + 10));
        EXPECT_EQ(finished.prisoners.size(), 1u);
        // The missing record is reported once for the whole check, not once per frame.
        EXPECT_EQ(h.LogCount("has no check time") - logsBefore, c.logged ? 1u : 0u);
    }
}

TEST_F(GateTest, PrisonersSentBeforeAnyCheckPointStandsWaitForTheFirst) {
    Prisoner* a = Newcomer();
    Prisoner* b = Newcomer();
    Arrange(a);
    Arrange(b);
    h.Step();
    EXPECT_FALSE(a->isMovingPoint || a->isMovingPosition);
    // Both prisoners stay where they are, and each of them causes one message.
    EXPECT_EQ(h.LogCount("no check point stands yet"), 2u);

    Build(1);
    Gate* g = GateAt(0);
    // The first build hands out the waiting prisoners in the order they were sent: the earlier one
    // gets the work point, the later one the head of the queue.
    EXPECT_TRUE(a->targetPoint == g->workPoint);
    EXPECT_TRUE(g->isOrder);
    EXPECT_TRUE(b->targetPoint == g->waitPoint);
    EXPECT_EQ(g->WaitCount(), 1);
    EXPECT_TRUE(Mgr().pendingPrisoners.empty());
}

}  // namespace
