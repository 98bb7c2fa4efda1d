// The ordinary line managers: the unit grid and the build icon, the looks by level, the queue
// with its shared long-queue hint and its turned-away newcomers.
#include <gtest/gtest.h>

#include <array>

#include "tests/simulation/LineScene.h"

namespace {

using LineMgrTest = LineScene;

TEST_F(LineMgrTest, UnitsFillTheGridRowByRowAndTheIconShowsTheNextPlace) {
    struct Case {
        int line, manager, level;  // the level allows a 4th unit
        std::array<float, 3> columns, rows;
    };
    const Case cases[] = {
        {0, kManagerOfLine0, 30, {5.9f, 1.4f, -3.1f}, {6.5f, 10.2f, 13.9f}},
        {9, kManagerOfLine9, 250, {-42.5f, -46.5f, -50.5f}, {8.63f, 14.63f, 20.63f}},
    };
    BuildUpTo(9);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        OrdinaryPLMgr* mgr = Mgr(c.manager);
        ASSERT_EQ(Units(c.manager).size(), 1u);
        LevelUp(c.line, c.level);
        AddUnits(c.line, 2);
        ASSERT_TRUE(mgr->buildIcon->activeSelf());
        EXPECT_EQ(XZ(mgr->buildIcon->transform()), glm::vec2(c.columns[0], c.rows[1]));
        AddUnits(c.line, 7);  // the economy's cap is 9 units as well
        const auto& units = Units(c.manager);
        ASSERT_EQ(units.size(), 9u);
        for (int i = 0; i < 9; ++i) {
            EXPECT_NEAR(XZ(units[i]).x, c.columns[i % 3], 1e-4f) << "unit " << i + 1;
            EXPECT_NEAR(XZ(units[i]).y, c.rows[i / 3], 1e-4f) << "unit " << i + 1;
        }
        // This call goes straight to the manager, past the PLNumAdd event and the economy, so it
        // shows that the manager refuses a tenth unit by itself.
        mgr->CreateProLine(true);
        EXPECT_EQ(Units(c.manager).size(), 9u);
    }
}

// Init and CreateProLine run five times here, so what belongs to the line as a whole, its area and
// the area's sound, must not be made again on the later rounds.
TEST_F(LineMgrTest, ARestoreOfFiveUnitsAddsTheAreaOnceAndStartsItsSound) {
    // The game controller rebuilds a saved line with one Init and CreateProLine(true) per unit.
    OrdinaryPLMgr* mgr = Mgr(kManagerOfLine1);
    for (int i = 0; i < 5; ++i) {
        mgr->Init();
        mgr->CreateProLine(true);
    }
    const auto& units = Units(kManagerOfLine1);
    ASSERT_EQ(units.size(), 5u);
    // Three units fill the row at z 25.13. The 4th and 5th start again from the first column, 3.7
    // further along z.
    const glm::vec2 places[] = {{5.9f, 25.13f}, {1.4f, 25.13f}, {-3.1f, 25.13f}, {5.9f, 28.83f}, {1.4f, 28.83f}};
    for (size_t i = 0; i < units.size(); ++i) {
        EXPECT_NEAR(XZ(units[i]).x, places[i].x, 1e-4f) << "unit " << i + 1;
        EXPECT_NEAR(XZ(units[i]).y, places[i].y, 1e-4f) << "unit " << i + 1;
    }
    int areas = 0;
    for (engine::Transform* child : mgr->transform()->children())
        areas += child->gameObject()->name == "Prefabs/Building/Pl_area/PL2_Area";
    EXPECT_EQ(areas, 1);
    ASSERT_TRUE(mgr->audioSource);
    EXPECT_EQ(mgr->audioSource->gameObject()->name, "Area_pl2");
    EXPECT_TRUE(mgr->audioSource->isPlaying());
    EventCenter::Broadcast<bool>(EventDefine::SoundSwitch, false);
    EXPECT_FALSE(mgr->audioSource->isPlaying());
}

