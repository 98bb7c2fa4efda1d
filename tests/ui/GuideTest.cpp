// The tutorial played by a new player through the real interface: twelve steps on the system
// layer, each handing over to the next (directly, or through the panel it opened), with their
// effects on the game, their analytics tokens, the skip at every step that offers it, and the
// save that the completed tutorial allows.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/EventCenter.h"
#include "core/UIManager.h"
#include "economy/GameDataMgr.h"
#include "economy/GateConfig.h"
#include "economy/JailCellConfig.h"
#include "economy/PLDataMgr.h"
#include "economy/ProductLineConfig.h"
#include "engine/Analytics.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "simulation/stations/CellMgr.h"
#include "simulation/stations/GateMgr.h"
#include "tests/support/Harness.h"
#include "tests/support/TutorialPlayer.h"
#include "tests/support/UiDriver.h"
#include "tests/ui/GuideStandIns.h"
#include "ui/guide/GuideSceneSteps.h"
#include "ui/guide/GuideStep.h"
#include "ui/guide/GuideTalkSteps.h"
#include "ui/guide/HollowOutMask.h"

namespace {

const char* const kTokens[] = {"b3vkzn", "t5y8w2", "zy3n8q", "7k2w4m", "fw6ryd", "rq6m4y", "q7wtfk", "3yhpvb",
                               "63jv8b", "c8kzpm", "dy4vn8", "2m7hcx", "v9dpqr", "jn8x3w", "cf55ky"};

// What left the wallet: the prison keeps paying entry fees while the tutorial runs, so payments
// are told apart by the wallet's falls.
struct Payments {
    BigInteger last;
    BigInteger spent = 0;
    Payments() : last(GameDataMgr::Instance->GetPlayerDollars()) {
        EventCenter::AddListener(EventDefine::PlayerDollarsChange, CallBack<BigInteger>(this, &Payments::OnDollars));
    }
    ~Payments() {
        EventCenter::RemoveListener(EventDefine::PlayerDollarsChange, CallBack<BigInteger>(this, &Payments::OnDollars));
    }
    void OnDollars(const BigInteger& now) {
        if (now < last) spent += last - now;
        last = now;
    }
};

class GuideTest : public ::testing::Test {
protected:
    void SetUp() override {
        guide_test::RegisterStandIns();
        h.LoadScene("Game");
        // The steps place the main camera; a stand-in while the scene has none of its own.
        if (!engine::Camera::main()) {
            engine::GameObject* camera = engine::GameObject::Create("MainCamera");
            camera->tag = "MainCamera";
            camera->AddComponent<engine::Camera>();
        }
        h.Step();  // the scene's start steps open step 1
    }

    static GameDataMgr& gd() { return *GameDataMgr::Instance; }
    static PLDataMgr& pl() { return *PLDataMgr::Instance; }
    static BigInteger Wallet() { return gd().GetPlayerDollars(); }
    static std::vector<int> Built() {
        const std::vector<int>* lines = pl().GetLinesAlreadyBuild();
        return lines ? *lines : std::vector<int>{};
    }
    static std::string StepPath(int n, const std::string& child = "") { return TutorialPlayer::StepPath(n, child); }
    static std::vector<std::string> On(const std::string& layer) {
        std::vector<std::string> names;
        for (engine::Transform* child : UiDriver::Find("UIRoot/" + layer)->transform()->children())
            names.push_back(child->gameObject()->name);
        return names;
    }
    static std::vector<std::string> Only(int step) { return {"GuidePanel" + std::to_string(step)}; }
    static glm::vec3 CameraAt() { return engine::Camera::main()->transform()->position(); }
    static bool Shown(const std::string& path) {
        engine::GameObject* o = UiDriver::Find(path);
        return o && o->activeInHierarchy();
    }
    static bool HudShown() { return Shown("UIRoot/Bot") && Shown("UIRoot/Top"); }

