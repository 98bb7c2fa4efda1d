// The test driver's scene tap: the object's screen point through a tilted main camera, a real
// touch down and up, and the game's own ray cast finding the object.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/physics/Physics.h"
#include "tests/support/Harness.h"
#include "tests/support/SceneDriver.h"

using engine::GameObject;

namespace {

// What a game's tap handler does: on a touch that ends, cast from the main camera through it.
class TapReader : public engine::Component {
public:
    std::vector<std::string> tapped;
    int downs = 0;
    void Update() override {
        if (engine::Input::touchCount() != 1) return;
        engine::Touch t = engine::Input::GetTouch(0);
        if (t.phase == engine::TouchPhase::Began) ++downs;
        if (t.phase != engine::TouchPhase::Ended) return;
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(engine::Camera::main()->ScreenPointToRay(t.position), hit))
            tapped.push_back(hit.tag());
    }
};

class SceneTap : public ::testing::Test {
protected:
    SceneTap() {
        // A camera above and behind the yard, looking down at it at an angle.
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->localPosition = {0, 20, -20};
        cam->transform()->SetEulerAngles({45, 0, 0});
        cam->AddComponent<engine::Camera>()->orthographicSize = 15.0f;
        reader = cam->AddComponent<TapReader>();
        gate = Building("Gate", "GateTag", {-4, 0, 0});
        cell = Building("Cell", "CellTag", {5, 0, 6});
        cell->GetComponent<engine::BoxCollider>()->center = {0, 1, 0};
        h.Step();
    }
    GameObject* Building(const std::string& name, const std::string& tag, glm::vec3 at) {
        GameObject* o = GameObject::Create(name);
        o->tag = tag;
        o->transform()->localPosition = at;
        o->AddComponent<engine::BoxCollider>()->size = {2, 2, 2};
        return o;
    }
    Harness h;
    SceneDriver scene{h};
    TapReader* reader = nullptr;
    GameObject* gate = nullptr;
    GameObject* cell = nullptr;
};

TEST_F(SceneTap, TapsReachTheTaggedBoxThroughTheRealTouchAndTheGamesRayCast) {
    EXPECT_TRUE(scene.Tap(gate));
    EXPECT_TRUE(scene.Tap("Cell"));
    EXPECT_EQ(reader->tapped, (std::vector<std::string>{"GateTag", "CellTag"}));
    EXPECT_EQ(reader->downs, 2);
}

TEST_F(SceneTap, AnObjectHiddenBehindAnotherIsNotReachedAndTheTapLandsOnTheFrontOne) {
    // A wall between the camera and the gate, on the line of sight.
    GameObject* wall = Building("Wall", "WallTag", {0, 0, 0});
    wall->transform()->SetPosition(gate->transform()->position() + glm::vec3(0, 3, -3));
    EXPECT_FALSE(scene.Tap(gate));
    EXPECT_FALSE(scene.Tap("Nowhere"));
    EXPECT_EQ(reader->tapped, (std::vector<std::string>{"WallTag"}));
}

}  // namespace
