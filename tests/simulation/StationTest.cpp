#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/BasePanel.h"
#include "engine/Resources.h"
#include "engine/ui/Text.h"
#include "simulation/stations/InfirmaryMgr.h"
#include "simulation/stations/OfficeMgr.h"
#include "simulation/stations/ReleaseMgr.h"
#include "simulation/stations/RestaurantMgr.h"
#include "simulation/stations/VendingMachineMgr.h"
#include "tests/simulation/PlaceFixture.h"

namespace {

using StationTest = PlaceFixture;

constexpr float kFrame = 1.0f / 30.0f;

void ExpectNear(const glm::vec3& got, const glm::vec3& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-3f) << what;
}

// One kind of stay, and how the prisoner must look during it.
struct StayCase {
    const char* what;
    std::function<StationPlace*(content::prison::PrisonRefs&)> onlyPlace;  // the place left free
    EventDefine arrange, done;
    const char* flag;
    const char* actionType;
    int Prisoner::*counter;
    float minTime, maxTime;  // of the place's own action
    float handBack;          // seconds from getting up to the hand-back
    std::function<void(const Prisoner*)> facing;
};

// Reserves every place of `places` but `keep`.
template <class Place>
StationPlace* KeepOnly(std::vector<Place*>& places, size_t keep) {
    for (size_t i = 0; i < places.size(); ++i) places[i]->isOrder = i != keep;
    return places[keep];
}

// The places' own times come from the design's ranges; the hand-back delays are fixed.
const StayCase kStays[] = {
    {"infirmary bed",
     [](auto& r) { r.infirmaryMgr->GetBedCount(); return KeepOnly(r.infirmaryMgr->beds, 1); },
     EventDefine::ArrangePrisonToInfirmary, EventDefine::InfirmaryFinishedSendToPM, "isCure", "Infirmary",
     &Prisoner::cureTime, 6.0f, 10.0f, 4.5f,
     [](const Prisoner* p) {
         const float a = glm::radians(-10.0f);
         ExpectNear(Forward(p), {std::sin(a), 0.0f, std::cos(a)}, "cure pose");
     }},
    {"restaurant seat facing plus z",
     [](auto& r) { r.restaurantMgr->GetSeatCount(); return KeepOnly(r.restaurantMgr->seats, 0); },
     EventDefine::ArrangePrisonToRestaurant, EventDefine::RestaurantFinishedSendToPM, "isEat", "Restaurant",
     &Prisoner::eatTime, 9.0f, 12.0f, 3.0f, [](const Prisoner* p) { ExpectNear(Forward(p), {0, 0, 1}, "facing"); }},
    {"restaurant seat facing minus z",
     [](auto& r) { r.restaurantMgr->GetSeatCount(); return KeepOnly(r.restaurantMgr->seats, 4); },
     EventDefine::ArrangePrisonToRestaurant, EventDefine::RestaurantFinishedSendToPM, "isEat", "Restaurant",
     &Prisoner::eatTime, 9.0f, 12.0f, 3.0f, [](const Prisoner* p) { ExpectNear(Forward(p), {0, 0, -1}, "facing"); }},
    {"vending machine",
     [](auto& r) {
         r.vendingMachineMgr->createVM();
         r.vendingMachineMgr->GetVMCount();
         return KeepOnly(r.vendingMachineMgr->vms, 0);
     },
     EventDefine::ArrangePrisonToVendingMachine, EventDefine::VendingMachineFinishedSendToPM, "isShopping",
     "VendingMachine", &Prisoner::shoppingTime, 3.5f, 3.5f, 0.0f,
     [](const Prisoner* p) { ExpectNear(Forward(p), {0, 0, -1}, "facing"); }},
};

class StayTest : public PlaceFixture, public ::testing::WithParamInterface<StayCase> {};

