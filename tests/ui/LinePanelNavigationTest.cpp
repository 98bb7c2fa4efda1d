// The held line panels: neighbours prepared hidden, the arrows between built lines, a special
// line's panel, closing, panels that went without a close, and the hint's hand-over.
#include "tests/ui/LinePanelTestEnv.h"

#include <functional>
#include <string>
#include <vector>

#include "core/FloatText.h"
#include "engine/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "ui/panels/PLinePanel.h"
#include "ui/panels/PLinePanelSE.h"

namespace {
using namespace line_panel_paths;
using PLC = ProductLineConfig;

TEST_F(LinePanelTest, NeighboursArePreparedHiddenAndTheArrowsSwitchBetweenThem) {
    BuildLinesUpTo(2);
    Open(1);
    EXPECT_EQ(PanelsOnTheMiddleLayer(), 3);
    ASSERT_NE(Panel(0), nullptr);
    ASSERT_NE(Panel(2), nullptr);
    EXPECT_TRUE(Panel(1)->activeSelf());
    EXPECT_FALSE(Panel(0)->activeSelf());
    EXPECT_FALSE(Panel(2)->activeSelf());
    // Neighbours go by line number: line 2 is special.
    EXPECT_NE(Panel(0)->GetComponent<PLinePanel>(), nullptr);
    EXPECT_NE(Panel(2)->GetComponent<PLinePanelSE>(), nullptr);
    EXPECT_TRUE(Shown(1, kLeftArrow));
    EXPECT_TRUE(Shown(1, kRightArrow));
    EXPECT_TRUE(Shown(1, kArrowLabel));

    // Hidden panels follow the wallet: 499 covers line 1's next level (100), not line 2's (500).
    Game().AddPlayerDollars(499 - Wallet());
    EXPECT_TRUE(Enabled(1, kLevelButton));

    EXPECT_TRUE(Tap(1, kRightArrow));
    EXPECT_TRUE(Panel(2)->activeSelf());
    EXPECT_FALSE(Panel(1)->activeSelf());
    EXPECT_EQ(PanelsOnTheMiddleLayer(), 3);  // line 3 is not built
    EXPECT_FALSE(Enabled(2, kLevelButton));
    EXPECT_TRUE(Shown(2, kLeftArrow));
    EXPECT_FALSE(Shown(2, kRightArrow));
    EXPECT_TRUE(Shown(2, kArrowLabel));

    EXPECT_TRUE(Tap(2, kLeftArrow));
    EXPECT_TRUE(Tap(1, kLeftArrow));
    EXPECT_TRUE(Panel(0)->activeSelf());
    EXPECT_FALSE(Panel(1)->activeSelf());
    EXPECT_FALSE(Shown(0, kLeftArrow));
    EXPECT_TRUE(Shown(0, kRightArrow));

    // A held line opens as it was left, with a log line, and nothing new is made.
    const size_t logged = h.LogCount("异常 , plPanelDic已包含面板ID2");
    Open(2);
    EXPECT_TRUE(Panel(2)->activeSelf());
    EXPECT_EQ(PanelsOnTheMiddleLayer(), 3);
    EXPECT_EQ(h.LogCount("异常 , plPanelDic已包含面板ID2"), logged + 1);

    // Closing any of them destroys them all.
    EXPECT_TRUE(Tap(2, kClose));
    EXPECT_EQ(PanelsOnTheMiddleLayer(), 0);
    EXPECT_TRUE(Panels().plPanelDic.empty());
    Open(0);
    EXPECT_EQ(PanelsOnTheMiddleLayer(), 2);  // line 0 and, prepared, line 1
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

TEST_F(LinePanelTest, ASpecialLinesPanelShowsALevelBarAndItsRestTime) {
    const std::string level = "Board/go_ptTab/LvBlock/";
    const std::string time = "Board/go_ptTab/StBlock/";
    BuildLinesUpTo(2);
    Open(2);
    ASSERT_NE(Panel(2)->GetComponent<PLinePanelSE>(), nullptr);
    EXPECT_EQ(TextIn(2, "Board/Header/txt_plName"), PLC::GetProductLineName(2, 0));
    EXPECT_EQ(TextIn(2, level + "txt_start_GQ"), "Lv 1");
    EXPECT_EQ(TextIn(2, level + "txt_end_mubiaoGQ"), "Lv 25");
    EXPECT_EQ(TextIn(2, level + "txt_start_Sy"), "X1");
    EXPECT_EQ(TextIn(2, level + "txt_end_mubiaoSy"), "X2");
    auto* bar = In(2, level + "slider_lv")->GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(bar->value(), 0.05f);  // never below a sliver
    EXPECT_EQ(TextIn(2, time + "txt_visit"), "Visiting time");
    EXPECT_EQ(TextIn(2, time + "txt_st_time"), FloatText(PLC::GetBaseTimeAccordingTimeLv(2, 0)) + "s");
    EXPECT_EQ(TextIn(2, time + "txt_cl_time"), FloatText(PLC::GetCoolTimeAccordingTimeLv(2, 0)) + "s");
    EXPECT_TRUE(Tap(2, kClose));

    // Halfway to the milestone by a tap, then a time level, at the table's prices.
    Lines().GetProductLineItem(2)->LineLv(11);
    Game().AddPlayerDollars(-Wallet());
    Game().AddPlayerDollars(BigFromDouble(PLC::GetCostForUpgradeLineLvOfLine(2, 12) +
                                          PLC::GetCostForUpgradeTimeLvOfLine(2, 1)));
    Open(2);
    EXPECT_TRUE(Tap(2, kLevelButton));
    EXPECT_EQ(Lines().GetLvOfLine(2), 12);
    EXPECT_EQ(TextIn(2, level + "txt_start_GQ"), "Lv 13");
    EXPECT_FLOAT_EQ(In(2, level + "slider_lv")->GetComponent<engine::Slider>()->value(), 0.5f);
    EXPECT_TRUE(Tap(2, kTimeButton));
    EXPECT_EQ(Lines().GetTimeLvOfLine(2), 1);
    EXPECT_EQ(Wallet(), 0);
    EXPECT_EQ(TextIn(2, time + "txt_cl_time"), FloatText(PLC::GetCoolTimeAccordingTimeLv(2, 1)) + "s");
    for (const char* clock : {"st_circle/img_st_circle_filled", "cl_circle/img_cl_circle_filled"})
        EXPECT_FLOAT_EQ(In(2, time + clock)->GetComponent<engine::Image>()->fillAmount, 1.0f / 99.0f) << clock;
    EXPECT_TRUE(Tap(2, kClose));
    EXPECT_EQ(PanelsOnTheMiddleLayer(), 0);
    EXPECT_TRUE(Panels().plPanelDic.empty());
}

TEST_F(LinePanelTest, ASpecialLinesRestTimeIsNamedAfterTheLine) {
    // Only line 2 is cleaned; the others close. Lines 5, 8 and 10 need renovations to be built,
    // and their panels open all the same.
    const std::vector<std::pair<int, std::string>> cases = {
        {2, "Cleaning time"}, {5, "Closeing time"}, {8, "Closeing time"}, {10, "Closeing time"}};
    for (const auto& [line, label] : cases) {
        SCOPED_TRACE(line);
        Open(line);
        EXPECT_EQ(TextIn(line, "Board/go_ptTab/StBlock/txt_st_tip"), label);
        EXPECT_TRUE(Tap(line, kClose));
    }
}

TEST_F(LinePanelTest, ALinesPanelOpensAgainAfterItsPanelWentWithoutAClose) {
    struct Case {
        const char* name;
        std::function<void(LinePanelTest&)> lose;
    };
    const std::vector<Case> cases = {
        {"the game scene is reloaded", [](LinePanelTest& t) { t.StartAsNewPlayer(); }},
        {"the panel is destroyed", [](LinePanelTest& t) {
             engine::Destroy(Panel(0));
             t.h.Step(1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(0);
        ASSERT_NE(Panel(0), nullptr);
        c.lose(*this);
        EXPECT_TRUE(Panels().plPanelDic.empty());

        Open(0);
        ASSERT_NE(Panel(0), nullptr);
        EXPECT_TRUE(Panel(0)->activeInHierarchy());
        EXPECT_EQ(Panel(0)->transform()->parent(), UIManager::Instance->mid.get());
        EXPECT_TRUE(Tap(0, kLevelButton));
        EXPECT_EQ(Lines().GetLvOfLine(0), 1);
        EXPECT_TRUE(Tap(0, kClose));
        Lines().GetProductLineItem(0)->LineLv(0);
    }
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

TEST_F(LinePanelTest, MakingLineZerosPanelHandsThePermanentHintOnEvenAsANeighbour) {
    struct Case {
        const char* name;
        int opened;
    };
    const std::vector<Case> cases = {{"line 0 opened", 0}, {"line 0 prepared for line 1", 1}, {"line 2 opened", 2}};
    BuildLinesUpTo(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stands in for the hint's first step.
        engine::Ref<engine::GameObject> hint = engine::GameObject::CreateUI("GuidePermanent1", UIManager::Instance->system.get());
        hint->tag = "GuidePermanent1";
        Open(c.opened);
        const bool handsOver = Panel(0) != nullptr;
        EXPECT_EQ(!hint, handsOver);
        engine::Transform* next = UIManager::Instance->system->Find("GuidePermanent2");
        EXPECT_EQ(next != nullptr, handsOver);
        if (hint) engine::Destroy(hint.get());
        if (next) engine::Destroy(next->gameObject());  // its copy lies over the panel
        h.Step(1);
        EXPECT_TRUE(Tap(c.opened, kClose));
    }
}

TEST_F(LinePanelTest, ALineWithoutATableRowOpensNothing) {
    Open(11);  // the prison's test line
    EXPECT_EQ(PanelsOnTheMiddleLayer(), 0);
    EXPECT_TRUE(Panels().plPanelDic.empty());
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

}  // namespace
