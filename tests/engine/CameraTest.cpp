// The orthographic camera: screen and world points both ways, the tap ray, the main camera.
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "tests/support/Harness.h"

using engine::Camera;
using engine::GameObject;
using engine::Screen;

namespace {

class CameraTest : public ::testing::Test {
protected:
    // Screen's size is global; putting it back keeps the sizes set in one test from changing the
    // pixel results of the next.
    ~CameraTest() override {
        Screen::width = oldW_;
        Screen::height = oldH_;
    }
    // Ten units above the ground looking straight down; the screen's top is world +z.
    Camera* LookingDown(float size = 20.0f) {
        GameObject* o = GameObject::Create("Main Camera");
        o->tag = "MainCamera";
        o->transform()->localPosition = {0, 10, 0};
        // A turn of 90 degrees about x points the view along -y, so depth is measured downwards
        // from y = 10.
        o->transform()->SetEulerAngles({90, 0, 0});
        auto* cam = o->AddComponent<Camera>();
        cam->orthographicSize = size;
        return cam;
    }
    Harness h;
    // Declared after the harness, so these record the size as it stands once the harness has been
    // built.
    int oldW_ = Screen::width, oldH_ = Screen::height;
};

void ExpectNear(glm::vec3 got, glm::vec3 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-3f) << what;
}

TEST_F(CameraTest, ScreenAndWorldPointsMapBothWaysAcrossTheView) {
    struct Case {
        int w, h;
        glm::vec3 screen, world;
        const char* what;
    };
    // Size 20 is half the view's height; the half width is 20 times the aspect.
    const Case cases[] = {
        {1080, 2160, {540, 1080, 10}, {0, 0, 0}, "centre, on the ground"},
        {1080, 2160, {1080, 2160, 10}, {10, 0, 20}, "upper right corner"},
        {1080, 2160, {0, 0, 4}, {-10, 6, -20}, "lower left, nearer"},
        {1080, 2160, {270, 1620, -1}, {-5, 11, 10}, "behind the camera (depth -1)"},
        {2160, 1080, {2160, 540, 10}, {40, 0, 0}, "landscape: twice as wide as high"},
    };
    Camera* cam = LookingDown();
    for (const Case& c : cases) {
        // The size changes after the camera is made, so the aspect has to be read at each call and
        // not kept from creation.
        Screen::width = c.w;
        Screen::height = c.h;
        ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world, c.what);
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen, c.what);
    }
}

TEST_F(CameraTest, PlacementComesFromTheWorldRotationAndPositionNotTheScale) {
    // The same view as LookingDown, built from a turned, scaled parent and an offset child.
    GameObject* rig = GameObject::Create("rig");
    rig->transform()->localPosition = {100, 0, 0};
    rig->transform()->SetEulerAngles({90, 0, 0});
    rig->transform()->localScale = {3, 3, 3};
    // The child has no turn of its own and looks down only through its parent.
    GameObject* o = GameObject::Create("cam", rig->transform());
    // Sets the world position, which cancels the parent's offset of 100. If the parent's scale of
    // 3 entered the view, the corner would miss (10, 0, 20).
    o->transform()->SetPosition({0, 10, 0});
    auto* cam = o->AddComponent<Camera>();
    cam->orthographicSize = 20.0f;
    ExpectNear(cam->ScreenToWorldPoint({1080, 2160, 10}), {10, 0, 20}, "corner");
    ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {540, 1080, 10}, "centre");
}

TEST_F(CameraTest, TheRayStartsOnTheNearPlaneAndRunsAlongTheView) {
    Camera* cam = LookingDown();
    cam->nearClipPlane = 0.5f;
    engine::Ray ray = cam->ScreenPointToRay({1080, 0});
    // Pixel (1080, 0) is the lower right corner, x = 10 and z = -20; the near plane lies 0.5 below
    // the camera, at y = 9.5.
    ExpectNear(ray.origin, {10, 9.5f, -20}, "origin");
    ExpectNear(ray.direction, {0, -1, 0}, "direction");
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraOnAnActiveObjectTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* untagged = GameObject::Create("other");
    untagged->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);

    // The order of creation matters: both earlier tagged cameras must be passed over, one for its
    // inactive object and one for being disabled.
    Camera* hidden = LookingDown();
    hidden->gameObject()->SetActive(false);
    Camera* off = LookingDown();
    off->SetEnabled(false);
    Camera* on = LookingDown();
    EXPECT_EQ(Camera::main(), on);

    hidden->gameObject()->SetActive(true);
    // The first camera wins again once active, so the choice follows creation and not the latest
    // activation.
    EXPECT_EQ(Camera::main(), hidden);
    engine::Destroy(hidden->gameObject());
    // Gives the destruction a frame to take effect before the next lookup.
    h.Step();
    EXPECT_EQ(Camera::main(), on);
}

}  // namespace