    // A copy lies exactly over the control it stands for, clear of the step's skip button (a
    // press on the copy must never skip the tutorial).
    static void ExpectOver(const std::string& copyPath, engine::GameObject* real) {
        ASSERT_NE(real, nullptr) << copyPath;
        const engine::Rect copy = UiDriver::ScreenRect(UiDriver::Find(copyPath));
        const std::string stepPath = copyPath.substr(0, copyPath.rfind('/'));
        if (engine::GameObject* skip = UiDriver::Find(stepPath + "/Btn_skip"))
            EXPECT_FALSE(copy.Overlaps(UiDriver::ScreenRect(skip))) << copyPath;
        const engine::Rect under = UiDriver::ScreenRect(real);
        EXPECT_NEAR(copy.x, under.x, 0.01f) << copyPath;
        EXPECT_NEAR(copy.y, under.y, 0.01f) << copyPath;
        EXPECT_NEAR(copy.width, under.width, 0.01f) << copyPath;
        EXPECT_NEAR(copy.height, under.height, 0.01f) << copyPath;
    }

    // Plays step `n` up to its hand-over.
    void Finish(int n) {
        SCOPED_TRACE("step " + std::to_string(n));
        for (const std::string& problem : tutorial.Finish(n)) ADD_FAILURE() << problem;
    }
    void PlayTo(int step) {
        for (int n = 1; n < step; ++n) Finish(n);
        ASSERT_EQ(On("System"), Only(step));
    }

    Harness h;
    UiDriver ui{h};
    TutorialPlayer tutorial{h};
};

TEST_F(GuideTest, ANewPlayerPlaysTheWholeTutorialThroughTheInterface) {
    ASSERT_EQ(Wallet(), 100);
    Payments paid;
    const int gatePrice = static_cast<int>(GateConfig::gates()[0].upgradeGateCost[0]);
    const int cellPrice = static_cast<int>(JailCellConfig::upgradeCost()[0]);

    // Step 1: the prison from above, the display hidden, the tutorial begun.
    EXPECT_EQ(On("System"), Only(1));
    EXPECT_FALSE(HudShown());
    EXPECT_TRUE(gd().bInGuideUIStage);
    EXPECT_EQ(engine::Settings::GetInt("UserGuideComplete", -1), 0);
    EXPECT_EQ(CameraAt(), glm::vec3(22.2f, 179.8f, 4.0f));
    EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, 107.0f);
    Finish(1);
    EXPECT_EQ(On("System"), Only(2));
    EXPECT_TRUE(HudShown());

