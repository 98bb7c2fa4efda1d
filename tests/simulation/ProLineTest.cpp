// The ordinary work unit: one cycle from the prisoner's arrival to the pay, the look change that
// ends a cycle unpaid, and a cycle time that reads 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BigInteger.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "tests/simulation/LineScene.h"

namespace {

constexpr float kLine0Cycle = 12.0f;  // line 0's cycle at time level 0

using ProLineTest = LineScene;

TEST_F(ProLineTest, EveryModelIsAUnitWithItsLinesWorkPlace) {
    struct Model {
        std::string path;
        int manager;
    };
    std::vector<Model> models{{"Prefabs/Building/TestProLine4", kManagerOfTestLine}};
    // Seven lines with ten looks each, plus the test model, make 71 paths. For m = 3 and k = 2 the
    // path is Prefabs/Building/ProLine3/proLine3_lv2 with manager 3.
    for (int m = 1; m <= 7; ++m)
        for (int k = 1; k <= 10; ++k)
            models.push_back({"Prefabs/Building/ProLine" + std::to_string(m) + "/proLine" + std::to_string(m) + "_lv" +
                                  std::to_string(k),
                              m});
    for (const Model& model : models) {
        SCOPED_TRACE(model.path);
        engine::GameObject* o = engine::Resources::Instantiate(model.path);
        ASSERT_NE(o, nullptr);
        auto* unit = o->GetComponent<ProLine>();
        ASSERT_NE(unit, nullptr);
        ASSERT_TRUE(unit->workPoint);
        // Relies on the work point kinds following one another in the enum: manager 3 expects
        // PROLINE1 + 3 - 1, which is PROLINE3. Reordering those values breaks the match.
        EXPECT_EQ(static_cast<int>(unit->workPoint->pointType), static_cast<int>(POINT_TYPE::PROLINE1) + model.manager - 1);
        EXPECT_EQ(unit->workPoint->ownGameObj.get(), o);
        EXPECT_TRUE(unit->ps);
        EXPECT_TRUE(o->GetComponent<engine::PlayableDirector>());
        EXPECT_EQ(static_cast<bool>(unit->pro7Ps), model.manager == kManagerOfLine9);
        EXPECT_EQ(o->tag, "PL" + std::to_string(model.manager));
        EXPECT_TRUE(o->GetComponent<engine::BoxCollider>());
        engine::Destroy(o);
    }
}

TEST_F(ProLineTest, OneCycleRunsUnderTheTimerThenShowsThePayHandsBackAndPaysOneSecondLater) {
    BuildUpTo(0);
    ASSERT_EQ(Units(kManagerOfLine0).size(), 1u);
    ProLine* unit = Units(kManagerOfLine0)[0];
    Prisoner* p = NewPrisoner({5.9f, 0.0f, 2.0f});
    // Reserves the unit at once, before the prisoner has taken a step, so the unit already counts
    // as taken while he is still walking.
    Mgr(kManagerOfLine0)->ArrangeWork(p);
    EXPECT_TRUE(unit->isOrder);
    EXPECT_EQ(unit->savePrisoner.get(), p);
    EXPECT_EQ(p->targetPoint.get(), unit->workPoint.get());

    // isShow turns true when he arrives and work begins, so the clock is read here and the walk is
    // not part of the cycle.
    ASSERT_TRUE(StepUntil([&] { return unit->isShow; }, 10.0));
    const double start = Now();
    ASSERT_TRUE(unit->timer);
    EXPECT_EQ(unit->timer->parent(), unit->transform());
    EXPECT_EQ(XZ(unit->timer.get()), XZ(unit));
    auto* image = unit->timer->Find("Canvas/foreground")->GetComponent<engine::Image>();
    EXPECT_EQ(image->sprite, engine::Resources::Load<engine::Sprite>("Sprites/effect/foreground"));
    EXPECT_EQ(image->fillAmount, 0.0f);
    EXPECT_TRUE(p->animator->GetBool("isWash1_5"));
    EXPECT_TRUE(unit->invisibles.at(0)->activeSelf());

    // The speed-up changes the picture and the machine's speed, never the cycle's clock.
    h.StepSeconds(3.0);
    // Three of the twelve seconds is a quarter of the cycle, about 0.25, so the bound of 0.2
    // leaves some slack.
    EXPECT_GT(image->fillAmount, 0.2f);
    EventCenter::Broadcast(EventDefine::GameSpeedUp);
    EXPECT_EQ(image->sprite, engine::Resources::Load<engine::Sprite>("Sprites/effect/foreground1"));
    EXPECT_EQ(unit->pd->speed(), 2.0);
    EventCenter::Broadcast(EventDefine::GameSpeedNor);
    EXPECT_EQ(unit->pd->speed(), 1.0);

    const BigInteger before = Wallet();
    ASSERT_TRUE(StepUntil([&] { return !unit->isShow; }, 20.0));
    // Time moves in whole frames, so the end can be seen up to about a frame late; one and a half
    // frames covers that.
    EXPECT_NEAR(Now() - start, kLine0Cycle, 1.5 * kFrame);
    EXPECT_FALSE(unit->isOrder);
    EXPECT_FALSE(unit->timer->gameObject()->activeSelf());  // back in the pool
    EXPECT_FALSE(unit->invisibles.at(0)->activeSelf());
    ASSERT_TRUE(unit->moneyEffect);
    EXPECT_EQ(unit->moneyEffect->parent(), unit->transform());
    EXPECT_EQ(unit->moneyEffect->gameObject()->GetComponentInChildren<engine::Text>()->text,
              pl().GetPLRevenuePerRoundString(0));
    EXPECT_EQ(p->workTime, 1);
    EXPECT_EQ(p->lastActionType, "ProLine1Mgr");
    EXPECT_FALSE(p->animator->GetBool("isWash1_5"));
    // The work is already counted at the cycle end, but the prisoner is not yet handed back and
    // the wallet is unchanged.
    EXPECT_TRUE(ev.handedBack.empty());
    EXPECT_EQ(Wallet(), before);

    // Both remaining delays are measured from this one moment: 0.5 s to the hand-back and 1.0 s,
    // not a further 1.0 s, to the pay.
    const double end = Now();
    ASSERT_TRUE(StepUntil([&] { return !ev.handedBack.empty(); }, 2.0));
    EXPECT_NEAR(Now() - end, 0.5, 1.5 * kFrame);
    EXPECT_EQ(ev.handedBack, std::vector<Prisoner*>{p});
    EXPECT_TRUE(ev.paidLines.empty());

    ASSERT_TRUE(StepUntil([&] { return !ev.paidLines.empty(); }, 2.0));
    EXPECT_NEAR(Now() - end, 1.0, 1.5 * kFrame);
    EXPECT_EQ(ev.paidLines, std::vector<int>{0});
    const BigInteger pay = BigFromDouble(pl().GetPLRevenuePerRound(0));
    // Guards the next check, which a pay of zero would satisfy without any money moving.
    EXPECT_GT(pay, BigInteger(0));
    EXPECT_EQ(Wallet(), before + pay);
    EXPECT_FALSE(unit->moneyEffect->gameObject()->activeSelf());
}

TEST_F(ProLineTest, ALookChangeEndsTheCycleUnpaidAndSendsAWalkingPrisonerBack) {
    BuildUpTo(0);
    LevelUp(0, 23);
    AddUnits(0, 1);
    ASSERT_EQ(Units(kManagerOfLine0).size(), 2u);
    Prisoner* worker = NewPrisoner({5.9f, 0.0f, 2.0f});
    // Starts far away, so he is still walking when the first prisoner begins work; the test needs
    // one of each at the look change.
    Prisoner* walker = NewPrisoner({40.0f, 0.0f, 2.0f});
    Mgr(kManagerOfLine0)->ArrangeWork(worker);
    Mgr(kManagerOfLine0)->ArrangeWork(walker);
    ProLine* working = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        // Either unit may have been given to the worker, so both are searched and the one that is
        // working is kept.
        for (ProLine* u : Units(kManagerOfLine0))
            if (u->isShow) working = u;
        return working != nullptr;
    }, 10.0));
    ASSERT_EQ(working->savePrisoner.get(), worker);
    ASSERT_TRUE(walker->isMovingPoint);
    // A Ref reads as false once its object is destroyed, so the later check can ask whether the
    // unit is gone. The raw pointer could not be used for that.
    const engine::Ref<ProLine> old = working;
    const BigInteger before = Wallet();

    // This call swaps the models to lv2. Within it the worker's unfinished cycle is counted as
    // work, and the walker is stopped and reported for a new assignment.
    LevelUp(0, 24);
    EXPECT_EQ(worker->workTime, 1);
    EXPECT_EQ(ev.rearranged, std::vector<Prisoner*>{walker});
    EXPECT_FALSE(walker->isMovingPoint);
    // The units are fetched again because the look change replaced them; `working` must not be
    // used from here on.
    for (ProLine* u : Units(kManagerOfLine0)) EXPECT_EQ(u->gameObject()->name, "Prefabs/Building/ProLine1/proLine1_lv2");

    const double change = Now();
    ASSERT_TRUE(StepUntil([&] { return !ev.handedBack.empty(); }, 2.0));
    EXPECT_NEAR(Now() - change, 0.5, 1.5 * kFrame);
    // The worker's hand-back outlives his unit: it still comes after 0.5 s, although the unit that
    // started it is destroyed.
    EXPECT_EQ(ev.handedBack, std::vector<Prisoner*>{worker});
    EXPECT_FALSE(old);  // destroyed with its pending pay
    // Runs well past the 1.0 s at which a finished cycle would pay, so an unchanged wallet shows
    // that the payment was dropped and not merely late.
    h.StepSeconds(2.0);
    EXPECT_TRUE(ev.paidLines.empty());
    EXPECT_EQ(Wallet(), before);
}

