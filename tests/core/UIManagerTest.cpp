// The panel manager in the real game scene: its tagged layers and the placement of panels, the
// background loads and the shortcuts, the display language, the two one-time hints, the tip
// after a renovation and the tutorial's skip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BigInteger.h"
#include "core/UIManager.h"
#include "economy/GameDataMgr.h"
#include "economy/JailConfig.h"
#include "economy/PLDataMgr.h"
#include "engine/Analytics.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"
#include "ui/MainPanel.h"

namespace {
using engine::GameObject;

// A panel that opens on a tab and writes the tabs down.
class TabProbe : public BasePanel {
public:
    static inline std::vector<int> shown;
    void OnShowMe(int tabId) override { shown.push_back(tabId); }
};

class UIManagerTest : public ::testing::Test {
protected:
    UIManagerTest() {
        TabProbe::shown.clear();
        engine::SceneManager::RegisterScene("Empty", [] {});
    }
    ~UIManagerTest() override { engine::Application::systemLanguage = savedPhone; }

    void StartGame(bool guideComplete = true) {
        if (guideComplete) engine::Settings::SetInt("UserGuideComplete", 1);
        h.LoadScene("Game");
        h.Step();
    }
    // A panel template named after its path, authored stretched but placed off its layer's edges.
    static void RegisterPanel(const std::string& path) {
        engine::Resources::RegisterTemplate(path, [path] {
            GameObject* o = GameObject::CreateUI(path);
            engine::RectTransform* rt = o->rectTransform();
            rt->anchorMin = glm::vec2(0.0f);
            rt->anchorMax = glm::vec2(1.0f);
            rt->sizeDelta = glm::vec2(-80.0f, 120.0f);
            rt->anchoredPosition = glm::vec2(30.0f, 40.0f);
            o->transform()->localScale = glm::vec3(2.0f);
            if (path == "UI/JailCenter") o->AddComponent<TabProbe>();
            return o;
        });
    }
    static engine::Transform* Layer(const char* tag) { return GameObject::FindWithTag(tag)->transform(); }
    static std::vector<std::string> PanelsOn(const char* tag) {
        std::vector<std::string> names;
        for (engine::Transform* child : Layer(tag)->children())
            if (!child->gameObject()->destroyed()) names.push_back(child->gameObject()->name);
        return names;
    }
    UIManager& ui() { return *UIManager::Instance; }
    GameDataMgr& gd() { return *GameDataMgr::Instance; }

