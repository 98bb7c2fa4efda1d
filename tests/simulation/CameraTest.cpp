// The main camera in the real game scene: taps through it reach each building's handler, the
// interface and a tutorial step hold taps back, one finger pans within the prison's floor, two
// fingers zoom within the size limits, and the camera follows its offset once the tutorial is done.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/prison/Layout.h"
#include "core/UIManager.h"
#include "economy/GameDataMgr.h"
#include "economy/PLDataMgr.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Settings.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "simulation/CameraCtrl.h"
#include "simulation/LookAtCamera.h"
#include "simulation/lines/SpecProLine1Mgr.h"
#include "simulation/lines/SpecProLine2Mgr.h"
#include "simulation/lines/SpecProLine3Mgr.h"
#include "simulation/lines/SpecProLine4Mgr.h"
#include "simulation/stations/Cell.h"
#include "simulation/stations/CellMgr.h"
#include "simulation/stations/Gate.h"
#include "simulation/stations/GateMgr.h"
#include "simulation/stations/OfficeMgr.h"
#include "simulation/stations/VendingMachineMgr.h"
#include "simulation/walkers/Prisoner.h"
#include "simulation/walkers/PrisonerMgr.h"
#include "tests/support/Harness.h"
#include "tests/support/Tutorial.h"
#include "tests/support/SceneDriver.h"
#include "ui/PLPanelMgr.h"

namespace {
using engine::GameObject;
using engine::Input;
using engine::TouchPhase;

int Clicks() { return engine::AudioSource::PlayedCount("buildAreaClick"); }

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.LoadScene("Game");
        engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        const glm::vec3 placedAt = camera->transform()->position();
        const glm::quat turnedTo = camera->transform()->rotation();
        const float size = camera->orthographicSize;
        h.Step(2);
        ASSERT_TRUE(CameraCtrl::Instance);
        cam = CameraCtrl::Instance.get();
        SetTheTutorialsStepAside(placedAt, turnedTo, size);
    }

    // A new player's first tutorial step covers the screen and moves the camera; these tests
    // drive the camera itself, so the step is closed (the tutorial stays unfinished) and the
    // camera put back where the scene placed it.
    void SetTheTutorialsStepAside(glm::vec3 placedAt, glm::quat turnedTo, float size) {
        UIManager& ui = *UIManager::Instance;
        for (engine::Transform* panel : ui.system->children()) engine::Destroy(panel->gameObject());
        ui.bot->gameObject()->SetActive(true);
        ui.top->gameObject()->SetActive(true);
        GameDataMgr::Instance->bInGuideUIStage = false;
        engine::Camera* camera = engine::Camera::main();
        camera->transform()->SetPosition(placedAt);
        camera->transform()->SetRotation(turnedTo);
        camera->orthographicSize = size;
        h.Step(1);
    }

    // A returning player's view: the camera follows its offset.
    void FinishTutorial() {
        SkipTutorialAtOnce();
        h.Step(1);
    }

    // Centres the view on the object's tap box (its offset followed in the next late step).
    void Show(GameObject* o) {
        auto* box = o->GetComponent<engine::BoxCollider>();
        const glm::vec3 at = box ? o->transform()->TransformPoint(box->center) : o->transform()->position();
        cam->CameraOffset(at + layout::kCameraFromGround);
        h.Step(1);
    }

    // Shows and taps the object; its handler's evidence follows a few frames later at the most.
    // Whether the tap reached it.
    bool ShowAndTap(GameObject* o) {
        Show(o);
        const bool reached = scene.Tap(o);
        h.Step(3);
        return reached;
    }

    static GameObject* FirstGate() { return GateMgr::Instance->RefreshGates().at(0)->gameObject(); }

    size_t NoSuchPanel(const std::string& path) const { return h.LogCount(path + ": no such panel"); }
    // Idle-prisoner hints open on the middle layer.
    static size_t IdleHints() {
        size_t n = 0;
        for (engine::Transform* panel : UIManager::Instance->mid->children())
            if (panel->gameObject()->name.find("GuidePrisonIdle") != std::string::npos && !panel->gameObject()->destroyed()) ++n;
        return n;
    }
    // Check-point panels open.
    static size_t GateCentres() { return GameObject::FindGameObjectsWithTag("GatePanel").size(); }

    glm::vec2 ScreenOf(GameObject* o) const { return SceneDriver::ScreenPoint(o); }

    // Two fingers: down at a and b, then each step moves them to the next pair, then up.
    void Pinch(const std::vector<std::pair<glm::vec2, glm::vec2>>& steps) {
        Input::SimulateTouch(0, TouchPhase::Began, steps[0].first);
        Input::SimulateTouch(1, TouchPhase::Began, steps[0].second);
        h.Step(1);
        for (size_t i = 1; i < steps.size(); ++i) {
            Input::SimulateTouch(0, TouchPhase::Moved, steps[i].first);
            Input::SimulateTouch(1, TouchPhase::Moved, steps[i].second);
            h.Step(1);
        }
        Input::SimulateTouch(0, TouchPhase::Ended, steps.back().first);
        Input::SimulateTouch(1, TouchPhase::Ended, steps.back().second);
        h.Step(2);
    }

    float Size() const { return engine::Camera::main()->orthographicSize; }

    Harness h;
    SceneDriver scene{h};
    UiDriver ui{h};
    CameraCtrl* cam = nullptr;
};

