/*
 * Checks when prison cars leave, what pauses them and how long they stay parked, by stepping
 * simulated time. Plain listener functions record each parking and queue event in file-level
 * variables, which the scene tests compare with the cars' own fields. SetUp clears those records
 * before subscribing, so nothing carries over from an earlier test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "simulation/walkers/Car.h"
#include "tests/simulation/WalkerScene.h"

namespace {
using namespace walker_test;

struct Park {
    double at;
    int count;
};
std::vector<Park> parks;
int linesLong = 0, linesShort = 0;
void OnPark(int count) { parks.push_back({engine::Time::timeAsDouble(), count}); }
void OnLong() { ++linesLong; }
void OnShort() { ++linesShort; }

class CarTest : public WalkerScene {
protected:
    void SetUp() override {
        LoadWalkers();
        parks.clear();
        linesLong = linesShort = 0;
        EventCenter::AddListener(EventDefine::CarArrivePark, CallBack<int>(&OnPark));
        EventCenter::AddListener(EventDefine::PrisonerLineUpThanCount, CallBack<>(&OnLong));
        EventCenter::AddListener(EventDefine::PrisonerLineUpNotThanCount, CallBack<>(&OnShort));
    }
    Car* FirstCar() {
        auto* go = cars()->transform()->childCount() > 0 ? cars()->transform()->GetChild(0)->gameObject() : nullptr;
        return go ? go->GetComponent<Car>() : nullptr;
    }
};

// The cases fit two whole-number divisions with three prisoners to a car: 20 / 3 gives 6 and 60 /
// 6 gives 10. For 183 the result would be 0 and is held at 1; for 2 there is no full car, giving
// 60.
TEST(CarInterval, FollowsTheIntakeInWholeNumbersWithinOneSecondAndOneMinute) {
    const struct {
        int perMinute;
        float seconds;
    } cases[] = {{6, 30}, {9, 20}, {12, 15}, {20, 10}, {25, 7}, {37, 5}, {182, 1}, {183, 1}, {1000, 1}, {2, 60}, {0, 60}};
    for (const auto& c : cases) EXPECT_EQ(CarMgr::IntervalFor(c.perMinute), c.seconds) << c.perMinute;
}

TEST_F(CarTest, CarsLeaveEveryTwentySecondsAndTheCellQueuePausesTheCount) {
    GameDataMgr::Instance->data.jailItem->jailLv = 1;  // 9 prisoners a minute
    cars()->StartCar();
    EXPECT_EQ(cars()->CDTime, 20.0f);
    // Cars leave at 0 and 20 s, which leaves 10 s on the count.
    h.StepSeconds(30.0);
    ASSERT_EQ(parks.size(), 2u);
    EXPECT_NEAR(parks[1].at - parks[0].at, 20.0, 0.05);
    EXPECT_NEAR(cars()->tempTime, 10.0f, 0.05f);

    cars()->SetCellFlag(false);
    EXPECT_FALSE(cars()->isStart);
    EXPECT_EQ(linesLong, 1);
    // The check points clearing does not start the cars while the cells' queue is long.
    cars()->SetGateFlag(true);
    EXPECT_FALSE(cars()->isStart);
    EXPECT_EQ(linesLong, 2);
    h.StepSeconds(40.0);
    EXPECT_EQ(parks.size(), 2u);
    EXPECT_NEAR(cars()->tempTime, 10.0f, 0.05f);

    // The count resumes where it paused: the next car leaves 10 s later.
    cars()->SetCellFlag(true);
    EXPECT_EQ(linesShort, 1);
    h.StepSeconds(20.0);
    ASSERT_EQ(parks.size(), 3u);
    EXPECT_NEAR(parks[2].at - parks[1].at, 20.0 + 40.0, 0.05);
}

TEST_F(CarTest, TheBoostRaisesACountBeforeParkingButShortensNoWaitAnnounced) {
    cars()->StartCar();
    Car* car = FirstCar();
    ASSERT_NE(car, nullptr);
    // The car is still driving, so the boost can double its 3 to 6.
    h.StepSeconds(1.0);
    EXPECT_EQ(car->prisonerCount, 3);
    EventCenter::Broadcast(EventDefine::PrisonCountRaise);
    EXPECT_TRUE(cars()->prisonCountUpFlag);
    ASSERT_TRUE(StepUntil([] { return !parks.empty(); }));
    EXPECT_EQ(parks[0].count, 6);

    EventCenter::Broadcast(EventDefine::PrisonCountNor);
    EXPECT_EQ(car->prisonerCount, 3);
    const double parked = parks[0].at;
    ASSERT_TRUE(StepUntil([car] { return car->isMoving; }));
    // The wait keeps the 6 announced at parking, 9.5 s, although the count is back at 3, which
    // would give 5 s.
    EXPECT_NEAR(engine::Time::timeAsDouble() - parked, 1.5 * 6 + 0.5, 0.05);
}

}  // namespace
