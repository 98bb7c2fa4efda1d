/*
 * Plays the prison's cells in the station test scene and checks how raises add beds, which berth a
 * prisoner is given and how long he stays. A test raises cells through CellMgr, sends prisoners
 * with the ArrangePrisonToCell event, then steps the scene until Heard has recorded
 * CellFinishedSendToPM. Berths are tracked by isDownOrder and isUpOrder on the bed, which the
 * tests also set by hand to make a berth look taken; savePrisoner holds the guests who have
 * arrived. A cell must be raised before CellAt or BedAt can reach it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/prison/Layout.h"
#include "engine/Settings.h"
#include "simulation/stations/Cell.h"
#include "simulation/stations/CellBed.h"
#include "simulation/stations/CellMgr.h"
#include "tests/simulation/StationScene.h"

namespace {
using stationtest::Heard;

// One frame in seconds. Measured times are allowed two of these, because a change is noticed only
// after the frame in which it happened.
constexpr double kFrame = 1.0 / 30.0;
// Seconds from the end of a sleep to the hand-back: getting up from the lower and the upper
// berth; a hidden guest is handed back at once.
double GetUp(int berth) { return berth == CellBed::kUp ? 3.0 : berth == CellBed::kDown ? 2.5 : 0.0; }

class CellTest : public stationtest::StationScene {
protected:
    CellMgr& Mgr() { return *CellMgr::Instance; }
    // The list is fetched again on each call, so the index counts the cells standing now; at()
    // throws for a cell that is not built yet.
    Cell* CellAt(int i) { return Mgr().RefreshCells().at(static_cast<size_t>(i)); }
    CellBed* BedAt(int cell, int bed) { return CellAt(cell)->RefreshBeds().at(static_cast<size_t>(bed)); }
    // Beds fill a cell before the next cell is begun: a count of 3 gives one cell with two beds
    // and one with a single bed.
    void Raise(int count) {
        for (int i = 0; i < count; ++i) Mgr().OnJailCeilUpgrade(0);
    }
    static glm::vec3 WorkPoint(CellBed* bed) { return bed->workPoint->transform()->position(); }
    // The berth is chosen while the event is being broadcast, so tests can read OrderCellBedType
    // right after this call without stepping the scene.
    void Arrange(Prisoner* p) { EventCenter::Broadcast<Prisoner*>(EventDefine::ArrangePrisonToCell, p); }
    // True for a hidden guest as well, since he is kept in savePrisoner like those who lie in a
    // berth.
    static bool Sleeps(CellBed* bed, const Prisoner* p) {
        for (const auto& g : bed->savePrisoner)
            if (g.prisoner.get() == p) return true;
        return false;
    }
};

TEST_F(CellTest, EveryRaiseAddsOneBedUpToEightCellsOfTwoBeds) {
    // One row of expectations; builds is the total since the scene began, not the number of raises
    // to add.
    struct After {
        int builds;
        int cells;
        int bedsInLast;
        bool markerShown;
    };
    // Build 1 is a new player's first cell; the raises after it alternate second bed, new cell.
    const After checks[] = {{1, 1, 1, true},   {2, 1, 2, true},   {3, 2, 1, true}, {14, 7, 2, true},
                            {15, 8, 1, false}, {16, 8, 2, false}, {17, 8, 2, false}};
    const glm::vec3 first = layout::kFirstCell;
    // Read before the first build, so that the whole way the marker travels can be measured at the
    // end.
    const glm::vec3 marker = Mgr().buildIcon->transform()->position();
    int builds = 0;
    for (const After& a : checks) {
        SCOPED_TRACE(a.builds);
        // The counter lives across rows, so each row adds just the difference: the row for 14
        // makes eleven raises after the row for 3.
        for (; builds < a.builds; ++builds) {
            if (builds == 1) GameDataMgr::Instance->JailCeilUpgrade();  // the economy's raise, through its key
            else Mgr().OnJailCeilUpgrade(0);
        }
        ASSERT_EQ(static_cast<int>(Mgr().RefreshCells().size()), a.cells);
        EXPECT_EQ(CellAt(a.cells - 1)->GetCellBedCount(), a.bedsInLast);
        EXPECT_EQ(Mgr().buildIcon->activeSelf(), a.markerShown);
        // Eight cells of two beds make 16, so the seventeenth raise leaves the stored count at 16.
        EXPECT_EQ(engine::Settings::GetInt("CellBuildCount"), std::min(a.builds, 16));
    }
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        Cell* cell = CellAt(i);
        const glm::vec3 at = cell->transform()->position();
        // Cells run towards -x in steps of 5.65; the last one, index 7, stands 39.55 from the
        // first.
        EXPECT_NEAR(at.x, first.x - 5.65f * static_cast<float>(i), 1e-4f);
        EXPECT_NEAR(at.z, first.z, 1e-4f);
        CellBed* second = BedAt(i, 1);
        EXPECT_EQ(second->gameObject()->name, "cellBed_2");
        const glm::vec3 gap = second->transform()->position() - BedAt(i, 0)->transform()->position();
        EXPECT_NEAR(gap.z, 4.4f, 1e-4f);
        EXPECT_NEAR(gap.x, 0.0f, 1e-4f);
    }
    // The marker moved once per new cell after the first.
    EXPECT_NEAR(Mgr().buildIcon->transform()->position().x, marker.x - 7.0f * 5.65f, 1e-3f);
}

TEST_F(CellTest, APrisonerGetsAFreeBerthElseWaitsAtTheFirstBedOfSomeCell) {
    Raise(3);  // a cell of two beds and a cell of one
    CellBed* full = BedAt(0, 0);
    CellBed* half = BedAt(0, 1);
    CellBed* other = BedAt(1, 0);
    // Flags alone mark these berths as taken, with no prisoner behind them, which leaves the
    // second bed of the first cell as the one place to go.
    full->isDownOrder = full->isUpOrder = true;
    other->isDownOrder = other->isUpOrder = true;

    struct Case {
        const char* name;
        bool downTaken;
        int berth;
    };
    const Case cases[] = {{"only the upper berth is free", true, CellBed::kUp},
                          {"only the lower berth is free", false, CellBed::kDown}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Repeated because a random choice could hit the one free berth by luck in a single try.
        for (int draw = 0; draw < 20; ++draw) {
            // Set again for every draw, because the prisoner arranged below takes the last free
            // berth and leaves both flags on.
            half->isDownOrder = c.downTaken;
            half->isUpOrder = !c.downTaken;
            Prisoner* p = SpawnPrisoner(layout::kCellQueueHead);
            Arrange(p);
            EXPECT_EQ(p->OrderCellBedType, c.berth);
            EXPECT_TRUE(p->targetPoint == half->workPoint);
            EXPECT_TRUE(half->isDownOrder && half->isUpOrder);
        }
    }
    // Every berth taken: the first bed of a random cell.
    for (int draw = 0; draw < 20; ++draw) {
        Prisoner* p = SpawnPrisoner(layout::kCellQueueHead);
        Arrange(p);
        EXPECT_EQ(p->OrderCellBedType, CellBed::kHidden);
        // Either cell may be drawn, but within the first cell it has to be the first bed, not the
        // second one that was used above.
        EXPECT_TRUE(p->targetPoint == full->workPoint || p->targetPoint == other->workPoint);
    }
}

// Each guest sleeps the bed's time from his own arrival; the guest who found both berths taken
// takes the first one freed, and goes at the end of his own time.
TEST_F(CellTest, EveryGuestOfABedSleepsHisOwnTimeAndAHiddenGuestTakesTheFreedBerth) {
    Raise(1);
    h.Step();  // the bed draws its sleep time
    CellBed* bed = BedAt(0, 0);
    // Read only after a step has drawn it; every time expected below is built on this value.
    const double sleep = bed->showTime;
    EXPECT_GE(sleep, 9.0);
    EXPECT_LE(sleep, 13.0);
    Heard finished(EventDefine::CellFinishedSendToPM);

    struct Guest {
        Prisoner* p;
        double arrived;
    };
    std::vector<Guest> guests;
    for (int i = 0; i < 3; ++i) {
        // Arrivals lie about 2 s apart, so the third guest comes after some 4 s, well within the
        // shortest sleep of 9 s, and finds both berths taken.
        if (i > 0) h.StepSeconds(2.0);
        Prisoner* p = SpawnPrisoner(WorkPoint(bed));
        Arrange(p);
        h.Step();
        ASSERT_TRUE(Sleeps(bed, p));
        guests.push_back({p, Now()});
    }
    Prisoner* hidden = guests[2].p;
    EXPECT_FALSE(hidden->gameObject()->activeSelf());
    EXPECT_TRUE(bed->isHidePrisoner);
    const int firstBerth = guests[0].p->OrderCellBedType;
    const int secondBerth = guests[1].p->OrderCellBedType;
    // Which berth the first guest gets is left open; the second must get the other one.
    EXPECT_NE(firstBerth, secondBerth);

    // The first guest's time is up (the later arrivals did not restart it): his berth goes to the hidden one.
    ASSERT_TRUE(StepUntil([&] { return hidden->gameObject()->activeSelf(); }, sleep + 1.0));
    // The berth passes on when the sleep ends, not at the hand-back, which follows 2.5 or 3 s
    // later when the first guest has got up.
    EXPECT_NEAR(Now() - guests[0].arrived, sleep, 2 * kFrame);
    EXPECT_EQ(hidden->OrderCellBedType, firstBerth);
    EXPECT_FALSE(hidden->agent->enabled());
    EXPECT_TRUE(hidden->animator->GetBool(firstBerth == CellBed::kUp ? "isSleepUp" : "isSleepDown"));
    EXPECT_FALSE(bed->isHidePrisoner);

    // The third guest arrived about 4 s after the first and needs at most 3 s to get up, so all
    // are back within some 7 s from here.
    ASSERT_TRUE(StepUntil([&] { return finished.prisoners.size() == 3; }, 12.0));
    // The hidden guest ended up in the first guest's berth, so his getting up takes that berth's
    // time. The 2 s between arrivals outweigh the half second between the berths, which keeps the
    // hand-backs in order of arrival.
    const int berths[] = {firstBerth, secondBerth, firstBerth};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(finished.prisoners[i] == guests[i].p);
        // With a sleep of 10 s, a guest in the lower berth is handed back 12.5 s after his own
        // arrival, and one in the upper berth after 13 s.
        EXPECT_NEAR(finished.times[i] - guests[i].arrived, sleep + GetUp(berths[i]), 2 * kFrame);
        EXPECT_EQ(guests[i].p->OrderCellBedType, CellBed::kNone);
    }
    EXPECT_TRUE(bed->savePrisoner.empty());
    EXPECT_FALSE(bed->isDownOrder || bed->isUpOrder);
}

TEST_F(CellTest, APrisonerSentWhileAllWasFullTakesABerthFreedSinceLowerFirstElseWaitsHidden) {
    struct Case {
        const char* name;
        bool freeDown;
        bool freeUp;
        int berth;
    };
    const Case cases[] = {{"both berths freed: the lower", true, true, CellBed::kDown},
                          {"the upper berth freed", false, true, CellBed::kUp},
                          {"still both taken: hidden until his own time is up", false, false, CellBed::kHidden}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.LoadScene("StationTest");
        h.Step();
        Raise(1);
        h.Step();
        CellBed* bed = BedAt(0, 0);
        bed->isDownOrder = bed->isUpOrder = true;  // two prisoners on their way
        Heard finished(EventDefine::CellFinishedSendToPM);
        // Starting 2 units away keeps him on his way while the berths are changed below.
        Prisoner* p = SpawnPrisoner(WorkPoint(bed) + glm::vec3(2.0f, 0.0f, 0.0f));
        Arrange(p);
        ASSERT_EQ(p->OrderCellBedType, CellBed::kHidden);
        // Changed after he was sent as hidden, so the expected berth can only come from a second
        // look at the bed when he arrives.
        bed->isDownOrder = !c.freeDown;
        bed->isUpOrder = !c.freeUp;

        ASSERT_TRUE(StepUntil([&] { return Sleeps(bed, p); }, 3.0));
        const double arrived = Now();
        EXPECT_EQ(p->gameObject()->activeSelf(), c.berth != CellBed::kHidden);
        if (c.berth != CellBed::kHidden) {
            EXPECT_EQ(p->OrderCellBedType, c.berth);
        }
        // The longest getting up is 3 s, so 4 s beyond the sleep leaves room for every case.
        ASSERT_TRUE(StepUntil([&] { return !finished.prisoners.empty(); }, bed->showTime + 4.0));
        // A guest who stayed hidden adds nothing for getting up and is back after the bare sleep
        // time.
        EXPECT_NEAR(Now() - arrived, bed->showTime + GetUp(c.berth), 2 * kFrame);
        EXPECT_TRUE(p->gameObject()->activeSelf());
        EXPECT_EQ(p->OrderCellBedType, CellBed::kNone);
    }
}

TEST_F(CellTest, PrisonersSentBeforeAnyCellStandsWaitForTheFirst) {
    Prisoner* p = SpawnPrisoner(layout::kCellQueueHead);
    Arrange(p);
    h.Step();
    // With no bed to walk to he stays where he is, and is kept in pendingPrisoners.
    EXPECT_FALSE(p->isMovingPoint);
    EXPECT_EQ(h.LogCount("no cell stands yet"), 1u);

    Raise(1);
    CellBed* bed = BedAt(0, 0);
    // No step lies between the raise and this check: building the first cell itself sends the
    // waiting prisoner on.
    EXPECT_TRUE(p->targetPoint == bed->workPoint);
    EXPECT_TRUE(p->OrderCellBedType == CellBed::kDown || p->OrderCellBedType == CellBed::kUp);
    EXPECT_TRUE(Mgr().pendingPrisoners.empty());
}

}  // namespace
