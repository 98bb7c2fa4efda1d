/*
 * Tests where the prisoner manager sends a prisoner: out of a parked car, into the prison or the
 * queue before the cells, and on to a line, a special line, a station or the cells. SetLines gives
 * four fake lines the unit and queue counts that the manager reads, and the fakes keep whom they
 * were handed. Decisions that leave as events are counted with CountHeard. The manager sorts its
 * own list of lines and both kinds of record add up, so a case that checks them needs a reset
 * first.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/fx/Renderer.h"
#include "simulation/lines/BasePLMgr.h"
#include "simulation/lines/BaseSPLMgr.h"
#include "simulation/lines/SpecProLine.h"
#include "simulation/stations/RestaurantMgr.h"
#include "tests/simulation/WalkerScene.h"

namespace {
using namespace walker_test;

// An ordinary line that records whom it was given. One class per line: the work choice tells
// lines apart by class name.
template <int N>
class FakeLine : public BasePLMgr {
public:
    // Both counts are plain settings. ArrangeWork does not raise the queue, so a line looks the
    // same to the manager however many prisoners it was just given.
    int units = 0;
    int queue = 0;
    std::vector<engine::Ref<Prisoner>> got;
    int GetWorkCount() override { return units; }
    int GetWaitPrisonerCount() override { return queue; }
    void ArrangeWork(Prisoner* p) override { got.emplace_back(p); }
};

// Its places are not listed by hand: RefreshPlaces finds them, and the test makes them as children
// of this object.
class FakeSpecial : public BaseSPLMgr {
public:
    int GetWorkCount() override { return static_cast<int>(RefreshPlaces().size()); }
};

class PrisonerMgrTest : public WalkerScene {
protected:
    void SetUp() override {
        LoadWalkers([this] {
            l0 = engine::GameObject::Create("Line0")->AddComponent<FakeLine<0>>();
            l1 = engine::GameObject::Create("Line1")->AddComponent<FakeLine<1>>();
            l2 = engine::GameObject::Create("Line2")->AddComponent<FakeLine<2>>();
            l3 = engine::GameObject::Create("Line3")->AddComponent<FakeLine<3>>();
            refs.prisonerMgr->basePLMgrs = Lines();
        });
    }
    std::vector<engine::Ref<BasePLMgr>> Lines() const { return {l0, l1, l2, l3}; }
    // Assigning a fresh list at the end undoes the sorting of earlier choices; otherwise an order
    // such as 1, 2, 3, 0 would carry over into the next case.
    void SetLines(std::array<int, 4> units, std::array<int, 4> queues) {
        BasePLMgr* all[] = {l0, l1, l2, l3};
        for (int i = 0; i < 4; ++i) SetLine(all[i], units[i], queues[i]);
        pm()->basePLMgrs = Lines();
    }
    // Each FakeLine<N> is a type of its own and BasePLMgr lacks these fields, so the pointer is
    // tried against all four and one cast succeeds. The commas keep the three assignments under
    // one if.
    static void SetLine(BasePLMgr* m, int units, int queue) {
        if (auto* f = dynamic_cast<FakeLine<0>*>(m)) f->units = units, f->queue = queue, f->got.clear();
        if (auto* f = dynamic_cast<FakeLine<1>*>(m)) f->units = units, f->queue = queue, f->got.clear();
        if (auto* f = dynamic_cast<FakeLine<2>*>(m)) f->units = units, f->queue = queue, f->got.clear();
        if (auto* f = dynamic_cast<FakeLine<3>*>(m)) f->units = units, f->queue = queue, f->got.clear();
    }
    // Which line got the prisoner: 0 .. 3, or -1.
    int Receiver() const {
        // Answers for everything handed out since the last SetLines. Two lines with a prisoner, or
        // one line with two, fail the test here.
        const size_t counts[] = {l0->got.size(), l1->got.size(), l2->got.size(), l3->got.size()};
        int who = -1;
        for (int i = 0; i < 4; ++i)
            if (counts[i] > 0) {
                EXPECT_EQ(who, -1) << "two lines got the prisoner";
                EXPECT_EQ(counts[i], 1u);
                who = i;
            }
        return who;
    }
    int IndexOf(BasePLMgr* m) {
        const BasePLMgr* all[] = {l0, l1, l2, l3};
        for (int i = 0; i < 4; ++i)
            if (all[i] == m) return i;
        return -1;
    }
    std::vector<int> Order() {
        std::vector<int> order;
        for (const auto& m : pm()->basePLMgrs) order.push_back(IndexOf(m.get()));
        return order;
    }

    FakeLine<0>* l0 = nullptr;
    FakeLine<1>* l1 = nullptr;
    FakeLine<2>* l2 = nullptr;
    FakeLine<3>* l3 = nullptr;
};

TEST_F(PrisonerMgrTest, EachParkedCarLetsOutTheCountItAnnounced) {
    EventCenter::Broadcast<int>(EventDefine::CarArrivePark, 3);
    EXPECT_EQ(CountHeard(EventDefine::ArrangePrisonToGate), 1);  // the first at once
    h.StepSeconds(1.6);
    EXPECT_EQ(CountHeard(EventDefine::ArrangePrisonToGate), 2);
    // A second car parks while the first still lets its prisoners out.
    EventCenter::Broadcast<int>(EventDefine::CarArrivePark, 6);
    h.StepSeconds(15.0);
    // The second car adds its 6 to the one prisoner the first still has to let out. Had it
    // replaced him, the total would be 2 + 6 = 8.
    EXPECT_EQ(CountHeard(EventDefine::ArrangePrisonToGate), 9);
    const glm::vec3 start = pm()->startPoint->transform()->position();
    EXPECT_EQ(heard.front().prisoner->transform()->position(), start);
    EXPECT_EQ(heard.front().prisoner->ModelName(), heard.front().prisoner->gameObject()->name);
}

// A line with units and no queue takes the prisoner without any sorting. Otherwise the lines are
// ordered by queue length and the first takes him, or the second if the first was his last line.
TEST_F(PrisonerMgrTest, WorkChoiceOrder) {
    struct Case {
        const char* what;
        std::array<int, 4> units, queues;
        int last;  // index of the line left last, -1 none
        int receiver;  // -1: nobody, the prisoner is redrawn and ends in the cells
        std::vector<int> order;  // basePLMgrs afterwards
    };
    const Case cases[] = {
        {"a line with units and nobody waiting", {1, 1, 1, 1}, {2, 0, 3, 1}, -1, 1, {0, 1, 2, 3}},
        {"shortest queue first, equal queues keep their order", {1, 1, 1, 1}, {3, 1, 2, 2}, -1, 1, {1, 2, 3, 0}},
        {"a line without units neither moves nor lets pass", {1, 0, 1, 1}, {3, 0, 1, 2}, -1, 0, {0, 1, 2, 3}},
        {"the first was the last line: the second", {1, 1, 1, 1}, {3, 1, 2, 2}, 1, 2, {1, 2, 3, 0}},
        {"the first was the last line and the second has no units", {1, 0, 1, 1}, {1, 0, 1, 1}, 0, -1, {0, 1, 2, 3}},
        {"the first has no units and takes him into its queue", {0, 1, 1, 1}, {0, 1, 1, 1}, 2, 0, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetLines(c.units, c.queues);
        heard.clear();
        Prisoner* p = NewPrisoner({0, 0, 0});
        const BasePLMgr* all[] = {l0, l1, l2, l3};
        if (c.last >= 0) p->lastActionType = all[c.last]->TypeName();
        pm()->ArrangeSpecOrNor(p);
        EXPECT_EQ(Receiver(), c.receiver);
        EXPECT_EQ(Order(), c.order);
        EXPECT_EQ(CountHeard(EventDefine::ArrangePrisonToCell), c.receiver < 0 ? 1 : 0);
    }
}

// Both entry points must come to an end although every draw is refused, each with one event and
// one log line. The counts run on, so the second call brings them to 2.
TEST_F(PrisonerMgrTest, RefusedEverywhereTheDrawsEndInTheCells) {
    // No line at all, and none of the stations exists.
    pm()->basePLMgrs.clear();
    Prisoner* p = NewPrisoner({0, 0, 0});
    pm()->LoopWorkOrOther(p);
    EXPECT_EQ(CountHeard(EventDefine::ArrangePrisonToCell), 1);
    pm()->ArrangeSpecOrNor(p);
    EXPECT_EQ(CountHeard(EventDefine::ArrangePrisonToCell), 2);
    EXPECT_EQ(h.LogCount("no activity takes the prisoner"), 2u);
}

// The first four rows each have one count at its limit and the others at 0. The last row has each
// count one below its limit, and he must then end up at a line, as no station is made here.
TEST_F(PrisonerMgrTest, AReachedQuotaSendsToTheCellsWhateverTheDraw) {
    struct Case {
        int work, eat, cure, shop;
        bool cells;
    };
    const Case cases[] = {{4, 0, 0, 0, true}, {0, 2, 0, 0, true}, {0, 0, 2, 0, true},
                          {0, 0, 0, 1, true}, {3, 1, 1, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.work * 1000 + c.eat * 100 + c.cure * 10 + c.shop);
        SetLines({1, 1, 1, 1}, {0, 0, 0, 0});
        heard.clear();
        Prisoner* p = NewPrisoner({0, 0, 0});
        p->workTime = c.work;
        p->eatTime = c.eat;
        p->cureTime = c.cure;
        p->shoppingTime = c.shop;
        EventCenter::Broadcast<Prisoner*>(EventDefine::ProLineFinishedSendToPM, p);
        EXPECT_EQ(CountHeard(EventDefine::ArrangePrisonToCell), c.cells ? 1 : 0);
        EXPECT_EQ(Receiver() >= 0, !c.cells);
    }
}

// Any one of three conditions refuses him: the special line is cooling, is working, or was his
// last activity. Place 0 stays reserved throughout, so an accepted prisoner has to be given place
// 1.
TEST_F(PrisonerMgrTest, SpecialLinesTakeFirstWhenResting) {
    auto* special = engine::GameObject::Create("Special")->AddComponent<FakeSpecial>();
    SpecProLine* places[2];
    for (int i = 0; i < 2; ++i) {
        auto* go = engine::GameObject::Create("Place", special->transform());
        places[i] = go->AddComponent<SpecProLine>();
        places[i]->workPoint = MakePoint({2.0f * i, 0, 5}, POINT_TYPE::SPECPROLINE1);
    }
    pm()->baseSPLMgrs = {special};
    SetLines({1, 1, 1, 1}, {0, 0, 0, 0});
    places[0]->isOrder = true;

    struct Case {
        bool cooling, working, wasLast;
        bool taken;
    };
    const Case cases[] = {{true, false, false, false}, {false, true, false, false}, {false, false, true, false},
                          {false, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cooling * 100 + c.working * 10 + c.wasLast);
        special->isCooling = c.cooling;
        special->isWorking = c.working;
        // A taken place stays reserved. Freeing it for each case leaves the three flags as the
        // only possible reason for a refusal.
        places[1]->isOrder = false;
        places[1]->savePrisoner.reset();
        Prisoner* p = NewPrisoner({0, 0, 0});
        p->lastActionType = c.wasLast ? special->TypeName() : "";
        EXPECT_EQ(pm()->ArrangeSpecWork(p), c.taken);
        EXPECT_EQ(places[1]->isOrder, c.taken);
        if (c.taken) {
            EXPECT_EQ(places[1]->savePrisoner.get(), p);
            EXPECT_EQ(p->targetPoint.get(), places[1]->workPoint.get());
            EXPECT_TRUE(p->isMovingPoint);
        }
    }
    // Every place reserved: the ordinary lines take him.
    places[1]->isOrder = true;
    Prisoner* p = NewPrisoner({0, 0, 0});
    pm()->ArrangeSpecOrNor(p);
    EXPECT_EQ(Receiver() >= 0, true);
}

// The ordinary lines are removed and no other station is made, so a refused prisoner can end only
// in the cells, whatever he draws next. A different last station does not matter, but the same one
// refuses him even with its seat free.
TEST_F(PrisonerMgrTest, AStationTakesThePrisonerOnlyWithAFreePlaceAndNotTwiceInARow) {
    auto* restaurant = engine::GameObject::Create("Restaurant")->AddComponent<RestaurantMgr>();
    auto* seat = engine::GameObject::Create("Seat", restaurant->transform())->AddComponent<RestaurantSeat>();
    pm()->basePLMgrs.clear();
    struct Case {
        bool reserved;
        const char* last;
        bool sent;
    };
    const Case cases[] = {{false, "", true}, {false, "Infirmary", true}, {true, "", false}, {false, "Restaurant", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.last) + (c.reserved ? " reserved" : ""));
        heard.clear();
        seat->isOrder = c.reserved;
        Prisoner* p = NewPrisoner({0, 0, 0});
        p->lastActionType = c.last;
        pm()->ArrangeRestaurant(p);
        EXPECT_EQ(CountHeard(EventDefine::ArrangePrisonToRestaurant), c.sent ? 1 : 0);
        // Refused: redrawn, and with nothing else open, to the cells.
        EXPECT_EQ(CountHeard(EventDefine::ArrangePrisonToCell), c.sent ? 0 : 1);
    }
}

TEST_F(PrisonerMgrTest, AdmissionAndTheQueueBeforeTheCells) {
    SetLines({1, 1, 1, 1}, {0, 0, 0, 0});
    ASSERT_EQ(pm()->FreePlaces(), 2);  // cell level 0
    std::vector<Prisoner*> in;
    for (int i = 0; i < 2; ++i) {
        in.push_back(NewPrisoner({50, 0, 5}));
        pm()->GateFinishedProcess(in.back());
    }
    EXPECT_EQ(pm()->CurrNum(), 2);
    EXPECT_EQ(l0->got.size() + l1->got.size() + l2->got.size() + l3->got.size(), 2u);
    EXPECT_EQ(pm()->gameObject()->GetComponentInChildren<engine::TextMesh>(true)->text, "0");

    // Full: the third waits at the head place, the next ones one unit apart along +z.
    const glm::vec3 head = pm()->waitPointForCell->transform()->position();
    std::vector<Prisoner*> queued;
    for (int i = 0; i < 10; ++i) {
        // The height of 0.5 shows which height a place gets: joining the queue keeps his own,
        // while moving up later takes head.y.
        queued.push_back(NewPrisoner({50, 0.5f, 5}));
        pm()->GateFinishedProcess(queued.back());
        EXPECT_EQ(cars()->cellFlag, i < 9) << i;  // the tenth stops the cars
    }
    EXPECT_EQ(queued[0]->targetPoint.get(), pm()->waitPointForCell.get());
    EXPECT_TRUE(queued[0]->isMovingPoint);
    EXPECT_EQ(queued[1]->targetPosition, glm::vec3(head.x, 0.5f, head.z + 1));
    EXPECT_EQ(queued[1]->lookDir, "-z");
    EXPECT_EQ(queued[9]->targetPosition, glm::vec3(head.x, 0.5f, head.z + 9));

    // A release admits the head; the cars go again and everyone moves up.
    pm()->AfterRelease(in[0]);
    // One out and one in, 2 - 1 + 1. The queue drops from ten to nine, below the length that stops
    // the cars.
    EXPECT_EQ(pm()->CurrNum(), 2);
    EXPECT_TRUE(cars()->cellFlag);
    EXPECT_EQ(pm()->waitPrisoners.size(), 9u);
    EXPECT_EQ(queued[1]->targetPoint.get(), pm()->waitPointForCell.get());
    EXPECT_TRUE(queued[1]->isMovingPoint);
    EXPECT_EQ(queued[2]->targetPosition, glm::vec3(head.x, head.y, head.z + 1));
    EXPECT_EQ(queued[2]->lookDir, "-z");

    // While others wait a newcomer joins the end, free places or not.
    pm()->currNum = 0;
    Prisoner* late = NewPrisoner({50, 0, 5});
    // The newcomer is expected one unit behind the place assigned to the last waiter, so +8 here
    // gives +9 below.
    queued[9]->assignPosition = glm::vec3(head.x, 0, head.z + 8);
    pm()->GateFinishedProcess(late);
    EXPECT_EQ(pm()->waitPrisoners.back().get(), late);
    EXPECT_EQ(late->targetPosition, glm::vec3(head.x, 0, head.z + 9));

    // A cell build admits while places are free; a prisoner gone from the queue is skipped.
    engine::Destroy(queued[2]->gameObject());
    h.Step(1);
    // Ten wait and two places are free. queued[1] is admitted, the destroyed queued[2] is dropped
    // without using up a place, and queued[3] is admitted, which leaves seven with queued[4] at
    // the head.
    pm()->UpdateWaits();
    EXPECT_EQ(pm()->CurrNum(), 2);
    EXPECT_EQ(pm()->waitPrisoners.size(), 7u);
    EXPECT_EQ(pm()->waitPrisoners.front().get(), queued[4]);
}

// The comparison is strict: for 5 prisoners, 4 + 6 = 10 units do not count as more than double,
// but 11 do.
TEST_F(PrisonerMgrTest, UnitsAgainstPrisonersAndTheFreePlaces) {
    int doubled = 0, notDoubled = 0;
    // A lambda turned into a plain function by the unary + cannot capture, so the handlers reach
    // the local counters through static pointers, which are set before the listeners are added.
    static int* d;
    static int* n;
    d = &doubled;
    n = &notDoubled;
    EventCenter::AddListener(EventDefine::PLTotalDoubleThanPrisoner, CallBack<>(+[] { ++*d; }));
    EventCenter::AddListener(EventDefine::PLTotalNotDoubleThanPrisoner, CallBack<>(+[] { ++*n; }));
    GameDataMgr::Instance->data.ceilLv = 2;  // 10 places
    pm()->currNum = 5;
    SetLines({4, 6, 0, 0}, {0, 0, 0, 0});
    pm()->ComparePLAndPrison();
    EXPECT_EQ(notDoubled, 1);
    SetLines({4, 6, 1, 0}, {0, 0, 0, 0});
    pm()->ComparePLAndPrison();
    EXPECT_EQ(doubled, 1);
    EXPECT_EQ(pm()->gameObject()->GetComponentInChildren<engine::TextMesh>(true)->text, "5");
    pm()->currNum = 2;
    pm()->UpdateDisplay();
    EXPECT_EQ(pm()->gameObject()->GetComponentInChildren<engine::TextMesh>(true)->text, "8");
}

}  // namespace