// A stay takes the place's own time plus the getting-up delay before the prisoner manager hears
// of it; the place is free again the moment the action ends, and the visit is counted once.
TEST_P(StayTest, TakesThePlacesTimeThenHandsThePrisonerBack) {
    const StayCase& c = GetParam();
    HandBacks& back = ListenFor(c.done);
    StationPlace* place = c.onlyPlace(refs);
    Prisoner* p = MakePrisoners(1)[0];

    EventCenter::Broadcast<Prisoner*>(c.arrange, p);
    ASSERT_TRUE(place->isOrder);
    ASSERT_EQ(p->targetPoint.get(), place->workPoint.get());
    EXPECT_GE(place->showTime, c.minTime);
    EXPECT_LE(place->showTime, c.maxTime);
    Arrive(p);
    const double arrived = engine::Time::timeAsDouble();
    EXPECT_TRUE(place->isShow);
    EXPECT_TRUE(p->animator->GetBool(c.flag));
    c.facing(p);

    h.StepSeconds(place->showTime + kFrame);
    EXPECT_FALSE(place->isOrder) << "free while the prisoner still gets up";
    EXPECT_FALSE(p->animator->GetBool(c.flag));
    EXPECT_EQ(p->*c.counter, 1);
    EXPECT_EQ(p->lastActionType, c.actionType);
    if (c.handBack > 0.0f) EXPECT_TRUE(back.got.empty());

    h.StepSeconds(c.handBack + 2 * kFrame);
    ASSERT_EQ(back.got.size(), 1u);
    EXPECT_EQ(back.got[0].prisoner, p);
    EXPECT_NEAR(back.got[0].time - arrived, place->showTime + c.handBack, 2.5 * kFrame);
    EXPECT_EQ(p->*c.counter, 1);
}

INSTANTIATE_TEST_SUITE_P(Stations, StayTest, ::testing::ValuesIn(kStays), [](const auto& info) {
    std::string name;
    for (const char* s = info.param.what; *s; ++s)
        if (std::isalnum(static_cast<unsigned char>(*s))) name += *s;
    return name;
});

// Each free bed is taken once, in any order; an arrangement with every bed taken changes
// nothing, and an arrival at a bed's work point by a prisoner sent elsewhere starts nothing.
TEST_F(StationTest, ArrangementsTakeEachFreePlaceOnceThenChangeNothing) {
    const int beds = refs.infirmaryMgr->GetBedCount();
    ASSERT_EQ(beds, 3);
    std::vector<Prisoner*> ps = MakePrisoners(beds + 1);
    for (int i = 0; i < beds; ++i) EventCenter::Broadcast<Prisoner*>(EventDefine::ArrangePrisonToInfirmary, ps[i]);
    for (InfirmaryBed* bed : refs.infirmaryMgr->beds) {
        EXPECT_TRUE(bed->isOrder);
        int sentHere = 0;
        for (int i = 0; i < beds; ++i) sentHere += ps[i]->targetPoint.get() == bed->workPoint.get();
        EXPECT_EQ(sentHere, 1);
    }
    EventCenter::Broadcast<Prisoner*>(EventDefine::ArrangePrisonToInfirmary, ps[beds]);
    EXPECT_EQ(ps[beds]->targetPoint.get(), nullptr);

    // An arrival at a waypoint that no bed owns.
    ASSERT_EQ(refs.releaseMgr->GetSeatCount(), 2);
    ps[beds]->ArriveSavePoint = refs.releaseMgr->ros[0]->workPoint;
    EventCenter::Broadcast<Prisoner*>(EventDefine::ArriveTheInfirmary, ps[beds]);
    for (InfirmaryBed* bed : refs.infirmaryMgr->beds) EXPECT_FALSE(bed->isShow);
}

