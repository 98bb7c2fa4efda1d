// The prison as built: every waypoint chain of the scene and of every pooled template leads to
// an end or closes into a loop, and every station's waypoint is owned by its own place.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/Content.h"
#include "core/PoolMgr.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "simulation/walkers/Point.h"
#include "tests/support/Harness.h"
#include "tests/support/LateGame.h"

namespace {

bool IsStationKind(POINT_TYPE t) {
    const int v = static_cast<int>(t);
    return v >= static_cast<int>(POINT_TYPE::PROLINE1) && v <= static_cast<int>(POINT_TYPE::RELEASE);
}

// Follows `start` to an END point or back onto itself; a chain that stops elsewhere is an error.
std::string WalkChain(Point* start) {
    std::set<Point*> seen;
    for (Point* p = start; p; p = p->nextPoint.get()) {
        if (!seen.insert(p).second) return "";  // a loop: patrols close on themselves
        if (p->pointType == POINT_TYPE::END) return "";
        if (!p->nextPoint) {
            // A chain of one is a place, not a route.
            if (p == start) return "";
            return "chain from " + start->gameObject()->name + " stops at " + p->gameObject()->name;
        }
    }
    return "";
}

TEST(PrisonContent, EveryChainEndsAndEveryStationPointBelongsToItsPlace) {
    Harness h;
    PrepareLateGame(h.dataDir());
    h.LoadScene(kStartSceneName);
    for (int frames = 0; frames < 400 && engine::SceneManager::GetActiveSceneName() != "Game"; ++frames) h.Step(1);
    ASSERT_EQ(engine::SceneManager::GetActiveSceneName(), "Game");
    h.StepSeconds(60);  // every building of the late game stands, and the walkers are out

    size_t stationPoints = 0;
    for (Point* p : engine::GameObject::FindObjectsOfType<Point>()) {
        EXPECT_EQ(WalkChain(p), "");
        if (!IsStationKind(p->pointType)) continue;
        ++stationPoints;
        ASSERT_TRUE(p->ownGameObj) << p->gameObject()->name << " has no owner";
        EXPECT_TRUE(p->transform()->IsChildOf(p->ownGameObj->transform()))
            << p->gameObject()->name << " is not under its place " << p->ownGameObj->name;
    }
    // Check points, beds, lines' units and places, seats, machines and desks all have theirs.
    EXPECT_GT(stationPoints, 100u);
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

}  // namespace