// From level 23, level 24 brings look 2 and new objects, 25 keeps both, and 1999 brings look 10. A
// rebuilt unit must stand exactly where the old one stood.
TEST_F(LineMgrTest, UnitsChangeTheirLookOnlyAtTheLookLevels) {
    BuildUpTo(0);
    LevelUp(0, 23);
    AddUnits(0, 2);
    struct Case {
        int level, look;
        bool rebuilt;
    };
    const Case cases[] = {{24, 2, true}, {25, 2, false}, {1999, 10, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Objects and places are copied out before the level-up, because a look change puts new
        // units in the manager's list and the old ones can no longer be read from it.
        std::vector<engine::Ref<ProLine>> before(Units(kManagerOfLine0).begin(), Units(kManagerOfLine0).end());
        std::vector<glm::vec2> places;
        for (ProLine* u : Units(kManagerOfLine0)) places.push_back(XZ(u));
        LevelUp(0, c.level);
        const auto& now = Units(kManagerOfLine0);
        ASSERT_EQ(now.size(), 3u);
        for (size_t i = 0; i < now.size(); ++i) {
            EXPECT_EQ(now[i]->gameObject()->name, "Prefabs/Building/ProLine1/proLine1_lv" + std::to_string(c.look));
            EXPECT_EQ(XZ(now[i]), places[i]);
            // The name alone would not tell a kept unit from one rebuilt with the same look, as
            // could happen at level 25, so the objects themselves are compared.
            EXPECT_EQ(now[i] != before[i].get(), c.rebuilt);
        }
        h.Step();
    }
}

// The first newcomer takes the only unit and the second the head of the queue, so after newcomer i
// + 1 there are i waiting. The hint goes up when the sixth makes it five, and the seventh must not
// raise it again.
TEST_F(LineMgrTest, TheQueueGrowsAlongMinusXAndTurnsTheSeventhNewcomerAway) {
    BuildUpTo(0);
    OrdinaryPLMgr* mgr = Mgr(kManagerOfLine0);
    ProLine* unit = Units(kManagerOfLine0)[0];
    const glm::vec3 head = mgr->waitPoint->transform()->position();
    std::vector<Prisoner*> ps;
    for (int i = 0; i < 7; ++i) {
        ps.push_back(NewPrisoner({20.0f, 0.0f, -6.0f}));
        mgr->ArrangeWork(ps.back());
        EXPECT_EQ(ev.hintRaised, i >= 5 ? 1 : 0) << "newcomer " << i + 1;
    }
    EXPECT_EQ(unit->savePrisoner.get(), ps[0]);
    EXPECT_EQ(ps[1]->targetPoint.get(), mgr->waitPoint.get());
    // ps[k + 1] waits k units behind the head, so the last one, ps[6], stands at head.x - 5.
    for (int k = 1; k < 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(ps[k + 1]->isMovingPosition);
        EXPECT_EQ(ps[k + 1]->targetPosition, glm::vec3(head.x - static_cast<float>(k), 0.0f, head.z));
        EXPECT_EQ(ps[k + 1]->lookDir, "+x");
    }
    EXPECT_EQ(mgr->GetWaitPrisonerCount(), 6);

    // Turned away: one who worked before goes to the cells at once, his bubble 2 s later; one who
    // never worked first walks to the end of the queue.
    Prisoner* worked = NewPrisoner({20.0f, 0.0f, -6.0f}, 1);
    mgr->ArrangeWork(worked);
    EXPECT_EQ(ev.toCell, std::vector<Prisoner*>{worked});
    EXPECT_FALSE(worked->isMovingPosition);
    Prisoner* fresh = NewPrisoner({20.0f, 0.0f, -6.0f});
    mgr->ArrangeWork(fresh);
    EXPECT_EQ(ev.toCell.size(), 1u);
    EXPECT_TRUE(fresh->overWaitFlag);
    // This is the place just behind the sixth waiter, yet the count below stays 6: he walks there
    // without being added to the queue.
    EXPECT_EQ(fresh->targetPosition, glm::vec3(head.x - 6.0f, 0.0f, head.z));
    EXPECT_EQ(mgr->GetWaitPrisonerCount(), 6);
    // 1.9 s and then 0.2 s more bracket the 2 s delay from both sides.
    h.StepSeconds(1.9);
    EXPECT_FALSE(worked->isPlayBubble);
    h.StepSeconds(0.2);
    EXPECT_TRUE(worked->isPlayBubble);

    // The freed unit takes the head and the rest move up; the hint goes down at 4 waiting.
    for (int freed = 1; freed <= 2; ++freed) {
        SCOPED_TRACE(freed);
        // The wait ends in the frame in which the unit holds the next prisoner, so the rest of the
        // queue must have moved up by then.
        ASSERT_TRUE(StepUntil([&] { return unit->savePrisoner.get() == ps[freed]; }, 40.0));
        EXPECT_EQ(ps[freed]->targetPoint.get(), unit->workPoint.get());
        EXPECT_EQ(ps[freed + 1]->targetPoint.get(), mgr->waitPoint.get());
        EXPECT_EQ(ps[freed + 2]->targetPosition, glm::vec3(head.x - 1.0f, 0.0f, head.z));
        EXPECT_EQ(mgr->GetWaitPrisonerCount(), 6 - freed);
        EXPECT_EQ(ev.hintLowered, freed == 2 ? 1 : 0);
    }
}

// Three newcomers leave one at work and two waiting. The new unit must take ps[1] at once, without
// waiting for the first unit to finish, and ps[2] becomes the head.
TEST_F(LineMgrTest, ANewUnitTakesTheQueueHead) {
    BuildUpTo(0);
    OrdinaryPLMgr* mgr = Mgr(kManagerOfLine0);
    Prisoner* ps[3];
    for (Prisoner*& p : ps) {
        p = NewPrisoner({20.0f, 0.0f, -6.0f});
        mgr->ArrangeWork(p);
    }
    AddUnits(0, 1);
    ASSERT_EQ(Units(kManagerOfLine0).size(), 2u);
    ProLine* added = Units(kManagerOfLine0)[1];
    EXPECT_EQ(added->savePrisoner.get(), ps[1]);
    EXPECT_EQ(ps[1]->targetPoint.get(), added->workPoint.get());
    EXPECT_EQ(mgr->GetWaitPrisonerCount(), 1);
    EXPECT_EQ(ps[2]->targetPoint.get(), mgr->waitPoint.get());
}

// Six newcomers per line give one at work and five waiting, the length that raises the hint. The
// second long queue does not raise it again, and it goes down only when neither queue is long.
TEST_F(LineMgrTest, TheHintStaysUpUntilTheLastLongQueueShortens) {
    BuildUpTo(1);
    const int managers[] = {kManagerOfLine0, kManagerOfLine1};
    for (int m : managers)
        for (int i = 0; i < 6; ++i) Mgr(m)->ArrangeWork(NewPrisoner({20.0f, 0.0f, 14.0f}));
    EXPECT_EQ(ev.hintRaised, 1);

    // Line 0's cycle (12 s) ends long before line 1's (30 s).
    auto waiting = [&](int m) { return Mgr(m)->GetWaitPrisonerCount(); };
    ASSERT_TRUE(StepUntil([&] { return waiting(kManagerOfLine0) == 4; }, 60.0));
    EXPECT_EQ(waiting(kManagerOfLine1), 5);
    EXPECT_EQ(ev.hintLowered, 0);  // line 1 still waits long
    ASSERT_TRUE(StepUntil([&] { return waiting(kManagerOfLine1) == 4; }, 60.0));
    EXPECT_EQ(ev.hintLowered, 1);

    Mgr(kManagerOfLine1)->ArrangeWork(NewPrisoner({20.0f, 0.0f, 14.0f}));
    EXPECT_EQ(ev.hintRaised, 2);
}

}  // namespace
