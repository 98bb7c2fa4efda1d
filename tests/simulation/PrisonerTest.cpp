/*
 * Walks pooled prisoners through a stepped scene and checks what each arrival leaves behind:
 * flags, facing, animator state and broadcast events. A test gives a prisoner a target with
 * setNextPoint or setNextPosition, steps until the matching moving flag drops or he is parked,
 * then reads his fields. Events reach the tests through the shared list `heard`, so a test that
 * counts entries over several rounds clears it between them. Delayed effects need further steps
 * after the call that starts them, and the last test carries one prisoner through the pool and
 * back.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/GameObject.h"
#include "engine/fx/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "tests/simulation/WalkerScene.h"

namespace {
using namespace walker_test;

constexpr glm::vec3 kPlusX{1, 0, 0}, kMinusX{-1, 0, 0}, kPlusZ{0, 0, 1}, kMinusZ{0, 0, -1};

// Compares only x and z, so a failure means a wrong heading on the ground; the vertical part of
// the forward vector is not checked.
void ExpectFacing(Prisoner* p, const glm::vec3& dir) {
    const glm::vec3 f = p->transform()->forward();
    EXPECT_NEAR(f.x, dir.x, 1e-3f);
    EXPECT_NEAR(f.z, dir.z, 1e-3f);
}

class PrisonerTest : public WalkerScene {
protected:
    void SetUp() override { LoadWalkers(); }
};

// Every arrival key goes to one recorder.
template <EventDefine... Keys>
void ListenTo() {
    (EventCenter::AddListener(Keys, CallBack<Prisoner*>(&Record<Keys>)), ...);
}

TEST_F(PrisonerTest, ArrivalActsByThePointsKind) {
    using E = EventDefine;
    // Registered once, ahead of the loop, for all fourteen keys. The cases without a key rely on
    // this too: an arrival there must leave the list empty although every key is being recorded.
    ListenTo<E::ArriveTheProLine1, E::ArriveTheProLine2, E::ArriveTheProLine3, E::ArriveTheProLine4,
             E::ArriveTheProLine7, E::ArriveTheProLine8, E::ArriveTheSpecProLine1, E::ArriveTheSpecProLine4,
             E::ArriveTheGate, E::ArriveTheCell, E::ArriveTheInfirmary, E::ArriveTheRestaurant,
             E::ArriveTheVendingMachine, E::ArriveTheRelease>();
    struct Case {
        POINT_TYPE type;
        // Empty means that arriving at this kind of point must send none of the recorded keys.
        std::optional<EventDefine> key;
        glm::vec3 facing;  // walking along +x: +x also means "no turn"
    };
    const Case cases[] = {
        {POINT_TYPE::PROLINE1, E::ArriveTheProLine1, kMinusZ},
        {POINT_TYPE::PROLINE2, E::ArriveTheProLine2, kMinusX},
        {POINT_TYPE::PROLINE3, E::ArriveTheProLine3, kPlusX},
        {POINT_TYPE::PROLINE4, E::ArriveTheProLine4, kMinusX},
        {POINT_TYPE::PROLINE7, E::ArriveTheProLine7, kMinusX},
        {POINT_TYPE::PROLINE8, E::ArriveTheProLine8, kPlusX},
        {POINT_TYPE::SPECPROLINE1, E::ArriveTheSpecProLine1, kMinusZ},
        {POINT_TYPE::SPECPROLINE4, E::ArriveTheSpecProLine4, kMinusZ},
        {POINT_TYPE::GATE, E::ArriveTheGate, kPlusX},
        {POINT_TYPE::CELL, E::ArriveTheCell, kPlusX},
        {POINT_TYPE::INFIRMARY, E::ArriveTheInfirmary, kPlusX},
        {POINT_TYPE::RESTAURANT, E::ArriveTheRestaurant, kPlusX},
        {POINT_TYPE::VendingMachine, E::ArriveTheVendingMachine, kPlusX},
        {POINT_TYPE::RELEASE, E::ArriveTheRelease, kPlusX},
        {POINT_TYPE::START, std::nullopt, kPlusX},
        {POINT_TYPE::GOTOPOSITION, std::nullopt, kPlusX},
        {POINT_TYPE::NORMAL, std::nullopt, kPlusX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The count below is per case. Without this, the PROLINE2 round would still hold the
        // PROLINE1 entry and find two events instead of one.
        heard.clear();
        Prisoner* p = NewPrisoner({0, 0, 0});
        Point* target = MakePoint({3, 0, 0}, c.type);
        p->setNextPoint(target);
        // The assigned position is readable as soon as the target is set, before any step has run.
        EXPECT_EQ(p->GetAssignPosition(), glm::vec3(3, 0, 0));
        ASSERT_TRUE(StepUntil([&] { return !p->isMovingPoint; }, 5.0));
        EXPECT_EQ(p->ArriveSavePoint.get(), target);
        EXPECT_FALSE(p->animator->GetBool("isWalk"));
        ExpectFacing(p, c.facing);
        // An assertion that stops the test, because `heard[0]` is read next and must exist.
        ASSERT_EQ(heard.size(), c.key ? 1u : 0u);
        if (c.key) {
            EXPECT_EQ(heard[0].key, *c.key);
            EXPECT_EQ(heard[0].prisoner.get(), p);
        }
    }
}

TEST_F(PrisonerTest, ParkingIsWalkedThroughAndTheEndReturnsToThePool) {
    Prisoner* p = NewPrisoner({0, 0, 0});
    // Non-default values, so that the reset to 0 and "" on return to the pool can be seen.
    p->workTime = 3;
    p->lastActionType = "Restaurant";
    // The end point is created first because the parking point takes it as its third argument, the
    // place the walk continues to.
    Point* end = MakePoint({3, 0, 3}, POINT_TYPE::END);
    Point* parking = MakePoint({3, 0, 0}, POINT_TYPE::PARKING, end);
    p->setNextPoint(parking);
    // Waits on the saved point and not on isMovingPoint: parking is recorded as reached while the
    // prisoner keeps moving, so the flag never drops here.
    ASSERT_TRUE(StepUntil([&] { return p->ArriveSavePoint.get() == parking; }, 5.0));
    EXPECT_TRUE(p->isMovingPoint);
    ASSERT_TRUE(StepUntil([&] { return !p->gameObject()->activeSelf(); }, 5.0));
    // Arrival counts from within `distance` of the point, so he may be parked slightly short of it
    // and exact equality would be too strict.
    EXPECT_LE(glm::distance(p->transform()->position(), glm::vec3(3, 0, 3)), p->distance);
    EXPECT_EQ(p->workTime, 0);
    EXPECT_EQ(p->lastActionType, "");
    EXPECT_EQ(PoolMgr::Instance->GetPoolSize(p->ModelName()), 1);
    EXPECT_TRUE(heard.empty());
}

TEST_F(PrisonerTest, QueuePlaceEndsFacingItsDirection) {
    struct Case {
        const char* lookDir;
        glm::vec3 facing;
    };
    // Walking along -z to the place; the empty text keeps the walking direction.
    const Case cases[] = {{"+x", kPlusX}, {"-x", kMinusX}, {"+z", kPlusZ}, {"", kMinusZ}, {"up", kMinusZ}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lookDir);
        Prisoner* p = NewPrisoner({0, 0, 0});
        // The walk from the origin to z = -2 heads along -z, so "+x", "-x" and "+z" each need a
        // real turn, while "" and the unknown text "up" must both leave -z.
        p->setNextPosition(0, 0, -2, c.lookDir);
        EXPECT_EQ(p->GetAssignPosition(), glm::vec3(0, 0, -2));
        ASSERT_TRUE(StepUntil([&] { return !p->isMovingPosition; }, 5.0));
        ExpectFacing(p, c.facing);
    }
}

TEST_F(PrisonerTest, OverWaitingPrisonerShowsTheBubbleAtHisPlaceAndGoesToTheCells) {
    Prisoner* p = NewPrisoner({0, 0, 0});
    EXPECT_FALSE(p->sAnim->gameObject()->activeSelf());
    EXPECT_FALSE(p->coll->enabled());
    // The flag is set before the walk but acts only on arrival: after one step nothing has been
    // heard, and at the place it is cleared and the cell request goes out once.
    p->overWaitFlag = true;
    p->setNextPosition(2, 0, 0, "-z");
    h.Step(1);
    EXPECT_TRUE(heard.empty());
    ASSERT_TRUE(StepUntil([&] { return !p->isMovingPosition; }, 5.0));
    EXPECT_FALSE(p->overWaitFlag);
    ASSERT_EQ(CountHeard(EventDefine::ArrangePrisonToCell), 1);
    EXPECT_TRUE(p->isPlayBubble);
    EXPECT_TRUE(p->coll->enabled());
    EXPECT_TRUE(p->sAnim->gameObject()->activeSelf());
    // "appear" ends: the bubble can no longer be tapped.
    h.StepSeconds(2.0);
    EXPECT_FALSE(p->isPlayBubble);
    EXPECT_FALSE(p->coll->enabled());
}

TEST_F(PrisonerTest, StopActionHandsBackThroughTheDelayedCallsWithTheLatestKey) {
    Prisoner* p = NewPrisoner({0, 0, 0});
    EventCenter::AddListener(EventDefine::VendingMachineFinishedSendToPM,
                             CallBack<Prisoner*>(&Record<EventDefine::VendingMachineFinishedSendToPM>));
    p->PlayAction("isShopping");
    EXPECT_TRUE(p->animator->GetBool("isShopping"));
    // Agent off and root motion on, the reverse of what the hand-back restores, so both later
    // checks see a change.
    p->SetNMAgent(false);
    p->SetAnimRootMotion(true);
    // A delay of zero is still a delayed call. The animator flag drops inside this call, but the
    // event waits for the next step.
    p->StopAction("isShopping", 0.0f, EventDefine::VendingMachineFinishedSendToPM);
    EXPECT_FALSE(p->animator->GetBool("isShopping"));
    EXPECT_TRUE(heard.empty());  // not inside the call
    h.Step(1);
    ASSERT_EQ(CountHeard(EventDefine::VendingMachineFinishedSendToPM), 1);
    EXPECT_TRUE(p->agent->enabled());
    EXPECT_FALSE(p->animator->applyRootMotion);

    // Two pending hand-backs both carry the key stored last.
    heard.clear();
    // The key is stored on the prisoner and not with each pending call. The calls fall due at 0.5
    // s and 1.0 s, after the second key has replaced the first, so 1.1 s yields two cell events
    // and no release event.
    p->StopAction("isEat", 1.0f, EventDefine::ArrangePrisonToRelease);
    p->StopAction("isEat", 0.5f, EventDefine::ArrangePrisonToCell);
    h.StepSeconds(1.1);
    EXPECT_EQ(CountHeard(EventDefine::ArrangePrisonToCell), 2);
    EXPECT_EQ(CountHeard(EventDefine::ArrangePrisonToRelease), 0);
}

TEST_F(PrisonerTest, WorkActionsMapTheUnitsModelAndPlayTheEffects) {
    Prisoner* p = NewPrisoner({0, 0, 0});
    p->PlayActionWithEffect("Prefabs/Building/ProLine3/proLine3_lv2");
    EXPECT_TRUE(p->animator->GetBool("isSew4_7"));
    EXPECT_EQ(p->ps_start->playCount, 1);
    p->StopActionWithEffect("Prefabs/Building/ProLine3/proLine3_lv2", 0.5f, EventDefine::ProLineFinishedSendToPM);
    EXPECT_FALSE(p->animator->GetBool("isSew4_7"));
    EXPECT_EQ(p->ps_end->playCount, 1);
}

TEST_F(PrisonerTest, ParkedPrisonerHearsTheSpeedUpAndWalksFastWhenReused) {
    // With a single model path both NewPrisoner calls draw on the same pool, which the identity
    // check below depends on.
    pm()->modelPath = {"Prefabs/Role/Prisoner_2"};
    Prisoner* p = NewPrisoner({0, 0, 0});
    EXPECT_EQ(p->agent->speed, 2.0f);
    p->DestorySelf();
    h.Step(1);
    // Sent while he is parked, so his speed must change without his being active; 2.0 doubles to
    // 4.0 by the time he is reused.
    EventCenter::Broadcast(EventDefine::GameSpeedUp);

    Prisoner* again = NewPrisoner({0, 0, 0});
    ASSERT_EQ(again, p);  // the pool hands the parked one out again
    EXPECT_EQ(p->agent->speed, 4.0f);
    // Ten units is far enough that he cannot arrive within the second: at speed 4 he should be
    // near z = 4, with 0.15 allowed for the start and whole frames.
    p->setNextPosition(0, 0, 10, "");
    h.StepSeconds(1.0);
    EXPECT_NEAR(p->transform()->position().z, 4.0f, 0.15f);
    EXPECT_EQ(p->animator->speed, 2.0f);

    EventCenter::Broadcast(EventDefine::GameSpeedNor);
    EXPECT_EQ(p->agent->speed, 2.0f);
    EXPECT_EQ(p->animator->speed, 1.0f);
    // One more step while he is still walking shows that the per-frame update does not bring the
    // doubled animator speed back.
    h.Step(1);
    EXPECT_EQ(p->animator->speed, 1.0f);
}

}  // namespace
