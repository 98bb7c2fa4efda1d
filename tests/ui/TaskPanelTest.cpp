// The task panel in the game scene: the rows of the tasks on display with their progress, the
// satisfied tasks brought to the front when it opens, claims that pay each task once and refill
// their slot, and the permanent-upgrade hint on closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>

#include "core/EventCenter.h"
#include "economy/ProductLineConfig.h"
#include "economy/TaskConfig.h"
#include "engine/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "tests/ui/PanelGame.h"
#include "ui/panels/TaskItemGrid.h"

namespace {

using Slots = std::array<int, 3>;

int Award(int id) { return TaskConfig::tasks()[static_cast<size_t>(id)].award; }

class TaskPanelTest : public PanelGame {
protected:
    void SetUp() override {
        PanelGame::SetUp();
        EventCenter::AddListener(EventDefine::OneTaskAwardFetched, CallBack<>(this, &TaskPanelTest::OnFetched));
    }
    void TearDown() override {
        EventCenter::RemoveListener(EventDefine::OneTaskAwardFetched, CallBack<>(this, &TaskPanelTest::OnFetched));
    }
    void OnFetched() { ++fetched; }

    void Open() {
        ui().ShowPanel("TaskPanel");  // as the heads-up display opens it
        h.Step(engine::Resources::LoadFrames() + 2);
        ASSERT_NE(Panel("TaskPanel"), nullptr);
    }
    void Close() {
        ASSERT_TRUE(driver.Click(In("TaskPanel", "btn_close")));
        ASSERT_EQ(Panel("TaskPanel"), nullptr);
    }
    std::vector<engine::GameObject*> Rows() { return Children(In("TaskPanel", "scroll/content")); }
    // The ids of the rows shown, top to bottom.
    std::vector<int> Shown() {
        std::vector<int> ids;
        for (engine::GameObject* row : Rows()) ids.push_back(row->GetComponent<TaskItemGrid>()->jailTask->taskId);
        return ids;
    }
    engine::GameObject* RowOf(int id) {
        for (engine::GameObject* row : Rows())
            if (row->GetComponent<TaskItemGrid>()->jailTask->taskId == id) return row;
        return nullptr;
    }
    static engine::GameObject* At(engine::GameObject* row, const std::string& path) { return UiDriver::Find(row->transform(), path); }
    static bool Claimable(engine::GameObject* row) {
        return row && At(row, "go_btn_linqu")->GetComponent<engine::Button>()->interactable;
    }
    // Claims the row of `id` through its button and waits for the claim to land.
    void Claim(int id) {
        engine::GameObject* row = RowOf(id);
        ASSERT_TRUE(Claimable(row)) << "task " << id;
        ASSERT_TRUE(driver.Click(At(row, "go_btn_linqu"))) << "task " << id;
        h.StepSeconds(0.34);
    }
    ProductLineItem& Line0() { return *pl().GetProductLineItem(0); }
    GameData& data() { return gd().data; }