// ---------------------------------------------------------------- taps

TEST_F(CameraTest, TheSceneHasOneMainCameraWithItsControllerOverTheCheckPoints) {
    engine::Camera* main = engine::Camera::main();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->GetComponent<CameraCtrl>(), cam);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("MainCamera").size(), 1u);
    EXPECT_FLOAT_EQ(cam->orgSize, main->orthographicSize);
    EXPECT_GE(cam->orgSize, cam->minSize);
    EXPECT_LE(cam->orgSize, cam->maxSize);
    // A new player sees the first check point where the game starts him.
    GameObject* gate = FirstGate();
    EXPECT_TRUE(SceneDriver::Reaches(gate));
    EXPECT_NE(main->transform()->Find("Cube")->gameObject()->GetComponent<engine::AudioListener>(), nullptr);
}

TEST_F(CameraTest, ATapOnEachBuildingRunsItsHandlerWithTheClickSound) {
    FinishTutorial();
    GameObject* gate = FirstGate();
    GameObject* cell = CellMgr::Instance->RefreshCells().at(0)->gameObject();
    struct Case {
        GameObject* target;
        const char* panelTag;
    };
    const Case cases[] = {
        {gate, "GatePanel"},
        {cell, "CeilPanel"},
        {OfficeMgr::Instance->gameObject(), "JailCenter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panelTag);
        const int clicks = Clicks();
        EXPECT_TRUE(ShowAndTap(c.target));
        h.Step(5);  // panels load in the background
        GameObject* panel = GameObject::FindWithTag(c.panelTag);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Clicks(), clicks + 1);
        engine::Destroy(panel);
        h.Step(1);
    }
    EXPECT_EQ(h.LogCount("当前没有触摸在UI上"), 3u);
}

TEST_F(CameraTest, ATapOnALineOpensThatLinesPanel) {
    FinishTutorial();
    // Every line: money enough, and the renovation level only while building.
    GameDataMgr& gd = *GameDataMgr::Instance;
    const int keep = gd.data.jailItem->jailConstructLv;
    gd.data.jailItem->jailConstructLv = 5;
    gd.AddPlayerDollars(BigInteger("1000000000000000000000000000000000000000000000000"));
    for (int line = 1; line <= 10; ++line) ASSERT_TRUE(PLDataMgr::Instance->BuildAProductLine(line)) << line;
    gd.data.jailItem->jailConstructLv = keep;
    h.Step(2);
    struct Case {
        std::string tag;
        int line;
    };
    const Case cases[] = {
        {"PL1", 0}, {"PL2", 1}, {"PL3", 3}, {"PL4", 4}, {"PL5", 6}, {"PL6", 7}, {"PL7", 9},
        {"SPL1", 2}, {"SPL2", 5}, {"SPL3", 8}, {"SPL4", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        std::vector<GameObject*> tagged = GameObject::FindGameObjectsWithTag(c.tag);
        ASSERT_FALSE(tagged.empty());
        const int clicks = Clicks();
        EXPECT_TRUE(ShowAndTap(tagged.front()));
        // The tap opened that line's own detail panel.
        GameObject* panel = PLPanelMgr::getInstance()->GetPanel(c.line);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->activeInHierarchy());
        EXPECT_EQ(Clicks(), clicks + 1);
        PLPanelMgr::getInstance()->CloseAll();
        h.Step(1);
    }
}

