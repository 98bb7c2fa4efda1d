// The prison's decor in the real game scene: guards and the policeman walk closed loops and
// stand their time at every waypoint, the event sends a policeman out, the exit door stays open
// while prisoners pass it, and the cooks keep their working rhythm.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/prison/Layout.h"
#include "core/EventCenter.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "simulation/GameCtrl.h"
#include "simulation/decor/ColliderCheck.h"
#include "simulation/decor/Cook.h"
#include "simulation/decor/Policeman.h"
#include "simulation/decor/PolicemanMgr.h"
#include "simulation/decor/PrisonGuard1.h"
#include "simulation/walkers/Prisoner.h"
#include "simulation/walkers/PrisonerMgr.h"
#include "tests/support/Harness.h"

namespace {
using engine::GameObject;

constexpr double kFrame = 1.0 / 30.0;

class DecorTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.LoadScene("Game");
        h.Step(1);
    }
    double Now() const { return engine::Time::timeAsDouble(); }
    Harness h;
};

// ---------------------------------------------------------------- walkers

// The waypoints from `start` along their successors until one comes again; empty when a
// waypoint has none.
std::vector<Point*> LoopFrom(Point* start) {
    std::vector<Point*> loop;
    for (Point* p = start; p; p = p->nextPoint.get()) {
        if (!loop.empty() && p == loop.front()) return loop;
        if (loop.size() > 16) break;
        loop.push_back(p);
    }
    return {};
}

// What a walker did: the waypoints he reached, where he stood then, and how long he stood.
struct WalkLog {
    WalkLog(RouteWalker* w, float stand) : walker(w), standTime(stand) {}
    RouteWalker* walker;
    float standTime;
    std::vector<Point*> loop;  // from his first target
    std::vector<Point*> reached;
    std::vector<float> missedBy;  // distance from the waypoint on arrival
    std::vector<double> stood;
    bool wasMoving = true;
    double arrivedAt = 0.0;

    void Watch(double now) {
        if (wasMoving && !walker->isMoving) {
            reached.push_back(walker->targetPoint.get());
            missedBy.push_back(glm::distance(walker->transform()->position(), walker->targetPoint->transform()->position()));
            arrivedAt = now;
        }
        if (!wasMoving && walker->isMoving) stood.push_back(now - arrivedAt);
        wasMoving = walker->isMoving;
    }
};

