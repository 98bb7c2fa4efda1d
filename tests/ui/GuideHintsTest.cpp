// The optional hints after the tutorial, driven through the real interface: the permanent-upgrade
// chain and then the prison-event chain, each once and in that order, and the warden's hints
// that open whenever asked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventCenter.h"
#include "engine/Camera.h"
#include "engine/Settings.h"
#include "tests/support/SceneDriver.h"
#include "tests/ui/UiGame.h"
#include "ui/centre/JaCenter.h"
#include "ui/guide/GuideHints.h"
#include "ui/panels/PLinePanel.h"

namespace {

class GuideHintsTest : public UiGame {
protected:
    void SetUp() override {
        UiGame::SetUp();
        if (!engine::Camera::main()) {  // the hints move the main camera; the scene has none yet
            engine::GameObject* camera = engine::GameObject::Create("MainCamera");
            camera->tag = "MainCamera";
            camera->AddComponent<engine::Camera>();
        }
    }
    static std::string Hint(const std::string& name, const std::string& child = "") {
        return "UIRoot/System/" + name + (child.empty() ? "" : "/" + child);
    }
    static void ExpectOver(const std::string& copyPath, engine::GameObject* real) {
        ASSERT_NE(real, nullptr) << copyPath;
        const engine::Rect copy = UiDriver::ScreenRect(UiDriver::Find(copyPath));
        const engine::Rect under = UiDriver::ScreenRect(real);
        EXPECT_NEAR(copy.x, under.x, 0.01f);
        EXPECT_NEAR(copy.y, under.y, 0.01f);
        EXPECT_NEAR(copy.width, under.width, 0.01f);
    }
    static glm::vec3 CameraAt() { return engine::Camera::main()->transform()->position(); }
};

TEST_F(GuideHintsTest, ThePermanentUpgradeHintThenThePrisonEventHintEachOnce) {
    // The prison-event hint waits for the permanent-upgrade one, however rich the player is.
    SetWallet(200000);
    h.Step(1);
    EXPECT_TRUE(PanelsOn("System").empty());

    // As the task panel asks when it closes: the camera goes to line 0 and the hole opens there.
    UIManager::Instance->ShowGuidePermanetPanel();
    ASSERT_EQ(PanelsOn("System"), std::vector<std::string>{"GuidePermanent1"});
    h.Step(1);
    EXPECT_TRUE(gd().bInNonForceGuideStage);
    EXPECT_FALSE(Shown(UiDriver::Find(Hint("GuidePermanent1", "HollowOutMask/tr_hand"))));
    h.StepSeconds(0.55);
    EXPECT_EQ(CameraAt(), GuidePermanent1::LinePoint);
    engine::GameObject* hole = UiDriver::Find(Hint("GuidePermanent1", "HollowOutMask/Target"));
    EXPECT_EQ(UiDriver::ScreenRect(hole).size(), glm::vec2(400.0f, 400.0f));
    EXPECT_TRUE(Shown(UiDriver::Find(Hint("GuidePermanent1", "HollowOutMask/tr_hand"))));

    // Line 0 shows in the hole, a tap there reaches it and opens its panel, which hands the hint on.
    engine::GameObject* line0 = engine::GameObject::FindWithTag("PL1");
    ASSERT_NE(line0, nullptr);
    EXPECT_TRUE(UiDriver::ScreenRect(hole).Contains(SceneDriver::ScreenPoint(line0)));
    EXPECT_EQ(UiDriver::TopHit(SceneDriver::ScreenPoint(line0)), nullptr);
    EXPECT_TRUE(SceneDriver(h).Tap(line0));
    h.Step(1);
    ASSERT_EQ(PanelsOn("System"), std::vector<std::string>{"GuidePermanent2"});
    EXPECT_FALSE(gd().bInNonForceGuideStage);
    EXPECT_EQ(UiDriver::TextOf(Hint("GuidePermanent2", "tr_img_icon/txt_permanent")), "Permanent");
    ExpectOver(Hint("GuidePermanent2", "tr_img_icon"), engine::GameObject::FindWithTag("PLineYongjiu"));
    EXPECT_TRUE(ui.Click(Hint("GuidePermanent2", "tr_img_icon")));
    EXPECT_TRUE(PanelsOn("System").empty());
    engine::GameObject* linePanel = engine::GameObject::FindWithTag("PLinePanel");
    ASSERT_NE(linePanel, nullptr);
    EXPECT_TRUE(linePanel->GetComponent<PLinePanel>()->isInYJGuide);
    EXPECT_NE(engine::GameObject::FindWithTag("PLingYongjiuTab"), nullptr);  // the permanent page shows

    // The page's hint ends by itself; the line panels close and the prison-event hint follows.
    h.StepSeconds(3.6);
    EXPECT_TRUE(PanelsOn("Mid").empty());
    ASSERT_EQ(PanelsOn("System"), std::vector<std::string>{"GuideJailActivity1"});
    h.Step(1);
    ExpectOver(Hint("GuideJailActivity1", "tr_img_icon"), engine::GameObject::FindWithTag("yinxiaoTag"));
    EXPECT_TRUE(ui.Click(Hint("GuideJailActivity1", "tr_img_icon")));
    EXPECT_TRUE(PanelsOn("System").empty());
    ASSERT_EQ(PanelsOn("Mid"), std::vector<std::string>{"JailCenter"});
    EXPECT_TRUE(Shown(InCentre("ja_tab")));
    EXPECT_TRUE(InCentre("ja_tab")->GetComponent<JaCenter>()->isInActivityGuide);

    // Neither hint comes again.
    EXPECT_TRUE(ui.Click(InCentre("btn_close")));
    UIManager::Instance->ShowGuidePermanetPanel();
    SetWallet(300000);
    h.Step(1);
    EXPECT_TRUE(PanelsOn("System").empty());
    EXPECT_TRUE(PanelsOn("Mid").empty());
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

TEST_F(GuideHintsTest, TheWardensHintsOpenWheneverAskedAndCloseByEitherButton) {
    struct Case {
        const char* name;
        const char* text;
        const char* closeBy;
    };
    const Case cases[] = {
        {"GuidePrisonIdle", "When the working area is too crowded, prioners will go elsewhere until they are released!",
         "btn_close"},
        {"GuidePrisonIdle", nullptr, "backdrop"},
        {"GuidePrisonQueued", "Too many prisoners are in line. Please upgrade the entry or the prison cell!", "btn_close"},
        {"GuidePrisonQueued", nullptr, "backdrop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " closed by " + c.closeBy);
        const std::string panel = std::string("UIRoot/Mid/") + c.name;
        if (std::string(c.name) == "GuidePrisonIdle") {
            UIManager::Instance->ShowPrisonIdlePanel();  // a tap on an idle prisoner's bubble
            h.Step(1);
        } else {
            EventCenter::Broadcast(EventDefine::PrisonerLineUpThanCount);
            h.Step(1);
            EXPECT_TRUE(ui.Click(Hud("XiaoLianIcon")));
            // The camera goes to the queue and is not taken back meanwhile.
            EXPECT_TRUE(gd().bInNonForceGuideStage);
            h.StepSeconds(1.05);
            EXPECT_FALSE(gd().bInNonForceGuideStage);
            EXPECT_EQ(CameraAt(), GuidePrisonQueued::QueuePoint);
        }
        ASSERT_EQ(PanelsOn("Mid"), std::vector<std::string>{c.name});
        EXPECT_EQ(UiDriver::TextOf(panel + "/go_warden/txt_warden"), "Warden");
        if (c.text) EXPECT_EQ(UiDriver::TextOf(panel + "/go_warden/txt_jieshao"), std::string("\u3000\u3000") + c.text);
        EXPECT_TRUE(ui.Click(panel + "/" + c.closeBy));
        EXPECT_TRUE(PanelsOn("Mid").empty());
    }
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

TEST_F(GuideHintsTest, TheEventButtonHintLetsTheTapThroughToTheButton) {
    SetWallet(200000);
    JailCenter* centre = OpenCentreFrom("YinXiaoIcon");
    ASSERT_NE(centre, nullptr);
    UIManager::Instance->ShowPanelSync("Guide/GuideJailActivity2", E_UI_Layer::System);
    h.Step(1);
    engine::GameObject* eventButton = InCentre("ja_tab/doActivityButton");
    ExpectOver(Hint("GuideJailActivity2", "tr_img_doActivity"), eventButton);
    EXPECT_EQ(UiDriver::TopHit(UiDriver::Center(eventButton)), UiDriver::Find(Hint("GuideJailActivity2")));
    ui.Click(eventButton);
    EXPECT_TRUE(PanelsOn("System").empty());
    EXPECT_TRUE(InCentre("ja_tab")->GetComponent<JaCenter>()->frozen);  // the event starts 0.3 s later
    h.StepSeconds(0.35);
    EXPECT_EQ(gd().GetJailActivityId(), 0);

    // Left alone, it goes after 3.5 s.
    UIManager::Instance->ShowPanelSync("Guide/GuideJailActivity2", E_UI_Layer::System);
    h.StepSeconds(3.4);
    EXPECT_FALSE(PanelsOn("System").empty());
    h.StepSeconds(0.2);
    EXPECT_TRUE(PanelsOn("System").empty());
}

}  // namespace
