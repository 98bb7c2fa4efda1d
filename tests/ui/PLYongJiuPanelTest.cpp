// The permanent-upgrade page of the line panels: Trader and Technician bought with diamonds,
// a prepared panel's page kept current, and the end of the permanent-upgrade hint.
#include "tests/ui/LinePanelTestEnv.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/Settings.h"
#include "ui/panels/PLYongJiuPanel.h"
#include "ui/panels/PLinePanel.h"

namespace {
using namespace line_panel_paths;
using PLC = ProductLineConfig;

constexpr const char* kTrader = "Board/go_yjTab/Trader/";
constexpr const char* kTechnician = "Board/go_yjTab/Technician/";
constexpr int kTraderEffect = 0;
constexpr int kTechnicianEffect = 1;

std::string Path(const char* block, const std::string& rest) { return std::string(block) + rest; }
int Diamonds() { return GameDataMgr::Instance->GetPlayerDiamonds(); }
void SetDiamonds(int n) { GameDataMgr::Instance->AddPlayerDiamonds(n - Diamonds()); }
PLYongJiuPanel* Page(int lineNo) { return LinePanelTest::In(lineNo, kPage)->GetComponent<PLYongJiuPanel>(); }

TEST_F(LinePanelTest, ThePermanentPageDescribesBothEffectsInTheDisplayLanguage) {
    const std::string name0 = PLC::GetProductLineName(0, ENGLISGH);
    const std::string nameCn = PLC::GetProductLineName(0, CHINESE);
    struct Case {
        E_LANGUAGE_UDEFINE language;
        std::string trader, technician, traderLabel, title;
    };
    const std::vector<Case> cases = {
        {ENGLISGH, "Profit of " + name0 + " will be increased by <color=#f23e3c>2%</color>",
         "Production time of " + name0 + " will be reduced by <color=#f23e3c>50%</color>", "Trader",
         "Effective permanently for upgraded operation!"},
        {CHINESE, nameCn + "利润提升<color=#f23e3c>2%</color>", nameCn + "生产时间缩短<color=#f23e3c>50%</color>", "贸易专员",
         "升级操作永久有效！"},
        // The descriptions keep the template's (empty) wording; the tables show English.
        {KOREAN, "", "", "Trader", "Effective permanently for upgraded operation!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        UIManager::Instance->language = c.language;
        Open(0);
        EXPECT_TRUE(Tap(0, kPermanentTab));
        EXPECT_TRUE(Shown(0, kPage));
        EXPECT_FALSE(Shown(0, "Board/go_ptTab"));
        EXPECT_EQ(TextIn(0, Path(kTrader, "txt_zy_sj_miaoshu")), c.trader);
        EXPECT_EQ(TextIn(0, Path(kTechnician, "txt_zj_sj_miaoshu")), c.technician);
        EXPECT_EQ(TextIn(0, Path(kTrader, "txt_Trade")), c.traderLabel);
        EXPECT_EQ(TextIn(0, "Board/go_yjTab/txt_TitleTip"), c.title);
        // The step of one purchase, then the total after it; the cut is bought once.
        EXPECT_EQ(TextIn(0, Path(kTrader, "zy_tip/txt_zy_ts")), "2%>>2%");
        EXPECT_EQ(TextIn(0, Path(kTechnician, "zj_tip/txt_zj_ts")), "50%>>50%");
        EXPECT_EQ(TextIn(0, Path(kTrader, "go_zy_sjBtn/txt_e1_cost")), "5");
        EXPECT_EQ(TextIn(0, Path(kTechnician, "go_zj_sjBtn/txt_e2_cost")), "100");
        EXPECT_TRUE(Tap(0, kClose));
    }
}

TEST_F(LinePanelTest, TraderAndTechnicianArePaidInDiamonds) {
    Open(0);
    EXPECT_TRUE(Tap(0, kPermanentTab));
    struct Enabling {
        int diamonds;
        bool trader, technician;
    };
    for (const Enabling& e : std::vector<Enabling>{{4, false, false}, {5, true, false}, {100, true, true}}) {
        SetDiamonds(e.diamonds);
        EXPECT_EQ(Enabled(0, kTraderButton), e.trader) << e.diamonds;
        EXPECT_EQ(Enabled(0, kTechnicianButton), e.technician) << e.diamonds;
    }

    // The first Trader level: 5 diamonds, 2 % more income.
    SetDiamonds(5);
    EXPECT_TRUE(Tap(0, kTraderButton));
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(Lines().GetLvOfEffect(0, kTraderEffect), 0);
    EXPECT_EQ(TextIn(0, "Board/Header/txt_sySudu"), "61/min");  // 60 a minute, 2 % more
    EXPECT_EQ(TextIn(0, Path(kTrader, "go_zy_sjBtn/txt_e1_cost")), "20");
    EXPECT_EQ(TextIn(0, Path(kTrader, "zy_tip/txt_zy_ts")), "2%>>4%");
    EXPECT_FALSE(Enabled(0, kTraderButton));
    // Outside the hint a purchase leaves the panel open.
    h.StepSeconds(1.0);
    EXPECT_NE(Panel(0), nullptr);

    // The Technician, once.
    SetDiamonds(PLC::GetCostForPermernentEffect(0, kTechnicianEffect, 0));
    EXPECT_TRUE(Tap(0, kTechnicianButton));
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(Lines().GetLvOfEffect(0, kTechnicianEffect), 0);
    EXPECT_FALSE(Shown(0, kTechnicianButton));
    EXPECT_FALSE(Shown(0, Path(kTechnician, "zj_tip")));
    EXPECT_TRUE(Shown(0, Path(kTechnician, "go_zj_sjCom")));

    // The other nine Trader levels.
    int rest = 0;
    for (int level = 1; level <= 9; ++level) rest += PLC::GetCostForPermernentEffect(0, kTraderEffect, level);
    SetDiamonds(rest);
    for (int level = 1; level <= 9; ++level) EXPECT_TRUE(Tap(0, kTraderButton)) << level;
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(Lines().GetLvOfEffect(0, kTraderEffect), 9);
    EXPECT_FALSE(Shown(0, kTraderButton));
    EXPECT_FALSE(Shown(0, Path(kTrader, "zy_tip")));
    EXPECT_TRUE(Shown(0, Path(kTrader, "go_zy_sjCom")));
    EXPECT_EQ(UiDriver::TextOf(In(0, Path(kTrader, "go_zy_sjBtn/txt_e1_cost"))), "0");

    // Back to the normal page; the panel stays open.
    EXPECT_TRUE(Tap(0, kPageNormalTab));
    EXPECT_TRUE(Shown(0, "Board/go_ptTab"));
    EXPECT_FALSE(Shown(0, kPage));
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

TEST_F(LinePanelTest, APreparedPanelsPermanentPageFollowsTheDiamondsFromItsCreation) {
    BuildLinesUpTo(1);
    SetDiamonds(10);
    Open(1);  // line 0's panel is prepared hidden; its permanent page has never been shown
    ASSERT_NE(Panel(0), nullptr);
    SetDiamonds(3);  // below the Trader's 5

    EXPECT_TRUE(Tap(1, kLeftArrow));
    EXPECT_TRUE(Tap(0, kPermanentTab));
    EXPECT_FALSE(Enabled(0, kTraderButton));
    EXPECT_FALSE(Enabled(0, kTechnicianButton));
    Tap(0, kTraderButton);
    EXPECT_EQ(Diamonds(), 3);
    EXPECT_EQ(Lines().GetLvOfEffect(0, kTraderEffect), -1);

    // Whatever a button shows, a purchase the diamonds do not cover is refused.
    Page(0)->OnEffect1SJButtonClicked();
    Page(0)->OnEffect2SJButtonClicked();
    EXPECT_EQ(Diamonds(), 3);
    EXPECT_EQ(Lines().GetLvOfEffect(0, kTraderEffect), -1);
    EXPECT_EQ(Lines().GetLvOfEffect(0, kTechnicianEffect), -1);

    // Line 1's hidden page follows the rise too.
    SetDiamonds(PLC::GetCostForPermernentEffect(1, kTraderEffect, 0));
    EXPECT_TRUE(Tap(0, kRightArrow));
    EXPECT_TRUE(Tap(1, kPermanentTab));
    EXPECT_TRUE(Enabled(1, kTraderButton));
}

TEST_F(LinePanelTest, ThePermanentHintEndsByClosingEveryLinePanel) {
    struct Case {
        const char* name;
        std::function<void(LinePanelTest&)> act;
        double stillOpenFor;  // seconds the panels stay after the act
    };
    const std::vector<Case> cases = {
        {"the page's normal tab", [](LinePanelTest& t) { EXPECT_TRUE(t.Tap(0, kPageNormalTab)); }, 0.0},
        {"a Trader purchase", [](LinePanelTest& t) { EXPECT_TRUE(t.Tap(0, kTraderButton)); }, 0.2},
        {"3.5 s on the page", [](LinePanelTest&) {}, 3.4},
        {"the close button", [](LinePanelTest& t) { EXPECT_TRUE(t.Tap(0, kClose)); }, 0.0},
    };
    BuildLinesUpTo(1);
    Game().AddPlayerDollars(200000);  // covers 1.5 times the first prison event
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Settings::SetInt("HasShowGuidePermanent", 1);  // the hint was shown
        engine::Settings::DeleteKey("HasShowGuideActivity");
        SetDiamonds(5);
        Open(0);
        // The hint's steps find the panel by these tags (active objects only).
        EXPECT_EQ(engine::GameObject::FindWithTag("PLinePanel"), Panel(0));
        EXPECT_EQ(engine::GameObject::FindWithTag("PLineYongjiu"), In(0, kPermanentTab));
        EXPECT_TRUE(Tap(0, kPermanentTab));
        EXPECT_EQ(engine::GameObject::FindWithTag("PLingYongjiuTab"), In(0, kPage));
        EXPECT_EQ(engine::GameObject::FindWithTag("PLineYJUpgadeBtn"), In(0, kTraderButton));
        Page(0)->DoStartYJGuide();  // as the hint's second step does
        EXPECT_TRUE(Panel(0)->GetComponent<PLinePanel>()->isInYJGuide);
        EXPECT_TRUE(Shown(0, "Board/go_yjTab/Trader/tr_hand"));

        c.act(*this);
        if (c.stillOpenFor > 0.0) {
            h.StepSeconds(c.stillOpenFor);
            EXPECT_NE(Panel(0), nullptr);
            h.StepSeconds(0.2);
        }
        h.Step(1);
        EXPECT_EQ(PanelsOnTheMiddleLayer(), 0);
        EXPECT_TRUE(Panels().plPanelDic.empty());
        // The prison-event hint is tried next.
        EXPECT_TRUE(engine::Settings::HasKey("HasShowGuideActivity"));
        engine::Transform* activity = UIManager::Instance->system->Find("GuideJailActivity1");
        ASSERT_NE(activity, nullptr);
        engine::Destroy(activity->gameObject());  // it would cover the next case's panel
        h.Step(1);
    }

    // A special line's page has no ordinary panel to run the hint on.
    BuildLinesUpTo(0);
    Game().AddPlayerDollars(BigFromDouble(PLC::lines()[2].unlockCoin));
    ASSERT_TRUE(Lines().BuildAProductLine(2));
    Open(2);
    EXPECT_TRUE(Tap(2, kPermanentTab));
    Page(2)->DoStartYJGuide();
    EXPECT_FALSE(Shown(2, "Board/go_yjTab/Trader/tr_hand"));
    EXPECT_TRUE(Tap(2, kPageNormalTab));
    EXPECT_NE(Panel(2), nullptr);
}

}  // namespace