    // Step 2: the play view.
    h.Step(1);
    EXPECT_EQ(CameraAt(), glm::vec3(165.7f, 122.4f, 99.3f));
    EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, 22.0f);
    Finish(2);

    // Step 3: a copy over the marketing icon opens the centre on its marketing page.
    ASSERT_EQ(On("System"), Only(3));
    h.Step(1);
    ExpectOver(StepPath(3, "tr_img_icon"), engine::GameObject::FindWithTag("yinxiaoTag"));
    Finish(3);
    EXPECT_EQ(On("Mid"), std::vector<std::string>{"JailCenter"});

    // Step 4: the free security upgrade changes the page only.
    ASSERT_EQ(On("System"), Only(4));
    h.Step(1);
    EXPECT_EQ(UiDriver::TextOf("UIRoot/Mid/JailCenter/ja_tab/txt_lv"), "Level 0/11");
    EXPECT_TRUE(ui.Click(StepPath(4, "hi_btn_sj")));
    EXPECT_EQ(UiDriver::TextOf("UIRoot/Mid/JailCenter/ja_tab/txt_lv"), "Level 1/11");
    EXPECT_EQ(gd().GetLvOfJail(), 0);
    EXPECT_EQ(paid.spent, 0);
    EXPECT_FALSE(Shown(StepPath(4, "hi_btn_sj")));
    ExpectOver(StepPath(4, "hi_btn_close"), UiDriver::Find("UIRoot/Mid/JailCenter/btn_close"));
    EXPECT_TRUE(ui.Click(StepPath(4, "hi_btn_close")));
    EXPECT_TRUE(On("Mid").empty());

    // Step 5: over the check points; the scene takes taps again on arrival.
    ASSERT_EQ(On("System"), Only(5));
    h.StepSeconds(1.05);
    EXPECT_FALSE(gd().bInGuideUIStage);
    EXPECT_EQ(CameraAt(), GuidePanel5::GatePoint);
    Finish(5);

    // Step 6: the first check point's upgrade at its price.
    ASSERT_EQ(On("System"), Only(6));
    EXPECT_TRUE(gd().bInGuideUIStage);
    h.Step(1);
    engine::GameObject* firstRow = guide::FindBelow(UiDriver::Find("UIRoot/Mid/GatePanel")->transform(), "go_sj");
    ASSERT_NE(firstRow, nullptr);
    ExpectOver(StepPath(6, "hi_btn_sj"), firstRow->transform()->Find("btn_sj")->gameObject());
    ExpectOver(StepPath(6, "hi_btn_close"), UiDriver::Find("UIRoot/Mid/GatePanel/btn_close"));
    Finish(6);
    EXPECT_EQ(gd().GetLvOfGate(0), 1);
    EXPECT_EQ(paid.spent, gatePrice);

    // Steps 7 and 8: the cells, upgraded at their price.
    ASSERT_EQ(On("System"), Only(7));
    h.StepSeconds(1.05);
    EXPECT_EQ(CameraAt(), GuidePanel7::CellPoint);
    Finish(7);
    ASSERT_EQ(On("System"), Only(8));
    h.Step(1);
    ExpectOver(StepPath(8, "hi_btn_sj"), UiDriver::Find("UIRoot/Mid/CeilPanel/Ceil/btn_sj"));
    ExpectOver(StepPath(8, "hi_btn_close"), UiDriver::Find("UIRoot/Mid/CeilPanel/btn_close"));
    Finish(8);
    EXPECT_EQ(gd().GetLvOfCeil(), 1);
    EXPECT_EQ(paid.spent, gatePrice + cellPrice);
    EXPECT_TRUE(On("Mid").empty());

    // Steps 9 to 11: the first line, built for nothing from the centre's line page.
    ASSERT_EQ(On("System"), Only(9));
    Finish(9);
    EXPECT_EQ(CameraAt(), GuidePanel9::LinePoint);
    ASSERT_EQ(On("System"), Only(10));
    h.Step(1);
    ExpectOver(StepPath(10, "tr_img_icon"), engine::GameObject::FindWithTag("chanxianTag"));
    Finish(10);
    ASSERT_EQ(On("System"), Only(11));
    EXPECT_FALSE(Shown(StepPath(11, "hi_btn_jz")));  // the rows settle first
    h.StepSeconds(0.35);
    ExpectOver(StepPath(11, "hi_btn_jz"), UiDriver::Find("UIRoot/Mid/JailCenter/fa_tab/scroll/content")
                                               ->transform()->GetChild(0)->Find("btn_jz")->gameObject());
    EXPECT_FALSE(pl().IsProductLineAlreadyBuild(0));
    Finish(11);
    EXPECT_TRUE(pl().IsProductLineAlreadyBuild(0));
    EXPECT_EQ(paid.spent, gatePrice + cellPrice);
    EXPECT_TRUE(On("Mid").empty());

    // Step 12: the tutorial is complete from its start; its button ends the tutorial's hold.
    ASSERT_EQ(On("System"), Only(12));
    h.Step(1);
    EXPECT_EQ(engine::Settings::GetInt("UserGuideComplete", 0), 1);
    EXPECT_TRUE(gd().bInGuideUIStage);
    Finish(12);
    EXPECT_TRUE(On("System").empty());
    EXPECT_FALSE(gd().bInGuideUIStage);

    for (const char* token : kTokens) EXPECT_EQ(engine::Analytics::Count(token), 1u) << token;
    EXPECT_EQ(engine::Analytics::Count("2917wq"), 0u);

    // The game now saves when it loses focus.
    h.Focus(false);
    EXPECT_TRUE(std::filesystem::exists(h.dataDir() + "/GameData/gamedata.json"));
    EXPECT_TRUE(std::filesystem::exists(h.dataDir() + "/GameData/pldata.json"));
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

}  // namespace