// The first purchase shows the money effect after the purchase time; further purchases add
// nothing while it waits; a tap pays 5 to 20 seconds of the lines' income, never doubled,
// shows it over the machine for a second and tells the tasks once.
TEST_F(StationTest, VendingMoneyWaitsForATapThatPaysSecondsOfIncome) {
    BuildLinesUpTo(0);  // line 0 earns 60 a minute: one a second
    PLDataMgr::Instance->StartAdt();
    ASSERT_EQ(PLDataMgr::Instance->AdtMutiply, 2);
    Heard& fetched = Count(EventDefine::vendFetched);
    refs.vendingMachineMgr->createVM();
    VendingMachine* vm = refs.vendingMachineMgr->vms.at(0);
    std::vector<Prisoner*> ps = MakePrisoners(2);

    vm->OnClick();
    EXPECT_EQ(Wallet(), 0) << "nothing to collect yet";

    EventCenter::Broadcast<Prisoner*>(EventDefine::ArrangePrisonToVendingMachine, ps[0]);
    Arrive(ps[0]);
    h.StepSeconds(3.5 - 2 * kFrame);
    EXPECT_FALSE(vm->isEffect);
    h.StepSeconds(3 * kFrame);
    ASSERT_TRUE(vm->isEffect);
    ASSERT_TRUE(vm->vm_effect);
    EXPECT_EQ(vm->vm_effect->name, VendingMachine::kEffectPath);
    EXPECT_EQ(vm->vm_effect->transform()->parent(), vm->transform());
    EXPECT_FLOAT_EQ(Pos(vm->vm_effect->transform()).y, 4.0f);

    EventCenter::Broadcast<Prisoner*>(EventDefine::ArrangePrisonToVendingMachine, ps[1]);
    Arrive(ps[1]);
    h.StepSeconds(4.0);
    EXPECT_EQ(vm->transform()->childCount(), 4) << "work point, ps, money_up and one effect";

    vm->OnClick();
    EXPECT_GE(Wallet(), 5);
    EXPECT_LE(Wallet(), 20);
    EXPECT_EQ(fetched.count, 1);
    EXPECT_FALSE(vm->isEffect);
    EXPECT_FALSE(vm->vm_effect);
    EXPECT_EQ(PoolMgr::Instance->GetPoolSize(VendingMachine::kEffectPath), 1);
    ASSERT_TRUE(vm->money_up->activeSelf());
    EXPECT_EQ(vm->money_up->GetComponentInChildren<engine::Text>(true)->text, Wallet().get_str());
    EXPECT_EQ(vm->ps->playCount, 1);

    const BigInteger paid = Wallet();
    vm->OnClick();
    EXPECT_EQ(Wallet(), paid);
    EXPECT_EQ(fetched.count, 1);
    h.StepSeconds(1.0 + kFrame);
    EXPECT_FALSE(vm->money_up->activeSelf());
}

// Machines stand 13 apart along -x, named in build order, and a fifth is never built.
TEST_F(StationTest, VendingMachinesStandThirteenApartAndStopAtFour) {
    for (int i = 0; i < 5; ++i) refs.vendingMachineMgr->createVM();
    ASSERT_EQ(refs.vendingMachineMgr->GetVMCount(), 4);
    const glm::vec3 first = Pos(refs.vendingMachineMgr->vms[0]);
    for (int i = 0; i < 4; ++i) {
        VendingMachine* vm = refs.vendingMachineMgr->vms[static_cast<size_t>(i)];
        EXPECT_EQ(vm->gameObject()->name, "vm_" + std::to_string(i + 1));
        ExpectNear(Pos(vm), first - glm::vec3(13.0f * i, 0.0f, 0.0f), "machine");
        EXPECT_EQ(vm->workPoint->ownGameObj.get(), vm->gameObject());
    }
}