TEST_F(CameraTest, CollectingAVendingMachinePaysFiveToTwentySecondsOfIncomeWithoutTheClickSound) {
    FinishTutorial();  // line 0 alone: 60 a minute, one a second
    ASSERT_DOUBLE_EQ(PLDataMgr::Instance->GetAllLinesProfitForAWhile(60.0f, false), 60.0);
    if (VendingMachineMgr::Instance->GetVMCount() == 0) VendingMachineMgr::Instance->createVM();
    VendingMachine* vm = VendingMachineMgr::Instance->vms.at(0);
    const BigInteger before = GameDataMgr::Instance->GetPlayerDollars();
    const int clicks = Clicks();

    EXPECT_TRUE(ShowAndTap(vm->gameObject()));
    EXPECT_EQ(GameDataMgr::Instance->GetPlayerDollars(), before) << "nothing bought yet";

    vm->CreateEffect();  // what a purchase leaves
    EXPECT_TRUE(ShowAndTap(vm->gameObject()));
    const BigInteger gain = GameDataMgr::Instance->GetPlayerDollars() - before;
    EXPECT_GE(gain, 5);
    EXPECT_LE(gain, 20);
    EXPECT_FALSE(vm->isEffect);
    EXPECT_EQ(Clicks(), clicks);
}

TEST_F(CameraTest, ATapOnAPrisonerOpensTheIdleHintOnlyWhileHisBubbleShows) {
    FinishTutorial();
    Prisoner* p = PrisonerMgr::Instance->CreatePrisonerByPosition(PrisonerMgr::Instance->waitPointForCell.get());
    h.Step(1);
    const int clicks = Clicks();

    EXPECT_FALSE(ShowAndTap(p->gameObject())) << "no bubble: the collider is off";
    EXPECT_EQ(IdleHints(), 0u);

    p->ShowEmoticonReal();
    EXPECT_TRUE(ShowAndTap(p->gameObject()));
    EXPECT_EQ(IdleHints(), 1u);

    h.StepSeconds(2.0);  // the bubble has played out
    ASSERT_FALSE(p->isPlayBubble);
    for (engine::Transform* panel : UIManager::Instance->mid->children()) engine::Destroy(panel->gameObject());
    h.Step(1);
    EXPECT_FALSE(ShowAndTap(p->gameObject()));
    EXPECT_EQ(IdleHints(), 0u) << "no hint without the bubble";
    EXPECT_EQ(Clicks(), clicks);
}