TEST_F(DecorTest, GuardsAndThePolicemanWalkClosedLoopsStandingTheirTimeAtEveryWaypoint) {
    std::vector<WalkLog> logs;
    for (PrisonGuard1* g : GameObject::FindObjectsOfType<PrisonGuard1>()) logs.emplace_back(g, g->waitTime);
    for (Policeman* p : GameObject::FindObjectsOfType<Policeman>()) logs.emplace_back(p, p->tempTime);
    ASSERT_EQ(logs.size(), std::size(layout::kGuardRoutes) + 1);
    for (WalkLog& log : logs) {
        SCOPED_TRACE(log.walker->gameObject()->name);
        ASSERT_TRUE(log.walker->isMoving);
        log.loop = LoopFrom(log.walker->targetPoint.get());
        ASSERT_EQ(log.loop.size(), 4u) << "a closed loop of four waypoints";
    }
    // A guard's start step put him on his first leg, up to 20 along +z from its start.
    for (size_t g = 0; g < std::size(layout::kGuardRoutes); ++g) {
        const glm::vec3 start = layout::kGuardRoutes[g][0];
        const glm::vec3 at = logs[g].walker->transform()->position();
        EXPECT_NEAR(at.x, start.x, 1e-3f);
        EXPECT_GE(at.z, start.z);
        EXPECT_LE(at.z, start.z + 20.0f + 0.1f);
    }

    // Long enough for the longest loop (the west guard's: 224 at 1.5, four stands of 1 s).
    for (double t = 0.0; t < 160.0; t += kFrame) {
        h.Step(1);
        for (WalkLog& log : logs) log.Watch(Now());
    }
    for (const WalkLog& log : logs) {
        SCOPED_TRACE(log.walker->gameObject()->name);
        ASSERT_GE(log.reached.size(), log.loop.size()) << "round the whole loop";
        for (size_t i = 0; i < log.reached.size(); ++i) {
            EXPECT_EQ(log.reached[i], log.loop[i % log.loop.size()]) << "arrival " << i;
            EXPECT_LE(log.missedBy[i], log.walker->distance);
        }
        // Round again: on from the last waypoint to its successor.
        const size_t n = log.reached.size();
        EXPECT_EQ(log.walker->targetPoint.get(), log.loop[(log.walker->isMoving ? n : n - 1) % log.loop.size()]);
        for (double s : log.stood) {
            EXPECT_GE(s, log.standTime - 1e-6);
            EXPECT_LE(s, log.standTime + 2 * kFrame);
        }
    }
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

TEST_F(DecorTest, ThePolicemanEventSendsOneOutFromTheNamedWaypoint) {
    Point* from = LoopFrom(GameObject::FindObjectsOfType<Policeman>().at(0)->targetPoint.get()).at(2);
    const size_t before = GameObject::FindObjectsOfType<Policeman>().size();
    EventCenter::Broadcast<Point*>(EventDefine::CreatePoliceman, from);
    std::vector<Policeman*> all = GameObject::FindObjectsOfType<Policeman>();
    ASSERT_EQ(all.size(), before + 1);
    Policeman* sent = all.back();
    EXPECT_EQ(sent->gameObject()->name, PolicemanMgr::kPolicemanPath);
    EXPECT_EQ(sent->transform()->parent(), PolicemanMgr::Instance->transform());
    EXPECT_EQ(sent->transform()->position(), from->transform()->position());
    EXPECT_EQ(sent->targetPoint.get(), from->nextPoint.get());
    EXPECT_TRUE(sent->isMoving);
    h.StepSeconds(1.0);
    EXPECT_LT(glm::distance(sent->transform()->position(), from->nextPoint->transform()->position()),
              glm::distance(from->transform()->position(), from->nextPoint->transform()->position()));
}

// ---------------------------------------------------------------- the exit door

// Whether a prisoner's box, reaching `reach` from his centre along x and z, overlaps the door's
// trigger on the floor. Turned about y, a square box reaches from half its side (surely inside)
// to half its diagonal (possibly inside).
bool Overlaps(Prisoner* p, engine::BoxCollider* trigger, float reach) {
    auto* box = p->gameObject()->GetComponent<engine::BoxCollider>();
    if (!p->gameObject()->activeInHierarchy() || !box->enabled()) return false;
    const glm::vec3 d = glm::abs(p->transform()->TransformPoint(box->center) - trigger->transform()->TransformPoint(trigger->center));
    return d.x < trigger->size.x * 0.5f + reach && d.z < trigger->size.z * 0.5f + reach;
}

TEST(ExitDoor, IsOpenExactlyWhilePrisonersAreInside) {
    struct Case {
        double gap;  // seconds between the two releases
        int opens;
    };
    // Close behind each other the door stays open for both; far apart it opens for each.
    const Case cases[] = {{0.5, 1}, {5.0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        Harness run;
        run.LoadScene("Game");
        run.Step(1);
        PrisonerMgr* pm = PrisonerMgr::Instance.get();
        auto* door = GameObject::Find("ExitDoor")->GetComponent<ColliderCheck>();
        auto* trigger = door->gameObject()->GetComponent<engine::BoxCollider>();
        ASSERT_TRUE(trigger->isTrigger);
        Prisoner* first = pm->CreatePrisonerByPosition(pm->releasedPoint.get());
        Prisoner* second = pm->CreatePrisonerByPosition(pm->releasedPoint.get());
        run.Step(1);
        pm->SetCurrNum(2);
        pm->AfterRelease(first);

        int opens = 0, checked = 0;
        bool returned[2] = {false, false};  // seen back in the pool (which may hand them out again)
        bool wasOpen = false, secondOut = false;
        for (double t = 0.0; t < 20.0; t += kFrame) {
            if (!secondOut && t >= c.gap) {
                pm->AfterRelease(second);
                secondOut = true;
            }
            run.Step(1);
            bool wellInside = false, nearby = false;
            for (int i = 0; i < 2; ++i) {
                Prisoner* p = i == 0 ? first : second;
                const float half = p->gameObject()->GetComponent<engine::BoxCollider>()->size.x * 0.5f;
                wellInside |= Overlaps(p, trigger, half - 0.05f);
                nearby |= Overlaps(p, trigger, half * std::sqrt(2.0f) + 0.05f);
                returned[i] |= !p->gameObject()->activeSelf();
            }
            if (wellInside) {
                EXPECT_TRUE(door->isOpen) << "at " << t;
                ++checked;
            }
            if (!nearby) {
                EXPECT_FALSE(door->isOpen) << "at " << t;
            }
            EXPECT_EQ(door->exitDoor->GetBool("isOpen"), door->isOpen);
            opens += door->isOpen && !wasOpen;
            wasOpen = door->isOpen;
        }
        EXPECT_GT(checked, 30) << "both walked through the door";
        EXPECT_EQ(opens, c.opens);
        EXPECT_TRUE(returned[0] && returned[1]) << "both went all the way out";
        EXPECT_EQ(run.ErrorCount(), 0u) << run.LogText();
    }
}

// ---------------------------------------------------------------- cooks

// When a cook's "isStart" and "reStart" were last switched on, over a stretch of frames.
struct CookLog {
    explicit CookLog(Cook* c) : cook(c) {}
    Cook* cook;
    std::vector<double> starts, restarts;
    bool started = false, restarted = false;
    void Watch(double now) {
        const bool s = cook->animator && cook->animator->GetBool("isStart");
        const bool r = cook->animator && cook->animator->GetBool("reStart");
        if (s && !started) starts.push_back(now);
        if (r && !restarted) restarts.push_back(now);
        started = s;
        restarted = r;
    }
};

TEST_F(DecorTest, ACookWorksFiveToTenSecondsAfterHisStartAndRestartsHalfWayThroughHisWork) {
    CookLog kitchen{GameObject::Find("Kitchen")->GetComponentInChildren<Cook>()};
    Cook* second = GameCtrl::Instance->cook2->GetComponent<Cook>();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(GameCtrl::Instance->cook3->GetComponent<Cook>(), nullptr);
    CookLog shown{second};
    const double sceneStart = Now();  // the start steps ran in the frame just run
    double shownAt = 0.0;
    for (double t = 0.0; t < 60.0; t += kFrame) {
        if (t >= 3.0 && shownAt == 0.0) {
            GameCtrl::Instance->ActiveCook2();
            shownAt = Now() + kFrame;  // his start step comes with the next frame
        }
        h.Step(1);
        kitchen.Watch(Now());
        shown.Watch(Now());
    }
    struct Case {
        CookLog& log;
        double from;
    };
    for (const Case& c : {Case{kitchen, sceneStart}, Case{shown, shownAt}}) {
        SCOPED_TRACE(c.log.cook->gameObject()->name);
        ASSERT_GE(c.log.starts.size(), 3u);
        ASSERT_GE(c.log.restarts.size(), 2u);
        double waitFrom = c.from;
        for (size_t i = 0; i < c.log.starts.size(); ++i) {
            EXPECT_GE(c.log.starts[i] - waitFrom, 5.0 - 1e-6) << "start " << i;
            EXPECT_LE(c.log.starts[i] - waitFrom, 10.0 + 2 * kFrame) << "start " << i;
            if (i >= c.log.restarts.size()) break;
            // "other" (3 s) past its middle.
            EXPECT_NEAR(c.log.restarts[i] - c.log.starts[i], 1.5, 3 * kFrame) << "restart " << i;
            waitFrom = c.log.restarts[i];
        }
    }
}

}  // namespace
