// A steady frame allocates nothing: per-frame steps, routines waiting and resuming, a repeating
// delayed call, tweens, a laid-out canvas with no input, and the physics: trigger volumes with
// walkers inside and passing through, and a ray cast from the main camera every frame; and the
// window's drawing of the prison with its interface.
#include <gtest/gtest.h>


#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Resources.h"
#include "engine/platform/FrameDrawer.h"
#include "engine/platform/Painter.h"
#include "engine/fx/Tweens.h"
#include "engine/physics/Physics.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "tests/engine/Probes.h"
#include "tests/engine/UiFixture.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/Harness.h"
#include "tests/support/Tutorial.h"
#include "tests/support/UiDriver.h"
#include "ui/MainPanel.h"


namespace {

using engine::GameObject;

struct Ticker : engine::Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};

engine::Routine Waits(int* resumed) {
    for (;;) {
        co_yield engine::WaitForSeconds(0.1f);
        ++*resumed;
        co_yield nullptr;
        ++*resumed;
    }
}

long AllocationsDuring(Harness& h, int frames) {
    return allocation_counter::Count([&] { h.Step(frames); });
}

TEST(SteadyFrame, AllocatesNothing) {
    Harness h;
    for (int i = 0; i < 50; ++i) GameObject::Create("ticker")->AddComponent<Ticker>();
    auto* host = GameObject::Create("host")->AddComponent<Ticker>();
    int resumed = 0;
    host->StartCoroutine(Waits(&resumed));
    // A capture too big for the function's own buffer: copying the call would allocate.
    struct Big {
        double a[6] = {};
    } big;
    int fired = 0;
    host->InvokeRepeating("tick", 0.0f, h.engine().frameTime(), [big, &fired] { fired += 1 + static_cast<int>(big.a[0]); });
    engine::Tweens::LocalMoveX(host->transform(), 10.0f, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);

    GameObject* canvas = uitest::MakeCanvas("canvas");
    GameObject* column = uitest::MakeBox("column", canvas, {540, 1080}, {400, 800});
    column->AddComponent<engine::VerticalLayoutGroup>();
    for (int i = 0; i < 5; ++i) uitest::MakeImage("row", column, {0, 0}, {100, 50});

    h.Step(10);  // warm up: starts, first layout, lists at their size
    const int before = fired;
    EXPECT_EQ(AllocationsDuring(h, 30), 0);
    EXPECT_EQ(fired - before, 30);
    EXPECT_GT(resumed, 0);
}

// Looks for the main camera and casts a ray through the screen's centre every frame.
struct Looker : engine::Component {
    int hits = 0;
    void Update() override {
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(engine::Camera::main()->ScreenPointToRay({540, 1080}), hit)) ++hits;
    }
};

struct Door : engine::Component {
    static inline int enters = 0;
    void OnTriggerEnter(engine::Collider*) override { ++enters; }
};

TEST(SteadyFrame, TriggerVolumesAndRayCastsAllocateNothing) {
    Harness h;
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->localPosition = {0, 10, 0};
    cam->transform()->SetEulerAngles({90, 0, 0});
    cam->AddComponent<engine::Camera>();
    auto* looker = cam->AddComponent<Looker>();
    for (int i = 0; i < 4; ++i) {
        auto* door = GameObject::Create("door")->AddComponent<engine::BoxCollider>();
        door->isTrigger = true;
        door->transform()->localPosition = {static_cast<float>(i) * 3.0f, 0, 0};
        door->gameObject()->AddComponent<Door>();
    }
    for (int i = 0; i < 20; ++i)
        GameObject::Create("walker")->AddComponent<engine::BoxCollider>()->transform()->localPosition = {
            static_cast<float>(i % 10), 0, 0};
    // One walker goes back and forth through a door: enters and exits keep coming.
    GameObject* pacer = GameObject::Create("pacer");
    pacer->AddComponent<engine::BoxCollider>();
    engine::Tweens::LocalMoveZ(pacer->transform(), 5.0f, 0.2f).SetLoops(-1, engine::LoopType::Yoyo);

    h.Step(10);
    const int before = Door::enters;
    EXPECT_EQ(AllocationsDuring(h, 30), 0);
    EXPECT_EQ(looker->hits, 40);
    EXPECT_GE(Door::enters - before, 2) << "the pacer came in again and again";
}

}  // namespace

namespace {

// Once its texts are cached, a frame is drawn without a heap allocation: the prison, the heads-up
// display and the prison centre's scrolled, masked rows over it.
TEST(SteadyFrame, DrawingThePrisonAndItsPanelsAllocatesNothing) {
    Harness h;
    h.LoadScene("Game");
    h.Step();
    SkipTutorialAtOnce();
    h.StepSeconds(20);
    engine::platform::Painter painter(engine::Screen::width, engine::Screen::height);
    for (bool centreOpen : {false, true}) {
        SCOPED_TRACE(centreOpen ? "with the prison centre" : "the heads-up display");
        if (centreOpen) {
            ASSERT_TRUE(UiDriver(h).Click(MainPanel::Instance->PLBuildIcon.get()));
            h.Step(engine::Resources::LoadFrames() + 2);
            ASSERT_TRUE(UiDriver::Find("UIRoot/Mid/JailCenter"));
        }
        engine::platform::DrawFrame(painter);  // the texts are made
        EXPECT_EQ(allocation_counter::Count([&] { engine::platform::DrawFrame(painter); }), 0);
    }
}

}  // namespace