TEST_F(CameraTest, NoTapWhenHeldTooLongOverTheInterfaceOrWhileATutorialStepHoldsTheScreen) {
    FinishTutorial();
    GameObject* gate = FirstGate();
    Show(gate);
    EXPECT_TRUE(scene.Hold(gate, 0.3));
    h.Step(3);
    EXPECT_EQ(GateCentres(), 0u);

    // A button of the heads-up display over the check point takes the tap.
    GameObject* button = GameObject::CreateUI("HudButton", UIManager::Instance->bot.get());
    button->rectTransform()->sizeDelta = glm::vec2(200.0f, 200.0f);
    button->rectTransform()->anchoredPosition = ScreenOf(gate) - glm::vec2(540.0f, 1080.0f);
    button->AddComponent<engine::Image>();
    int pressed = 0;
    button->AddComponent<engine::Button>()->onClick.AddListener([&pressed] { ++pressed; });
    h.Step(1);
    ASSERT_TRUE(UiDriver::ScreenRect(button).Contains(ScreenOf(gate)));
    ASSERT_TRUE(UiDriver::Reaches(button));
    scene.Tap(gate);
    h.Step(3);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(GateCentres(), 0u);
    button->SetActive(false);

    GameDataMgr::Instance->bInGuideUIStage = true;
    EXPECT_TRUE(scene.Tap(gate));
    h.Step(3);
    EXPECT_EQ(GateCentres(), 0u);
    EXPECT_EQ(Clicks(), 0);

    GameDataMgr::Instance->bInGuideUIStage = false;
    EXPECT_TRUE(scene.Tap(gate));
    h.Step(5);
    EXPECT_EQ(GateCentres(), 1u);
}

// ---------------------------------------------------------------- pan and follow

TEST_F(CameraTest, ADragMovesTheViewWithTheFingerAndNeverPastThePrisonsFloor) {
    FinishTutorial();
    GameObject* gate = FirstGate();
    Show(gate);
    const glm::vec2 before = ScreenOf(gate);
    ui.Drag({300.0f, 900.0f}, {500.0f, 900.0f}, 10);
    const glm::vec2 after = ScreenOf(gate);
    EXPECT_NEAR(after.x - before.x, 200.0f, 0.5f) << "the ground stays under the finger";
    EXPECT_NEAR(after.y, before.y, 0.5f);

    // Far drags every way: the shown ground point stays within the floor's bounds.
    const float height = cam->CameraOffset().y;
    const glm::vec2 far[] = {{4000.0f, 0.0f}, {-8000.0f, 0.0f}, {0.0f, 8000.0f}, {0.0f, -16000.0f}};
    for (const glm::vec2& d : far) {
        for (int i = 0; i < 4; ++i) ui.Drag({540.0f, 1080.0f}, glm::vec2(540.0f, 1080.0f) + d * 0.25f, 8);
        const glm::vec3 ground = cam->CameraOffset() - layout::kCameraFromGround;  // x and z
        EXPECT_GE(ground.x, layout::kCameraGroundXMin - 1e-3f);
        EXPECT_LE(ground.x, layout::kCameraGroundXMax + 1e-3f);
        EXPECT_GE(ground.z, layout::kCameraGroundZMin - 1e-3f);
        EXPECT_LE(ground.z, layout::kCameraGroundZMax + 1e-3f);
        EXPECT_FLOAT_EQ(cam->CameraOffset().y, height);
        EXPECT_EQ(engine::Camera::main()->transform()->position(), cam->CameraOffset());
    }
    // Each bound is reached from its side: the view looks towards -x -z, so the screen's right
    // runs towards -x +z on the floor.
    ui.Drag({540.0f, 1080.0f}, {-20000.0f, 1080.0f}, 4);
    EXPECT_FLOAT_EQ(cam->CameraOffset().x, cam->xMin);
    EXPECT_FLOAT_EQ(cam->CameraOffset().z, cam->zMax);
    ui.Drag({540.0f, 1080.0f}, {40000.0f, 1080.0f}, 4);
    EXPECT_FLOAT_EQ(cam->CameraOffset().x, cam->xMax);
    EXPECT_FLOAT_EQ(cam->CameraOffset().z, cam->zMin);
}