namespace {

TEST_F(GuideTest, TheWelcomeAdvancesByItselfOnlyOnceItsTextIsTyped) {
    GuidePanel1* step = UiDriver::Find(StepPath(1))->GetComponent<GuidePanel1>();
    const std::string touch = StepPath(1, "touchArea");
    // While the text types, a tap anywhere does nothing.
    h.StepSeconds(0.5);
    EXPECT_TRUE(ui.Click(touch));
    EXPECT_EQ(step->stage, 1);
    EXPECT_FALSE(Shown(StepPath(1, "go_btn_continue")));
    // The first stage moves on after 10 s, every later one 12 s after it began.
    h.StepSeconds(10.0 - 0.5 - 4.0 / 30.0 - 0.05);
    EXPECT_EQ(step->stage, 1);
    h.StepSeconds(0.1);
    EXPECT_EQ(step->stage, 2);
    EXPECT_FALSE(Shown(StepPath(1, "go_btn_continue")));
    h.StepSeconds(11.9);
    EXPECT_EQ(step->stage, 2);
    h.StepSeconds(0.15);
    EXPECT_EQ(step->stage, 3);
    // A tap once the button shows moves on at once, and restarts the wait.
    h.StepSeconds(2.6);
    EXPECT_TRUE(ui.Click(touch));
    EXPECT_EQ(step->stage, 4);
    h.StepSeconds(11.8);
    EXPECT_EQ(On("System"), Only(1));
    EXPECT_FALSE(HudShown());
    h.StepSeconds(0.3);
    EXPECT_EQ(On("System"), Only(2));
    EXPECT_TRUE(HudShown());
    EXPECT_EQ(engine::Analytics::Count("b3vkzn"), 1u);
}

TEST_F(GuideTest, ClosingLineZerosStepBeforeTheDelayedBuildStillBuildsItOnce) {
    PlayTo(11);
    Payments paid;
    h.StepSeconds(0.35);
    EXPECT_TRUE(ui.Click(StepPath(11, "hi_btn_jz")));
    EXPECT_TRUE(ui.Click(StepPath(11, "hi_btn_close")));  // two frames: well within the 0.34 s
    EXPECT_TRUE(pl().IsProductLineAlreadyBuild(0));
    h.StepSeconds(0.5);
    EXPECT_EQ(Built(), std::vector<int>{0});
    EXPECT_EQ(paid.spent, 0);
    EXPECT_EQ(On("System"), Only(12));
    Finish(12);
    EXPECT_EQ(engine::Settings::GetInt("UserGuideComplete", 0), 1);
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

// A skip from any step that offers one leaves a consistent game: the tutorial done, line 0 built
// once for nothing, the scene taking taps, the display shown, and no step left.
class GuideSkipTest : public GuideTest, public ::testing::WithParamInterface<int> {};

TEST_P(GuideSkipTest, TheSkipLeavesAConsistentGame) {
    const int step = GetParam();
    const int gatePrice = static_cast<int>(GateConfig::gates()[0].upgradeGateCost[0]);
    const int cellPrice = static_cast<int>(JailCellConfig::upgradeCost()[0]);
    Payments paid;
    PlayTo(step);
    const std::vector<std::string> panelsOpen = On("Mid");
    h.Step(1);
    if (step == 2) {
        // Its skip is wired half a second after the step starts.
        EXPECT_TRUE(ui.Click(StepPath(2, "Btn_skip")));
        EXPECT_EQ(On("System"), Only(2));
        h.StepSeconds(0.5);
    }
    EXPECT_TRUE(ui.Click(StepPath(step, "Btn_skip")));
    h.StepSeconds(0.5);

    EXPECT_TRUE(On("System").empty());
    EXPECT_EQ(On("Mid"), panelsOpen);  // panels the step opened stay open
    EXPECT_TRUE(HudShown());
    EXPECT_EQ(engine::Settings::GetInt("UserGuideComplete", 0), 1);
    EXPECT_FALSE(gd().bInGuideUIStage);
    EXPECT_EQ(Built(), std::vector<int>{0});
    EXPECT_EQ(paid.spent, (step > 6 ? gatePrice : 0) + (step > 8 ? cellPrice : 0));
    EXPECT_EQ(engine::Analytics::Count("2917wq"), 1u);
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

INSTANTIATE_TEST_SUITE_P(EveryStepWithASkip, GuideSkipTest, ::testing::Range(2, 12),
                         [](const ::testing::TestParamInfo<int>& info) { return "step" + std::to_string(info.param); });

TEST_F(GuideTest, ASkipAfterLineZerosBuildPressLeavesOneLineAndChargesNothing) {
    PlayTo(11);
    Payments paid;
    h.StepSeconds(0.35);
    EXPECT_TRUE(ui.Click(StepPath(11, "hi_btn_jz")));
    EXPECT_TRUE(ui.Click(StepPath(11, "Btn_skip")));
    h.StepSeconds(0.5);  // the row's delayed build finds the line built
    EXPECT_EQ(Built(), std::vector<int>{0});
    EXPECT_EQ(paid.spent, 0);
    EXPECT_EQ(On("Mid"), std::vector<std::string>{"JailCenter"});
    EXPECT_TRUE(On("System").empty());
}

}  // namespace

namespace {

TEST_F(GuideTest, TheOverlayTakesEveryTapUntilItsHoleOpensThenDrawsAFrameAroundIt) {
    PlayTo(5);
    engine::GameObject* overlay = UiDriver::Find(StepPath(5, "HollowOutMask"));
    engine::GameObject* hole = UiDriver::Find(StepPath(5, "HollowOutMask/Target"));
    ASSERT_NE(overlay, nullptr);
    auto* mask = overlay->GetComponent<HollowOutMask>();
    h.Step(1);
    EXPECT_EQ(UiDriver::TopHit(UiDriver::Center(hole)), overlay);
    h.StepSeconds(3.1);
    EXPECT_EQ(UiDriver::TopHit(UiDriver::Center(hole)), nullptr);

    // Eight corners, the outer ones of the overlay and the inner ones of the hole, and eight
    // triangles between them.
    const engine::UIMesh& mesh = mask->mesh();
    ASSERT_EQ(mesh.vertices.size(), 8u);
    EXPECT_EQ(mesh.indices.size(), 24u);
    const engine::Rect outer = overlay->rectTransform()->rect();
    const engine::Rect screenHole = UiDriver::ScreenRect(hole);
    const engine::Rect screenOverlay = UiDriver::ScreenRect(overlay);
    EXPECT_EQ(glm::vec2(mesh.vertices[0].position), glm::vec2(outer.xMin(), outer.yMax()));
    EXPECT_EQ(glm::vec2(mesh.vertices[2].position), glm::vec2(outer.xMax(), outer.yMin()));
    // The overlay fills the screen, so its own space is the screen's shifted by its centre.
    const glm::vec2 shift = screenOverlay.center();
    EXPECT_EQ(glm::vec2(mesh.vertices[4].position), glm::vec2(screenHole.xMin(), screenHole.yMax()) - shift);
    EXPECT_EQ(glm::vec2(mesh.vertices[6].position), glm::vec2(screenHole.xMax(), screenHole.yMin()) - shift);
    EXPECT_EQ(screenHole.size(), glm::vec2(400.0f, 400.0f));
}

// Without the panel the previous step opened, a step lays no copies; its skip still ends the
// tutorial.
TEST_F(GuideTest, WithoutItsPanelAStepLaysNoCopiesAndOnlyItsSkipWorks) {
    struct Case {
        int step;
        const char* action;
    };
    const Case cases[] = {{4, "hi_btn_sj"}, {6, "hi_btn_sj"}, {8, "hi_btn_sj"}, {11, "hi_btn_jz"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        engine::Analytics::Clear();
        UIManager::Instance->ShowPanelSync("Guide/GuidePanel" + std::to_string(c.step), E_UI_Layer::System);
        h.StepSeconds(0.4);
        EXPECT_FALSE(Shown(StepPath(c.step, c.action)));
        EXPECT_FALSE(Shown(StepPath(c.step, "hi_btn_close")));
        EXPECT_TRUE(ui.Click(StepPath(c.step, "Btn_skip")));
        EXPECT_EQ(UiDriver::Find(StepPath(c.step)), nullptr);
        EXPECT_EQ(engine::Analytics::Count("2917wq"), 1u);
        EXPECT_EQ(Built(), std::vector<int>{0});
    }
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

}  // namespace

