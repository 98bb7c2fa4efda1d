// The task logic of the player's record: a new game's tasks, the two counters fed by events, the
// satisfied test and the cached claimable test.
#include <gtest/gtest.h>

#include "economy/GameDataMgr.h"
#include "economy/PLDataMgr.h"
#include "economy/TaskConfig.h"
#include "engine/Analytics.h"
#include "tests/economy/GameDataMgrTestEnv.h"

using gdtest::Interface;

namespace {

const JailTask& Task(int id) { return TaskConfig::tasks()[static_cast<size_t>(id)]; }

class GameDataMgrTasks : public gdtest::ReturningGame {};

TEST_F(GameDataMgrTasks, NewGameShowsTheFirstThreeTasks) {
    EXPECT_EQ(mgr->data.curTasks, (std::array<int, 3>{0, 1, 2}));
    EXPECT_EQ(mgr->data.taskCursor, 3);
    EXPECT_EQ(mgr->data.vendTargetTimes, 2);  // task 2: collect vending income twice
    EXPECT_EQ(mgr->data.adsTargetTimes, 0);
    EXPECT_EQ(mgr->data.vendTimes, 0);
    EXPECT_EQ(mgr->data.adsTimes, 0);
    EXPECT_TRUE(mgr->data.taskIDs.empty());
    EXPECT_TRUE(mgr->data.taskComplateIDs.empty());
    EXPECT_TRUE(mgr->data.taskLinquList.empty());
    EXPECT_FALSE(mgr->CheckTaskFetchState());
    EXPECT_FALSE(mgr->bFetchState);
}

TEST_F(GameDataMgrTasks, CountersStopAtTheDisplayedTargetsAndRecheckTheTaskIcon) {
    Interface ui;
    // The first collection leaves task 2 (collect twice) open; the second makes it claimable.
    EventCenter::Broadcast(EventDefine::vendFetched);
    EXPECT_FALSE(taskicon::Highlighted());
    EventCenter::Broadcast(EventDefine::vendFetched);
    EXPECT_TRUE(taskicon::Highlighted());
    // Every later event re-checks the icon too, counted or not.
    auto recheck = [&](EventDefine key) {
        taskicon::ShowPlain();
        EventCenter::Broadcast(key);
        EXPECT_TRUE(taskicon::Highlighted()) << EventDefineName(key);
    };
    recheck(EventDefine::vendFetched);
    recheck(EventDefine::vendFetched);
    EXPECT_EQ(mgr->data.vendTimes, 2);  // collections beyond the targets are not banked
    EXPECT_EQ(engine::Analytics::Count("wn2c7f"), 4u);  // every collection is reported
    recheck(EventDefine::AdsWatched);
    EXPECT_EQ(mgr->data.adsTimes, 0);  // no video task on display
    mgr->data.adsTargetTimes = 3;
    recheck(EventDefine::AdsWatched);
    EXPECT_EQ(mgr->data.adsTimes, 1);
}

TEST_F(GameDataMgrTasks, ASharedCounterFillsTheDisplayedTasksInSlotOrder) {
    struct Case {
        std::array<int, 3> slots;
        int counter, task, progress;
        bool satisfied;
    };
    const Case cases[] = {
        {{2, 8, 1}, 4, 2, 4, true},   // task 2 wants 2
        {{2, 8, 1}, 4, 8, 2, false},  // task 8 wants 5, task 2 before it takes 2
        {{8, 2, 1}, 4, 8, 4, false},  // swapped: task 8 comes first
        {{8, 2, 1}, 4, 2, 4, true},   // a higher id before it does not count
        {{2, 8, 1}, 1, 8, 0, false},  // below 1: no progress
        {{2, 8, 1}, 0, 2, 0, false},
        {{-1, 2, 8}, 9, 8, 7, true},  // empty slots are passed over
    };
    for (const Case& c : cases) {
        mgr->data.curTasks = c.slots;
        mgr->data.vendTimes = c.counter;
        EXPECT_EQ(mgr->GetTaskProgress(Task(c.task)), c.progress) << c.task << " with " << c.counter;
        EXPECT_EQ(mgr->IsTaskSatisfied(Task(c.task)), c.satisfied) << c.task << " with " << c.counter;
    }
    // The video tasks count on their own counter: tasks 10 and 16 want 1 each.
    mgr->data.curTasks = {10, 16, 2};
    mgr->data.adsTimes = 1;
    mgr->data.vendTimes = 0;
    EXPECT_TRUE(mgr->IsTaskSatisfied(Task(10)));
    EXPECT_FALSE(mgr->IsTaskSatisfied(Task(16)));
    EXPECT_FALSE(mgr->IsTaskSatisfied(Task(2)));
}

TEST_F(GameDataMgrTasks, SatisfiedTestByKind) {
    PLDataMgr* lines = PLDataMgr::Instance;
    // Nothing reached yet in a new game (line 0 not built: its level reads -1).
    for (int id : {0, 1, 3, 5, 6, 30, 52}) EXPECT_FALSE(mgr->IsTaskSatisfied(Task(id))) << id;
    EXPECT_EQ(mgr->GetTaskCurrentValue(Task(0)), -1);

    mgr->AddPlayerDollars(BigInteger("1000000000"));
    ASSERT_TRUE(lines->BuildAProductLine(0));
    ASSERT_TRUE(lines->BuildAProductLine(1));
    EXPECT_TRUE(mgr->IsTaskSatisfied(Task(6)));    // kind 1: line 2 built
    EXPECT_FALSE(mgr->IsTaskSatisfied(Task(21)));  // kind 1: line 3 not built
    for (int i = 0; i < 23; ++i) EventCenter::Broadcast<int, int>(EventDefine::PLLineLvUp, 0, 0);
    EXPECT_FALSE(mgr->IsTaskSatisfied(Task(0)));  // kind 2: level 24 of 25 (0-based 23)
    EventCenter::Broadcast<int, int>(EventDefine::PLLineLvUp, 0, 0);
    EXPECT_TRUE(mgr->IsTaskSatisfied(Task(0)));
    EXPECT_FALSE(mgr->IsTaskSatisfied(Task(1)));  // kind 3: 2 units
    EventCenter::Broadcast<int>(EventDefine::PLNumAdd, 0);
    EXPECT_TRUE(mgr->IsTaskSatisfied(Task(1)));

    for (int i = 0; i < 3; ++i) mgr->JailCeilUpgrade();
    EXPECT_TRUE(mgr->IsTaskSatisfied(Task(3)));  // kind 4: cell level 4 (0-based 3)
    mgr->UpgradeJailLv();
    EXPECT_TRUE(mgr->IsTaskSatisfied(Task(5)));  // kind 5: security level 2
    EXPECT_FALSE(mgr->IsTaskSatisfied(Task(52)));  // kind 6: two check points
    mgr->BuildANewGate();
    EXPECT_TRUE(mgr->IsTaskSatisfied(Task(52)));
    EXPECT_FALSE(mgr->IsTaskSatisfied(Task(30)));  // kind 8: one renovation
    mgr->data.jailItem->jailConstructLv = 1;
    EXPECT_TRUE(mgr->IsTaskSatisfied(Task(30)));

    const JailTask unknown(0, 12, 0, 0, 0);
    EXPECT_FALSE(mgr->IsTaskSatisfied(unknown));
}

TEST_F(GameDataMgrTasks, TheClaimableAnswerIsCachedUntilAClaim) {
    for (int i = 0; i < 3; ++i) mgr->JailCeilUpgrade();  // satisfies task 3, off display
    EXPECT_TRUE(mgr->CheckTaskFetchState());
    EXPECT_TRUE(mgr->bFetchState);
    mgr->data.ceilLv = 0;
    EXPECT_TRUE(mgr->CheckTaskFetchState());  // cached
    mgr->bFetchState = false;                 // what a claim does
    EXPECT_FALSE(mgr->CheckTaskFetchState());

    // Claimed tasks are never claimable again.
    mgr->data.ceilLv = 3;
    mgr->data.taskLinquList = {3, 11};
    EXPECT_FALSE(mgr->CheckTaskFetchState());
    mgr->data.ceilLv = 5;  // task 15 (cell level 6) now, off display as well
    EXPECT_TRUE(mgr->CheckTaskFetchState());
}

TEST_F(GameDataMgrTasks, UnclaimedTasksAndTheEndOfTheList) {
    mgr->data.taskLinquList = {0, 5, 316};
    std::vector<int> open = mgr->DealTaskData();
    ASSERT_EQ(open.size(), 314u);
    EXPECT_EQ(open[0], 1);
    EXPECT_EQ(open[4], 6);
    EXPECT_EQ(open.back(), 315);

    std::vector<int> all(317);
    for (int i = 0; i < 317; ++i) all[static_cast<size_t>(i)] = i;
    mgr->data.taskLinquList = all;
    mgr->data.taskCursor = 316;
    EXPECT_TRUE(mgr->IsTaskDone());
    EXPECT_TRUE(mgr->DealTaskData().empty());
    mgr->data.taskCursor = 315;
    EXPECT_FALSE(mgr->IsTaskDone());
    mgr->data.taskCursor = 317;
    mgr->data.taskLinquList.pop_back();
    EXPECT_FALSE(mgr->IsTaskDone());
}

TEST_F(GameDataMgrTasks, TextsInTheDisplayLanguage) {
    EXPECT_EQ(GameDataMgr::GetTaskTitle(4), "Construct more prison cells");
    EXPECT_EQ(GameDataMgr::GetTaskDescription(4, 10, -1), "Prison cell level increase to level 10");
    EXPECT_EQ(GameDataMgr::GetTaskTitle(0), "");
    Interface ui;
    ui.ui->language = CHINESE;
    EXPECT_EQ(GameDataMgr::GetTaskTitle(9), "立即提升收益");
    EXPECT_EQ(GameDataMgr::GetTaskDescription(7, 5, -1), "自动售货机收取5次");
    // Line texts carry the line's name in the same language.
    const std::string name = GameDataMgr::GetTaskDescription(1, 1, 0);
    EXPECT_EQ(name.rfind("安装", 0), 0u);
    EXPECT_GT(name.size(), std::string("安装").size());
}

}  // namespace