    int fetched = 0;
};

TEST_F(TaskPanelTest, ANewGameShowsItsFirstThreeTasksWithTheirProgress) {
    Open();
    EXPECT_EQ(TextIn("TaskPanel", "txt_title"), "Tasks");
    EXPECT_EQ(TextIn("TaskPanel", "txt_inst"), "Remember to claim gems after finishing a quest.");
    ASSERT_EQ(Shown(), std::vector<int>({0, 1, 2}));
    const std::string line = ProductLineConfig::GetProductLineName(0, 0);
    engine::GameObject* first = RowOf(0);
    EXPECT_EQ(UiDriver::TextOf(At(first, "txt_title")), "Improve production line");
    EXPECT_EQ(UiDriver::TextOf(At(first, "txt_description")), "Increase the level of " + line + " to level 25");
    EXPECT_EQ(UiDriver::TextOf(At(first, "txt_curNum")), "1/25");
    EXPECT_EQ(UiDriver::TextOf(At(first, "txt_award")), "3");
    EXPECT_EQ(UiDriver::TextOf(At(first, "txt_reward")), "rewards:");
    EXPECT_EQ(UiDriver::TextOf(At(RowOf(2), "txt_title")), "Receive income");
    EXPECT_EQ(UiDriver::TextOf(At(RowOf(2), "txt_description")), "Collect the income of vending machine for 2 time(s)");
    for (int id : {0, 1, 2}) EXPECT_FALSE(Claimable(RowOf(id))) << id;
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

TEST_F(TaskPanelTest, TheChineseTextsComeFromTheLanguageAtOpening) {
    ui().language = CHINESE;
    Open();
    EXPECT_EQ(TextIn("TaskPanel", "txt_title"), "任务");
    EXPECT_EQ(TextIn("TaskPanel", "txt_inst"), "完成任务后，记得来领取钻石哦~");
    engine::GameObject* first = RowOf(0);
    EXPECT_EQ(UiDriver::TextOf(At(first, "txt_reward")), "奖励：");
    EXPECT_EQ(UiDriver::TextOf(At(first, "txt_title")), "改善生产线");
    EXPECT_EQ(UiDriver::TextOf(At(first, "txt_description")), ProductLineConfig::GetProductLineName(0, 1) + "等级提升到25");
}

// Each case shows one task in the first slot after setting what it measures.
TEST_F(TaskPanelTest, EachKindShowsItsProgressAndBar) {
    struct Case {
        int task;
        std::function<void()> set;
        const char* count;
        bool satisfied;
        float barValue, barMax;  // untouched: the template's 0 of 1
    };
    const Case cases[] = {
        {0, [] {}, "1/25", false, 3, 27},
        {0, [this] { Line0().LineLv(24); }, "25/25", true, 1, 1},
        {1, [] {}, "1/2", false, 1, 2},
        {2, [] {}, "0/2", false, 0, 1},
        {2, [this] { data().vendTimes = 1; }, "1/2", false, 1, 2},
        {3, [] {}, "1/4", false, 1, 4},
        {117, [] {}, "1/16", false, 3, 18},
        {5, [] {}, "1/2", false, 0, 2},
        {52, [] {}, "1/2", false, 1, 2},
        {6, [] {}, "0/1", false, 0, 1},
        {30, [this] { data().jailItem->jailConstructLv = 1; }, "1/1", true, 1, 1},
    };
    for (const Case& c : cases) {
        Line0().LineLv(0);
        data().vendTimes = 0;
        data().jailItem->jailConstructLv = 0;
        data().curTasks = {c.task, -1, -1};
        c.set();
        Open();
        ASSERT_EQ(Shown(), std::vector<int>({c.task})) << "task " << c.task;
        engine::GameObject* row = RowOf(c.task);
        auto* bar = At(row, "slider")->GetComponent<engine::Slider>();
        EXPECT_EQ(UiDriver::TextOf(At(row, "txt_curNum")), c.count) << "task " << c.task;
        EXPECT_EQ(Claimable(row), c.satisfied) << "task " << c.task;
        EXPECT_EQ(bar->value(), c.barValue) << "task " << c.task;
        EXPECT_EQ(bar->maxValue(), c.barMax) << "task " << c.task;
        engine::Destroy(Panel("TaskPanel"));
        h.Step();
    }
}

TEST_F(TaskPanelTest, AClaimPaysOnceFreesItsSlotAndBringsTheNextTask) {
    // Two collections from the vending machines satisfy task 2.
    EventCenter::Broadcast(EventDefine::vendFetched);
    EventCenter::Broadcast(EventDefine::vendFetched);
    EventCenter::Broadcast(EventDefine::vendFetched);  // beyond the target: not banked
    EXPECT_EQ(data().vendTimes, 2);
    Open();
    engine::GameObject* row = RowOf(2);
    ASSERT_TRUE(Claimable(row));
    ASSERT_TRUE(driver.Click(At(row, "go_btn_linqu")));
    driver.Click(At(row, "go_btn_linqu"));  // ignored while the claim is under way
    EXPECT_EQ(gd().GetPlayerDiamonds(), 0);

    h.StepSeconds(0.34);
    EXPECT_EQ(gd().GetPlayerDiamonds(), Award(2));
    EXPECT_EQ(fetched, 1);
    EXPECT_EQ(data().taskLinquList, std::vector<int>({2}));
    EXPECT_EQ(data().vendTimes, 0);
    EXPECT_EQ(data().vendTargetTimes, 0);
    // The next table row takes the freed slot, last.
    EXPECT_EQ(data().curTasks, (Slots{0, 1, 3}));
    EXPECT_EQ(data().taskCursor, 4);
    EXPECT_EQ(Shown(), std::vector<int>({0, 1, 3}));

    h.StepSeconds(1);
    EXPECT_EQ(gd().GetPlayerDiamonds(), Award(2));
    EXPECT_EQ(fetched, 1);
    // Reopened, the claimed task is not offered again.
    Close();
    Open();
    EXPECT_EQ(Shown(), std::vector<int>({0, 1, 3}));
}

// Cell levels 2 to 5 satisfy none, then tasks 3, 11 and 15 (cell levels 4, 5, 6), all off display.
TEST_F(TaskPanelTest, OpeningBringsTheSatisfiedTasksOffDisplayToTheFront) {
    struct Case {
        int cellLevel;
        std::vector<int> shown;
        std::vector<int> leftOver;
    };
    const Case cases[] = {
        {2, {0, 1, 2}, {}},
        {3, {3, 0, 2}, {2, 1}},
        {4, {11, 3, 0}, {2, 1}},
        {5, {15, 11, 3}, {2, 1, 0}},
    };
    for (const Case& c : cases) {
        data().curTasks = {0, 1, 2};
        data().ceilLv = c.cellLevel;
        Open();
        EXPECT_EQ(Shown(), c.shown) << "cell level " << c.cellLevel;
        EXPECT_EQ(data().taskComplateIDs, c.leftOver) << "cell level " << c.cellLevel;
        engine::Destroy(Panel("TaskPanel"));
        h.Step();
    }
}

TEST_F(TaskPanelTest, TheTasksPushedAsideComeBackOneClaimAfterAnother) {
    data().ceilLv = 5;
    Open();
    ASSERT_EQ(Shown(), std::vector<int>({15, 11, 3}));
    Claim(15);
    EXPECT_EQ(Shown(), std::vector<int>({11, 3, 0}));
    EXPECT_EQ(data().taskCursor, 4);
    Claim(11);
    EXPECT_EQ(Shown(), std::vector<int>({3, 0, 1}));
    EXPECT_EQ(data().taskCursor, 5);
    Claim(3);
    EXPECT_EQ(Shown(), std::vector<int>({0, 1, 2}));
    EXPECT_EQ(data().taskCursor, 6);
    EXPECT_EQ(gd().GetPlayerDiamonds(), Award(15) + Award(11) + Award(3));
    EXPECT_EQ(fetched, 3);
}

TEST_F(TaskPanelTest, PastTheLastRowAClaimLeavesItsSlotEmpty) {
    data().taskCursor = TaskConfig::taskCount;
    Line0().LineLv(24);
    Open();
    Claim(0);
    EXPECT_EQ(data().curTasks, (Slots{1, 2, -1}));
    EXPECT_EQ(Shown(), std::vector<int>({1, 2}));
    Close();
    Open();
    EXPECT_EQ(Shown(), std::vector<int>({1, 2}));
}

TEST_F(TaskPanelTest, ClosingWithMoreThanFourDiamondsOpensThePermanentUpgradeHintOnce) {
    RegisterProbe("UI/Guide/GuidePermanent1");
    struct Case {
        int diamonds;
        size_t hints;
    };
    for (const Case c : {Case{4, 0}, Case{5, 1}, Case{9, 1}}) {
        gd().SetPlayerDiamonds(c.diamonds);
        Open();
        Close();
        EXPECT_EQ(PanelsOn("System").size(), c.hints) << c.diamonds << " diamonds";
    }
    EXPECT_EQ(engine::Settings::GetInt("HasShowGuidePermanent"), 1);
}

// A task could reach the deferred list while it was on display, or be shown from it after an
// opening; it stayed there after its claim and came back to be claimed again. Each route claims
// in its order, then every row that can still be claimed is: each task pays once.
struct DeferredRoute {
    const char* name;
    std::function<void()> prepare;
    std::vector<int> shownAtOpening;
    std::vector<int> claims;
    std::vector<int> shownAfter;
};

void PrintTo(const DeferredRoute& route, std::ostream* os) { *os << route.name; }

class TaskPanelDeferredTest : public TaskPanelTest, public ::testing::WithParamInterface<DeferredRoute> {};

TEST_P(TaskPanelDeferredTest, AClaimedOrDisplayedTaskIsNeverHandedOutAgain) {
    const DeferredRoute& route = GetParam();
    route.prepare();
    Open();
    ASSERT_EQ(Shown(), route.shownAtOpening);
    for (int id : route.claims) Claim(id);
    EXPECT_EQ(Shown(), route.shownAfter);

    for (int round = 0; round < 10; ++round) {
        std::vector<int> open;
        for (int id : Shown())
            if (Claimable(RowOf(id))) open.push_back(id);
        if (open.empty()) break;
        for (int id : open) Claim(id);
    }
    Close();
    Open();
    const std::vector<int>& claimed = data().taskLinquList;
    EXPECT_EQ(std::set<int>(claimed.begin(), claimed.end()).size(), claimed.size());
    int paid = 0;
    for (int id : claimed) paid += Award(id);
    EXPECT_EQ(gd().GetPlayerDiamonds(), paid);
    for (int id : Shown()) EXPECT_EQ(std::count(claimed.begin(), claimed.end(), id), 0) << id;
    for (int id : data().taskIDs) EXPECT_EQ(std::count(claimed.begin(), claimed.end(), id), 0) << id;
}

INSTANTIATE_TEST_SUITE_P(
    Routes, TaskPanelDeferredTest,
    ::testing::Values(
        // Task 12 was deferred while task 0 (its kind) was on display; satisfied, an opening shows it.
        DeferredRoute{"ShownFromTheDeferredList",
                      [] {
                          GameDataMgr& gd = *GameDataMgr::Instance;
                          PLDataMgr& pl = *PLDataMgr::Instance;
                          gd.SetPlayerDollars(BigInteger("1000000000"));
                          pl.BuildAProductLine(1);
                          pl.GetProductLineItem(1)->LineLv(24);  // tasks 6 and 12
                          pl.GetProductLineItem(0)->LineLv(74);  // tasks 0 and 4
                          pl.GetProductLineItem(0)->NumOfLine(2);  // task 1
                          gd.data.taskIDs = {12};
                      },
                      {12, 6, 4},
                      {12, 6, 4, 0},
                      {1, 2, 7}},
        // Task 5, shown ahead of the cursor at the opening, is still on display when the cursor reaches it.
        DeferredRoute{"ReachedByTheCursorOnDisplay",
                      [] {
                          GameDataMgr& gd = *GameDataMgr::Instance;
                          PLDataMgr::Instance->GetProductLineItem(0)->LineLv(24);   // task 0
                          PLDataMgr::Instance->GetProductLineItem(0)->NumOfLine(2);  // task 1
                          EventCenter::Broadcast(EventDefine::vendFetched);         // task 2
                          EventCenter::Broadcast(EventDefine::vendFetched);
                          gd.data.jailItem->jailLv = 1;  // task 5
                      },
                      {5, 0, 2},
                      {0, 1, 2, 5},
                      {4, 6, 8}}),
    [](const ::testing::TestParamInfo<DeferredRoute>& info) { return std::string(info.param.name); });

}  // namespace
