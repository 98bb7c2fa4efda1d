// The prison centre's frame: the page switch and its tab buttons, the texts by language, the
// tutorial's hand-over to the line page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Resources.h"
#include "tests/ui/UiGame.h"

namespace {

class JailCenterTest : public UiGame {
protected:
    std::string ShownPage() {
        std::string shown;
        for (const char* page : {"fa_tab", "ja_tab", "da_tab"})
            if (InCentre(page)->activeSelf()) shown += page;
        return shown;
    }
};

TEST_F(JailCenterTest, PagesSwitchByTabAndByOnShowMe) {
    JailCenter* centre = OpenCentreFrom("PLBuildIcon");
    ASSERT_NE(centre, nullptr);
    struct Case {
        const char* tab;  // a tab button of the page shown, or none for a direct OnShowMe
        int tabId;
        const char* shown;
        int stored;
    };
    const Case cases[] = {
        {"fa_tab/btn_tab2", 1, "ja_tab", 1},
        {nullptr, 1, "ja_tab", 1},  // already there: nothing changes
        {"ja_tab/btn_tab3", 2, "da_tab", 2},
        {"da_tab/btn_tab1", 0, "fa_tab", 0},
        {nullptr, 5, "da_tab", 5},  // any other value shows the revenue page
        {nullptr, 2, "da_tab", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tabId);
        if (c.tab) {
            ASSERT_TRUE(ui.Click(InCentre(c.tab))) << c.tab;
        } else {
            centre->OnShowMe(c.tabId);
            h.Step();
        }
        EXPECT_EQ(ShownPage(), c.shown);
        EXPECT_EQ(centre->currentTab, c.stored);
    }
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

TEST_F(JailCenterTest, EveryPageWritesItsTextsInTheDisplayLanguage) {
    struct Case {
        const char* icon;
        const char* path;
        const char* english;
        const char* chinese;
    };
    const Case cases[] = {
        {"PLBuildIcon", "fa_tab/txt_title", "Manage Prison", "监狱管理"},
        {"PLBuildIcon", "fa_tab/btn_tab1/txt_tab1", "Factory Production Line", "工厂生产线"},
        {"PLBuildIcon", "fa_tab/btn_tab2/txt_tab2", "Prison Marketing", "监狱营销"},
        {"PLBuildIcon", "fa_tab/btn_tab3/txt_tab3", "Revenue Data", "营收数据"},
        {"YinXiaoIcon", "ja_tab/txt_title", "Manage Prison", "监狱管理"},
        {"YinXiaoIcon", "ja_tab/txt_safety", "Safety Level", "安全等级"},
        {"YinXiaoIcon", "ja_tab/txt_lv", "Level 1/11", "等级1/11"},
        {"YinXiaoIcon", "ja_tab/txt_sudu", "6 person/min", "6人/分钟"},
        {"YinXiaoIcon", "ja_tab/txt_eventTip", "Please select an event:", "请选择一样活动："},
        {"YinXiaoIcon", "ja_tab/txt_acName", "Sumptuous Luncheon", "豪华午餐"},
        {"YinXiaoIcon", "ja_tab/txt_totalTime", "30minutes", "30分钟"},
        {"btn_yinshou", "da_tab/txt_qfsudu", "6 person/min", "6人/分钟"},
        {"btn_yinshou", "da_tab/txt_acceptance", "Acceptance of Prisoner:", "囚犯接收："},
    };
    for (int language : {0, 1}) {
        UIManager::Instance->language = static_cast<E_LANGUAGE_UDEFINE>(language);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.path) + (language ? " zh" : " en"));
            ASSERT_NE(OpenCentreFrom(c.icon), nullptr);
            EXPECT_EQ(TextIn(c.path), language ? c.chinese : c.english);
            ASSERT_TRUE(ui.Click(InCentre("btn_close")));
        }
        // Line 0's row: its income per minute and its cycle time with their units.
        ASSERT_NE(OpenCentreFrom("btn_yinshou"), nullptr);
        const std::string cycle = TextIn("da_tab/scroll/content/DaItemGrid/txt_h_xl");
        EXPECT_EQ(cycle.substr(cycle.find_first_not_of("0123456789.")), language ? "秒" : "s");
        const std::string income = TextIn("da_tab/scroll/content/DaItemGrid/txt_h_sy");
        EXPECT_EQ(income.substr(income.find_first_not_of("0123456789.")), language ? "/分钟" : "/m");
        ASSERT_TRUE(ui.Click(InCentre("btn_close")));
    }
}

TEST_F(JailCenterTest, TheLinePageTakesOverFromTheTutorialStepTaggedGuidePanel10) {
    RegisterProbe("UI/Guide/GuidePanel11");
    // A stand-in of the tutorial's step 10, which carries the tag.
    engine::GameObject* step = engine::GameObject::CreateUI("GuidePanel10", UiDriver::Find("UIRoot/System")->transform());
    step->tag = "GuidePanel10";
    // Step 10 opens the centre at once without choosing a page: the line page shows.
    ASSERT_NE(UIManager::Instance->ShowPanelSync("JailCenter", E_UI_Layer::Mid), nullptr);
    h.Step(2);
    EXPECT_EQ(ShownPage(), "fa_tab");
    EXPECT_EQ(PanelsOn("System"), std::vector<std::string>{"UI/Guide/GuidePanel11"});
}

}  // namespace