    Harness h;
    engine::SystemLanguage savedPhone = engine::Application::systemLanguage;
};

TEST_F(UIManagerTest, PanelsFillTheRootOfTheirTaggedLayer) {
    RegisterPanel("UI/Probe");
    RegisterPanel("Prefabs/Probe");
    StartGame();
    struct Case {
        E_UI_Layer layer;
        const char* tag;
    };
    const Case cases[] = {
        {E_UI_Layer::Bot, "CanvasBot"},
        {E_UI_Layer::Mid, "CanvasMid"},
        {E_UI_Layer::Top, "CanvasTop"},
        {E_UI_Layer::System, "CanvasSystem"},
        {static_cast<E_UI_Layer>(7), "CanvasTop"},  // any other value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        GameObject* panel = ui().ShowPanelSync("Probe", c.layer);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->name, "UI/Probe");
        EXPECT_EQ(panel->transform()->parent(), Layer(c.tag));
        EXPECT_EQ(panel->transform()->localPosition, glm::vec3(0.0f));
        EXPECT_EQ(panel->transform()->localScale, glm::vec3(1.0f));
        EXPECT_EQ(panel->rectTransform()->offsetMin(), glm::vec2(0.0f));
        EXPECT_EQ(panel->rectTransform()->offsetMax(), glm::vec2(0.0f));
        EXPECT_EQ(panel->rectTransform()->screenRect(), Layer(c.tag)->gameObject()->rectTransform()->screenRect());
        engine::Destroy(panel);
    }
    GameObject* absolute = ui().ShowPanelSync("Prefabs/Probe", E_UI_Layer::System, true);
    ASSERT_NE(absolute, nullptr);
    EXPECT_EQ(absolute->transform()->parent(), Layer("CanvasSystem"));

    EXPECT_EQ(ui().ShowPanelSync("Nothing", E_UI_Layer::Mid), nullptr);
    EXPECT_EQ(h.LogCount("UI/Nothing: no such panel"), 1u);
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

TEST_F(UIManagerTest, BackgroundPanelsArriveLaterAndTheShortcutsOpenTheirPanels) {
    for (const char* path : {"UI/JailCenter", "UI/GatePanel", "UI/CeilPanel", "UI/Guide/GuideGatePanel",
                             "UI/Guide/GuidePrisonIdle"})
        RegisterPanel(path);
    StartGame();
    ui().ShowProductLineMgrPanel();
    ui().ShowJiJianPanel();
    ui().ShowYinShouPanel();
    TabProbe* fromCallback = nullptr;
    ui().ShowPanel<TabProbe>("JailCenter", 5, [&](TabProbe* p) { fromCallback = p; }, E_UI_Layer::Top);
    ui().ShowPanel("Missing");
    EXPECT_TRUE(PanelsOn("CanvasMid").empty());  // nothing yet: the loads take frames
    h.Step(5);
    EXPECT_EQ(PanelsOn("CanvasMid"), std::vector<std::string>(3, "UI/JailCenter"));
    EXPECT_EQ(TabProbe::shown, (std::vector<int>{0, 1, 2, 5}));
    ASSERT_NE(fromCallback, nullptr);
    EXPECT_EQ(fromCallback->transform()->parent(), Layer("CanvasTop"));
    EXPECT_EQ(h.LogCount("UI/Missing: no such panel", true), 1u);

    // The rest open at once on the middle layer, the line detail panel through its service.
    for (engine::Transform* child : Layer("CanvasMid")->children()) engine::Destroy(child->gameObject());
    h.Step();
    ui().ShowGatePanel();
    ui().ShowJailCeilPanel();
    ui().ShowGuideGatePanel();
    ui().ShowPrisonIdlePanel();
    ui().ShowGuideCeilPanel();  // no such panel
    ui().ShowProductLineDetailPanel(3);
    EXPECT_EQ(PanelsOn("CanvasMid"), (std::vector<std::string>{"UI/GatePanel", "UI/CeilPanel", "UI/Guide/GuideGatePanel",
                                                                "UI/Guide/GuidePrisonIdle", "PLinePanel"}));

    // A panel that arrives after its scene is gone is not left behind.
    ui().ShowPanel("GatePanel");
    h.LoadScene("Empty");
    h.Step(5);
    EXPECT_EQ(engine::GameObject::Find("UI/GatePanel"), nullptr);
    EXPECT_EQ(h.ErrorCount(), 1u) << h.LogText();  // only the missing panel
}

TEST_F(UIManagerTest, LanguageFromTheStoreElseFromThePhone) {
    struct Case {
        const char* what;
        int stored;  // -1: none
        engine::SystemLanguage phone;
        int language;
    };
    const Case cases[] = {
        {"English phone", -1, engine::SystemLanguage::English, 0},
        {"Chinese phone", -1, engine::SystemLanguage::Chinese, 1},
        {"simplified Chinese phone", -1, engine::SystemLanguage::ChineseSimplified, 1},
        {"Japanese phone", -1, engine::SystemLanguage::Japanese, 0},
        {"stored 0 on a Chinese phone", 0, engine::SystemLanguage::Chinese, 0},
        {"stored 1 on an English phone", 1, engine::SystemLanguage::English, 1},
        {"stored 7, kept as it is", 7, engine::SystemLanguage::English, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Settings::DeleteAll();
        if (c.stored >= 0) engine::Settings::SetInt("AppLanguage", c.stored);
        engine::Application::systemLanguage = c.phone;
        StartGame();
        EXPECT_EQ(static_cast<int>(ui().language), c.language);
        EXPECT_EQ(engine::Settings::HasKey("AppLanguage"), c.stored >= 0);
    }
}

TEST_F(UIManagerTest, ThePermanentUpgradeHintOpensOnce) {
    RegisterPanel("UI/Guide/GuidePermanent1");
    StartGame();
    ui().ShowGuidePermanetPanel();
    ui().ShowGuidePermanetPanel();
    EXPECT_EQ(PanelsOn("CanvasSystem"), std::vector<std::string>{"UI/Guide/GuidePermanent1"});
    EXPECT_EQ(engine::Settings::GetInt("HasShowGuidePermanent", 0), 1);
    // Stored: the next launch does not show it either.
    h.Relaunch();
    RegisterPanel("UI/Guide/GuidePermanent1");
    StartGame();
    ui().ShowGuidePermanetPanel();
    EXPECT_TRUE(PanelsOn("CanvasSystem").empty());
}

TEST_F(UIManagerTest, ThePrisonEventHintWaitsForThePermanentHintAFreeScreenAndTheMoney) {
    RegisterPanel("UI/Guide/GuidePermanent1");
    RegisterPanel("UI/Guide/GuideJailActivity1");
    RegisterPanel("UI/Probe");
    StartGame();
    const BigInteger need = BigFromDouble(gd().GetJailActivityCost(0) * 1.5);
    EXPECT_EQ(need, 135000);

    gd().SetPlayerDollars(need * 10);  // before the permanent-upgrade hint
    EXPECT_TRUE(PanelsOn("CanvasSystem").empty());
    ui().ShowGuidePermanetPanel();
    gd().AddPlayerDollars(1);  // that hint is open on the system layer
    EXPECT_EQ(PanelsOn("CanvasSystem"), std::vector<std::string>{"UI/Guide/GuidePermanent1"});
    engine::Destroy(Layer("CanvasSystem")->GetChild(0)->gameObject());
    h.Step();

    gd().SetPlayerDollars(need - 1);
    GameObject* panel = ui().ShowPanelSync("Probe", E_UI_Layer::Mid);
    gd().SetPlayerDollars(need);  // enough, but a panel is open
    EXPECT_TRUE(PanelsOn("CanvasSystem").empty());
    EXPECT_FALSE(engine::Settings::HasKey("HasShowGuideActivity"));
    engine::Destroy(panel);
    h.Step();
    gd().SetPlayerDollars(need - 1);  // a free screen, one short
    EXPECT_TRUE(PanelsOn("CanvasSystem").empty());
    gd().AddPlayerDollars(1);
    EXPECT_EQ(PanelsOn("CanvasSystem"), std::vector<std::string>{"UI/Guide/GuideJailActivity1"});
    EXPECT_EQ(engine::Settings::GetInt("HasShowGuideActivity", 0), 1);

    // From now on wallet changes no longer reach the manager, even with the key gone.
    engine::Destroy(Layer("CanvasSystem")->GetChild(0)->gameObject());
    h.Step();
    engine::Settings::DeleteKey("HasShowGuideActivity");
    gd().AddPlayerDollars(need);
    EXPECT_TRUE(PanelsOn("CanvasSystem").empty());
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();

    // With nobody else listening (the heads-up display, which listens to the wallet too, goes
    // first), taking the listener away again at destruction is the hub's error: logged, and the
    // scene goes on to the next.
    engine::Destroy(MainPanel::Instance->gameObject());
    h.Step();
    h.LoadScene("Empty");
    h.Step();
    EXPECT_EQ(h.LogCount("移除监听错误", true), 1u) << h.LogText();
    EXPECT_EQ(UIManager::Instance, nullptr);
}

TEST_F(UIManagerTest, ADirectTryOfThePrisonEventHintIgnoresOpenPanelsButNotTheWallet) {
    RegisterPanel("UI/Guide/GuideJailActivity1");
    RegisterPanel("UI/Probe");
    engine::Settings::SetInt("HasShowGuidePermanent", 1);
    StartGame();
    ui().ShowPanelSync("Probe", E_UI_Layer::Mid);
    ui().ShowGuideJailActivityPanel();  // 100 in the wallet
    EXPECT_TRUE(PanelsOn("CanvasSystem").empty());
    gd().SetPlayerDollars(200000);  // a panel is open: the listener does not try
    EXPECT_TRUE(PanelsOn("CanvasSystem").empty());
    ui().ShowGuideJailActivityPanel();
    EXPECT_EQ(PanelsOn("CanvasSystem"), std::vector<std::string>{"UI/Guide/GuideJailActivity1"});
}

TEST_F(UIManagerTest, AfterARenovationTheTipShowsTheNewMultiplierForTwoSeconds) {
    StartGame();
    gd().JailConstructUpgrade();
    const uint64_t before = ui().GetInstanceID();
    // The scene is loaded in the background behind the transition, a few frames after the delay.
    h.StepSeconds(GameDataMgr::ReloadDelayAfterReconstruct);
    for (int frame = 0; frame < 30 && UIManager::Instance && ui().GetInstanceID() == before; ++frame) h.Step();
    ASSERT_NE(UIManager::Instance, nullptr);
    ASSERT_NE(ui().GetInstanceID(), before);  // the scene was made anew
    // The new heads-up display's laboratory icon, as if the scene showed it.
    ASSERT_NE(MainPanel::Instance, nullptr);
    engine::Ref<GameObject> researchIcon = MainPanel::Instance->ResearchIcon;
    researchIcon->SetActive(true);
    h.Step();  // and started
    EXPECT_EQ(engine::Settings::GetInt("Reconstruct", -1), 0);
    ASSERT_TRUE(ui().ReConstructTip->activeSelf());
    EXPECT_EQ(ui().txt_rtip2->text, "x50");
    EXPECT_EQ(ui().txt_rtip1->text,
              "<color=#fffffd>Upgrade to </color>Beginner Prison\n<color=#fffffd><size=100>profit </size></color>");
    EXPECT_FALSE(researchIcon->activeSelf());

    // Shaken for 1 s and back to its size, shown 1 s more, then hidden.
    engine::Transform* tips = ui().ReConstructTip->transform()->Find("Tips");
    h.StepSeconds(0.4);
    EXPECT_NE(tips->localScale, glm::vec3(1.0f));
    h.StepSeconds(0.7);
    EXPECT_EQ(tips->localScale, glm::vec3(1.0f));
    h.StepSeconds(0.7);
    EXPECT_TRUE(ui().ReConstructTip->activeSelf());
    h.StepSeconds(0.3);
    EXPECT_FALSE(ui().ReConstructTip->activeSelf());

    // Once: the next start shows nothing.
    h.LoadScene("Game");
    h.Step(3);
    EXPECT_FALSE(ui().ReConstructTip->activeSelf());
}

TEST_F(UIManagerTest, TheRenovationTipIsWrittenInTheDisplayLanguageWithEnglishForOthers) {
    const JailReConstructConfig& row = JailConfig::reConstructConfig()[0];
    struct Case {
        int stored;
        std::string first;
    };
    const Case cases[] = {
        {0, "<color=#fffffd>Upgrade to </color>" + row.title[0] + "\n<color=#fffffd><size=100>profit </size></color>"},
        {1, "<color=#fffffd>已升级为</color>" + row.title[1] + "\n<color=#fffffd><size=100>利润</size></color>"},
        {7, "<color=#fffffd>Upgrade to </color>" + row.title[0] + "\n<color=#fffffd><size=100>profit </size></color>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::Settings::SetInt("AppLanguage", c.stored);
        engine::Settings::SetInt("Reconstruct", 1);
        StartGame();
        EXPECT_EQ(ui().txt_rtip1->text, c.first);
        EXPECT_EQ(ui().txt_rtip2->text, "x1");
    }
}

TEST_F(UIManagerTest, SkippingTheTutorialCompletesItAndBuildsLineZeroForFree) {
    StartGame(false);
    gd().bInGuideUIStage = true;
    ui().SkipNewUserGuide();
    EXPECT_EQ(engine::Analytics::Count("2917wq"), 1u);
    EXPECT_EQ(engine::Settings::GetInt("UserGuideComplete", 0), 1);
    EXPECT_TRUE(PLDataMgr::Instance->IsProductLineAlreadyBuild(0));
    EXPECT_FALSE(gd().bInGuideUIStage);
    EXPECT_EQ(gd().GetPlayerDollars(), 100);

    // Again, with line 0 already built: the build does nothing, the rest holds.
    gd().bInGuideUIStage = true;
    ui().SkipNewUserGuide();
    EXPECT_EQ(engine::Analytics::Count("2917wq"), 2u);
    EXPECT_TRUE(PLDataMgr::Instance->IsProductLineAlreadyBuild(0));
    EXPECT_EQ(*PLDataMgr::Instance->GetLinesAlreadyBuild(), std::vector<int>{0});
    EXPECT_FALSE(gd().bInGuideUIStage);
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

}  // namespace