TEST_F(CameraTest, TheCameraFollowsItsOffsetOnlyOnceTheTutorialIsDoneAndNoHintHoldsIt) {
    engine::Transform* camera = engine::Camera::main()->transform();
    const glm::vec3 start = camera->position();
    ui.Drag({300.0f, 900.0f}, {600.0f, 900.0f}, 6);
    EXPECT_EQ(camera->position(), start) << "the tutorial holds the view";
    EXPECT_NE(cam->CameraOffset(), start) << "while panning still moves the offset";

    engine::Settings::SetInt("UserGuideComplete", 1);
    h.Step(1);
    EXPECT_EQ(camera->position(), cam->CameraOffset());

    GameDataMgr::Instance->bInNonForceGuideStage = true;
    const glm::vec3 held = camera->position();
    cam->CameraOffset(held + glm::vec3(5.0f, 0.0f, 5.0f));
    h.Step(2);
    EXPECT_EQ(camera->position(), held);
    GameDataMgr::Instance->bInNonForceGuideStage = false;
    h.Step(1);
    EXPECT_EQ(camera->position(), held + glm::vec3(5.0f, 0.0f, 5.0f));
}

// ---------------------------------------------------------------- zoom

TEST_F(CameraTest, PinchingZoomsWithinTheSizeLimits) {
    // Spreading 60 pixels in a frame brings the view one unit closer.
    const float start = Size();
    Pinch({{{440.0f, 1000.0f}, {640.0f, 1000.0f}}, {{410.0f, 1000.0f}, {670.0f, 1000.0f}}});
    EXPECT_NEAR(Size(), start - 1.0f, 1e-4f);

    std::vector<std::pair<glm::vec2, glm::vec2>> spread, close;
    for (int i = 0; i < 40; ++i) {
        spread.push_back({{500.0f - 10.0f * i, 1000.0f}, {580.0f + 10.0f * i, 1000.0f}});
        close.push_back({{100.0f + 10.0f * i, 1000.0f}, {980.0f - 10.0f * i, 1000.0f}});
    }
    Pinch(spread);
    EXPECT_FLOAT_EQ(Size(), cam->minSize);
    Pinch(spread);
    EXPECT_FLOAT_EQ(Size(), cam->minSize);
    Pinch(close);
    Pinch(close);
    EXPECT_FLOAT_EQ(Size(), cam->maxSize);
    EXPECT_FLOAT_EQ(cam->orgSize, cam->maxSize);
}

// Two fingers that land together zoom from where they landed, not from where the last pinch
// left its fingers.
TEST_F(CameraTest, FingersLandingTogetherAfterAPinchZoomFromWhereTheyLanded) {
    const float start = Size();
    // Pinch in by 60 pixels: one unit farther.
    Pinch({{{400.0f, 1000.0f}, {680.0f, 1000.0f}}, {{430.0f, 1000.0f}, {650.0f, 1000.0f}}});
    ASSERT_NEAR(Size(), start + 1.0f, 1e-4f);
    // Far apart at once (clear of the display's side icons), then spread by 60 more: one unit closer again.
    Pinch({{{250.0f, 1000.0f}, {830.0f, 1000.0f}}, {{220.0f, 1000.0f}, {860.0f, 1000.0f}}});
    EXPECT_NEAR(Size(), start, 1e-4f);
    // And after a frame of one finger alone.
    Input::SimulateTap({540.0f, 300.0f});
    h.Step(3);
    Pinch({{{250.0f, 1000.0f}, {830.0f, 1000.0f}}, {{280.0f, 1000.0f}, {800.0f, 1000.0f}}});
    EXPECT_NEAR(Size(), start + 1.0f, 1e-4f);
}

// ---------------------------------------------------------------- signs

TEST_F(CameraTest, TheFreePlacesSignFacesTheCamera) {
    engine::Transform* sign = PrisonerMgr::Instance->gameObject()->GetComponentInChildren<engine::TextMesh>(true)->transform();
    ASSERT_NE(sign->gameObject()->GetComponent<LookAtCamera>(), nullptr);
    FinishTutorial();
    cam->CameraOffset(cam->CameraOffset() + glm::vec3(-30.0f, 0.0f, 10.0f));
    h.Step(2);
    const glm::vec3 toCamera = glm::normalize(engine::Camera::main()->transform()->position() - sign->position());
    EXPECT_NEAR(glm::dot(sign->forward(), toCamera), 1.0f, 1e-4f);
}

}  // namespace
