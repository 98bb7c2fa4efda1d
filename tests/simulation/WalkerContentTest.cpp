/*
 * Checks the walkers' part of the prison at two levels: one test reads the waypoint chains and
 * manager references without moving anyone, the other steps game time while a car and released
 * prisoners travel to their ends. Both use the scene that SetUp has built and stepped once. The
 * driving test relies on the car route having the three points that the first test checks.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/fx/Renderer.h"
#include "tests/simulation/WalkerScene.h"

namespace {
using namespace walker_test;

// The kinds along a route from `from`, up to the first point without a successor.
std::vector<POINT_TYPE> Route(Point* from) {
    std::vector<POINT_TYPE> kinds;
    std::set<Point*> seen;
    // A null start gives an empty list, and a point met twice ends the walk, so a looped chain A,
    // B, A yields two kinds instead of running forever.
    for (Point* p = from; p && seen.insert(p).second; p = p->nextPoint.get()) kinds.push_back(p->pointType);
    return kinds;
}

class WalkerContentTest : public WalkerScene {
protected:
    void SetUp() override { LoadWalkers(); }
};

TEST_F(WalkerContentTest, RoutesLeadToTheirEndAndTheQueueHeadHasNoArrivalAction) {
    using T = POINT_TYPE;
    EXPECT_EQ(Route(cars()->saveStartPoint.get()), (std::vector<T>{T::START, T::PARKING, T::END}));
    const std::vector<T> out = Route(pm()->releasedPoint.get());
    // Calling back() on an empty vector is undefined, so an empty route must stop the test here.
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back(), T::END);
    // A prisoner stops at every kind but PARKING, so the way out is made of those.
    for (size_t i = 0; i + 1 < out.size(); ++i) EXPECT_EQ(out[i], T::PARKING) << i;
    EXPECT_EQ(pm()->waitPointForCell->pointType, T::NORMAL);
    ASSERT_TRUE(pm()->startPoint);
    EXPECT_EQ(pm()->modelPath.size(), 3u);
    EXPECT_EQ(refs.toCellWhenRestart.size(), 3u);
    EXPECT_EQ(refs.prisonerMgr, pm());
    EXPECT_EQ(refs.carMgr, cars());
    EXPECT_NE(pm()->gameObject()->GetComponentInChildren<engine::TextMesh>(true), nullptr);
}

TEST_F(WalkerContentTest, ACarDrivesItsRouteAndAReleasedPrisonerWalksOut) {
    cars()->StartCar();
    engine::GameObject* car = cars()->transform()->GetChild(0)->gameObject();
    // Deactivation marks the end of the drive; 60 seconds allows 60 * 30 + 1 = 1801 steps before
    // the wait fails.
    ASSERT_TRUE(StepUntil([car] { return !car->activeSelf(); }, 60.0));
    EXPECT_EQ(PoolMgr::Instance->GetPoolSize(CarMgr::kCarPath), 1);
    // Two hops from START pass PARKING and reach END.
    EXPECT_LE(glm::distance(car->transform()->position(), cars()->saveStartPoint->nextPoint->nextPoint->transform()->position()), 0.2f);

    for (const std::string& path : pm()->modelPath) {
        SCOPED_TRACE(path);
        pm()->modelPath = {path};
        Prisoner* p = NewPrisoner(pm()->startPoint->transform()->position());
        pm()->currNum = 1;
        pm()->AfterRelease(p);
        EXPECT_TRUE(p->coll->enabled());
        ASSERT_TRUE(StepUntil([p] { return !p->gameObject()->activeSelf(); }, 60.0));
        EXPECT_FALSE(p->coll->enabled());
        pm()->modelPath = {"Prefabs/Role/Prisoner_1", "Prefabs/Role/Prisoner_2", "Prefabs/Role/Prisoner_3"};
    }
}

}  // namespace