// Desks take prisoners while idle; then queues form at the wait points and grow one unit along
// -z, facing the desk. A release hands the prisoner back, and the queue moves up; a queued
// prisoner who is gone is skipped.
TEST_F(StationTest, ReleaseQueuesGrowAlongMinusZAndMoveUpAfterEachRelease) {
    HandBacks& released = ListenFor(EventDefine::ReleaseFinishedSendToPM);
    ASSERT_EQ(refs.releaseMgr->GetSeatCount(), 2);
    ReleaseOffice* d1 = refs.releaseMgr->ros[0];
    ReleaseOffice* d2 = refs.releaseMgr->ros[1];
    std::vector<Prisoner*> ps = MakePrisoners(6);
    for (Prisoner* p : ps) EventCenter::Broadcast<Prisoner*>(EventDefine::ArrangePrisonToRelease, p);

    EXPECT_EQ(ps[0]->targetPoint.get(), d1->workPoint.get());
    EXPECT_EQ(ps[1]->targetPoint.get(), d2->workPoint.get());
    EXPECT_EQ(ps[2]->targetPoint.get(), d1->waitPoint.get());
    EXPECT_EQ(ps[3]->targetPoint.get(), d2->waitPoint.get());
    const glm::vec3 head = Pos(d1->waitPoint.get());
    for (int i : {4, 5}) {
        EXPECT_TRUE(ps[i]->isMovingPosition);
        EXPECT_EQ(ps[i]->lookDir, "+z");
    }
    ExpectNear(ps[4]->targetPosition, head - glm::vec3(0.0f, 0.0f, 1.0f), "second in the first queue");
    ExpectNear(ps[5]->targetPosition, Pos(d2->waitPoint.get()) - glm::vec3(0.0f, 0.0f, 1.0f), "second in the other");
    ASSERT_EQ(d1->waitPrisoners.size(), 2u);

    Arrive(ps[0]);
    EXPECT_TRUE(d1->anim->GetBool("gaizhang"));
    engine::Destroy(ps[2]->gameObject());  // the head of the queue is gone
    h.StepSeconds(1.0 + kFrame);
    EXPECT_FALSE(d1->anim->GetBool("gaizhang"));
    ASSERT_EQ(released.got.size(), 1u);
    EXPECT_EQ(released.got[0].prisoner, ps[0]);
    EXPECT_TRUE(d1->isOrder);
    EXPECT_EQ(ps[4]->targetPoint.get(), d1->workPoint.get());
    EXPECT_TRUE(d1->waitPrisoners.empty());

    Arrive(ps[4]);
    h.StepSeconds(1.0 + kFrame);
    ASSERT_EQ(released.got.size(), 2u);
    EXPECT_EQ(released.got[1].prisoner, ps[4]);
    EXPECT_FALSE(d1->isOrder);
}

// A panel that records the tab the prison centre opened on.
struct CentreProbe : BasePanel {
    static inline int tab = -1;
    void OnShowMe(int tabId) override { tab = tabId; }
};

// The office opens the revenue tab only while units outnumber twice the prisoners and no line
// queue is long; otherwise the production-line tab.
TEST_F(StationTest, OfficeTapOpensTheTabThePrisonNeeds) {
    engine::Resources::RegisterTemplate("UI/JailCenter", [] {
        engine::GameObject* o = engine::GameObject::CreateUI("JailCenter");
        o->AddComponent<CentreProbe>();
        return o;
    });
    struct Case {
        std::vector<EventDefine> hints;
        int tab;
    };
    const Case cases[] = {
        {{}, 0},
        {{EventDefine::PLTotalDoubleThanPrisoner}, 2},
        {{EventDefine::PLTotalDoubleThanPrisoner, EventDefine::ProLineWaitCountGT10}, 0},
        {{EventDefine::ProLineWaitCountEQ10}, 2},
        {{EventDefine::PLTotalNotDoubleThanPrisoner}, 0},
    };
    for (const Case& c : cases) {
        for (EventDefine key : c.hints) EventCenter::Broadcast(key);
        CentreProbe::tab = -1;
        refs.officeMgr->OnClickOfficeArea();
        h.Step(3);
        EXPECT_EQ(CentreProbe::tab, c.tab) << "after " << c.hints.size() << " hints";
    }
    EXPECT_EQ(refs.officeMgr->gameObject()->tag, "OfficeTag");
}

}  // namespace