TEST_F(ProLineTest, ACycleTimeOfZeroRunsTheFirstLevelTimeOfThePaidLine) {
    // The test line has no table row: its cycle time reads 0, and its model pays line 0.
    OrdinaryPLMgr* test = Mgr(kManagerOfTestLine);
    test->CreateProLine(true);
    ASSERT_EQ(Units(kManagerOfTestLine).size(), 1u);
    ProLine* unit = Units(kManagerOfTestLine)[0];
    EXPECT_EQ(XZ(unit), glm::vec2(-44.2f, 24.94f));
    Prisoner* p = NewPrisoner({-40.0f, 0.0f, 24.94f});
    test->ArrangeWork(p);
    ASSERT_TRUE(StepUntil([&] { return unit->isShow; }, 10.0));
    // The unusable time is logged exactly once for this start, and the cycle still runs, for 12 s,
    // instead of ending at once.
    EXPECT_EQ(h.LogCount("is not positive"), 1u);
    const double start = Now();
    ASSERT_TRUE(StepUntil([&] { return !unit->isShow; }, 20.0));
    EXPECT_NEAR(Now() - start, kLine0Cycle, 1.5 * kFrame);
    EXPECT_EQ(p->workTime, 1);
    EXPECT_EQ(p->lastActionType, "");
}

}  // namespace
