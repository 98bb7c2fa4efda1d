// Ray casts against boxes under their world placement, and trigger volumes' enter and exit.
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/Physics.h"
#include "tests/engine/Probes.h"
#include "tests/support/Harness.h"

using engine::BoxCollider;
using engine::Collider;
using engine::GameObject;
using engine::Physics;
using engine::Ray;
using engine::RaycastHit;

namespace {

// Places boxes in an engine of the test's own, then casts rays at them or steps frames and reads
// what trigger probes heard. The object's tag repeats its name, so a hit can be told by its tag.
// Size is the full edge length: the default box reaches 0.5 to each side of its centre. Ray casts
// are asked straight after a change and need no frame, while enter and exit are reported during
// h.Step and collected through the shared trace.
BoxCollider* Box(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1.0f),
                 engine::Transform* parent = nullptr) {
    GameObject* o = GameObject::Create(name, parent);
    o->tag = name;
    o->transform()->SetPosition(position);
    auto* box = o->AddComponent<BoxCollider>();
    box->size = size;
    return box;
}

// Starts at height 10 and looks down, so the distance of a hit is 10 minus the height of the
// surface: a unit box at height 4 has its top at 4.5 and gives 5.5.
const Ray kDown({0, 10, 0}, {0, -1, 0});

// ---------------------------------------------------------------- ray casts

TEST(Raycast, FindsTheNearestBoxAndReportsItsObjectTagAndDistance) {
    Harness h;
    Box("far", {0, 0, 0});
    Box("near", {0, 4, 0});
    // Higher than "near" but three units to the side. It would win if the sideways position were
    // ignored.
    Box("aside", {3, 8, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kDown, hit));
    EXPECT_EQ(hit.tag(), "near");
    EXPECT_EQ(hit.gameObject()->name, "near");
    EXPECT_FLOAT_EQ(hit.distance, 5.5f);
    EXPECT_FLOAT_EQ(hit.point.y, 4.5f);

    EXPECT_FALSE(Physics::Raycast(kDown, hit, 5.0f)) << "beyond the longest distance";
    EXPECT_FALSE(Physics::Raycast(Ray({0, 10, 0}, {0, 1, 0}), hit)) << "boxes behind the ray";
    // The ray begins at the centre of "far" and leaves through its side; a surface met from within
    // is no hit.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0}), hit)) << "starting inside a box";
}

// The boxes stand in a stack with the ground lowest, so any collider that should be ignored would
// be hit before it.
TEST(Raycast, SeesOnlySolidEnabledCollidersOnActiveObjects) {
    Harness h;
    BoxCollider* trigger = Box("trigger", {0, 6, 0});
    trigger->isTrigger = true;
    BoxCollider* disabled = Box("disabled", {0, 4, 0});
    disabled->SetEnabled(false);
    BoxCollider* inactive = Box("inactive", {0, 2, 0});
    inactive->gameObject()->SetActive(false);
    GameObject* hiddenParent = GameObject::Create("hidden");
    // The box below is active itself; its parent alone hides it.
    hiddenParent->SetActive(false);
    Box("under hidden", {0, 1, 0}, glm::vec3(1.0f), hiddenParent->transform());
    Box("ground", {0, 0, 0});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kDown, hit));
    EXPECT_EQ(hit.tag(), "ground");

    // Switched back on from the lower to the higher, so that each one becomes the nearest as it
    // returns. The trigger above them stays unseen throughout.
    inactive->gameObject()->SetActive(true);
    ASSERT_TRUE(Physics::Raycast(kDown, hit));
    EXPECT_EQ(hit.tag(), "inactive") << "seen again once active";
    disabled->SetEnabled(true);
    ASSERT_TRUE(Physics::Raycast(kDown, hit));
    EXPECT_EQ(hit.tag(), "disabled") << "seen again once enabled";
}

TEST(Raycast, BoxesFollowRotationScaleAndCentreOfTheirWorldPlacement) {
    struct Case {
        const char* what;
        std::function<void()> build;  // one box tagged "box"
        float x;                      // where the downward ray passes
        bool hits;
        float distance;
    };
    // Half the length is 2 and half the width 0.5. Unturned, a ray at x = 1.5 passes beside the
    // box; turned by 90 degrees it hits at 1.5 and misses at 2.5.
    auto longAlongZ = [](float turnDegrees) {
        BoxCollider* b = Box("box", {0, 0, 0}, {1, 1, 4});
        b->transform()->SetEulerAngles({0, turnDegrees, 0});
    };
    const Case cases[] = {
        {"long along z: misses beside it", [&] { longAlongZ(0); }, 1.5f, false, 0},
        {"turned a quarter: now long along x", [&] { longAlongZ(90); }, 1.5f, true, 9.5f},
        {"turned a quarter: still short along z", [&] { longAlongZ(90); }, 2.5f, false, 0},
        {"scaled by its parent", [] {
             GameObject* p = GameObject::Create("parent");
             // Scale 3 and 2 turn the half sizes into 1.5 across and 1 up, so x = 1.4 hits at 10 -
             // 1 = 9 and x = 1.6 misses.
             p->transform()->localScale = {3, 2, 1};
             Box("box", {0, 0, 0}, glm::vec3(1.0f), p->transform());
         }, 1.4f, true, 9.0f},
        {"scaled by its parent: beyond", [] {
             GameObject* p = GameObject::Create("parent");
             p->transform()->localScale = {3, 2, 1};
             Box("box", {0, 0, 0}, glm::vec3(1.0f), p->transform());
         }, 1.6f, false, 0},
        {"centre off the object", [] { Box("box", {0, 0, 0})->center = {2, 1, 0}; }, 2.0f, true, 8.5f},
        {"tilted about z: the top slopes", [] {
             // At 45 degrees the top face follows y = x + 0.5 * sqrt(2). At x = 1 that is about
             // 1.707, so the distance is about 8.293.
             BoxCollider* b = Box("box", {0, 0, 0}, {4, 1, 1});
             b->transform()->SetEulerAngles({0, 0, 45});
         }, 1.0f, true, 10.0f - (1.0f + 0.5f * std::sqrt(2.0f))},
        {"flattened to nothing", [] { Box("box", {0, 0, 0})->transform()->localScale = {1, 0, 1}; }, 0.0f, false, 0},
    };
    for (const Case& c : cases) {
        // A new engine for each case, made before the box is built, so no box of an earlier case
        // can be hit. A box scaled to zero height has no inverse placement and must count as a
        // miss.
        Harness h;
        c.build();
        RaycastHit hit;
        bool got = Physics::Raycast(Ray({c.x, 10, 0}, {0, -1, 0}), hit);
        EXPECT_EQ(got, c.hits) << c.what;
        // Distance and tag mean something only after a hit, and a wrong answer has already been
        // reported above.
        if (got && c.hits) {
            EXPECT_EQ(hit.tag(), "box") << c.what;
            EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.what;
        }
    }
}

// ---------------------------------------------------------------- trigger volumes

// Writes "enter <name>" / "exit <name>" of the other collider's object into the trace.
class TriggerProbe : public engine::Component {
public:
    // In the initialiser the inner name is the parameter and the outer one the member, so the text
    // is moved into the member.
    explicit TriggerProbe(std::string label) : label(std::move(label)) {}
    std::string label;
    void OnTriggerEnter(Collider* other) override { probes::Note(label + " enter " + other->gameObject()->name); }
    // Reads the other object's name, so that object must still exist when its exit is told, even
    // if the exit comes from its destruction.
    void OnTriggerExit(Collider* other) override { probes::Note(label + " exit " + other->gameObject()->name); }
};

class Triggers : public ::testing::Test {
protected:
    // The door reaches 1 to each side, so a unit box overlaps it while its centre is closer than
    // 1.5 along one axis. Two probes on one object show that every component is told, in the order
    // they were added.
    Triggers() {
        probes::Take();
        door = Box("door", {0, 0, 0}, {2, 2, 2});
        door->isTrigger = true;
        door->gameObject()->AddComponent<TriggerProbe>("a");
        door->gameObject()->AddComponent<TriggerProbe>("b");
    }
    Harness h;
    BoxCollider* door = nullptr;
};

TEST_F(Triggers, AnotherColliderComingInAndGoingOutIsHeardByEveryComponentOnce) {
    BoxCollider* walker = Box("walker", {5, 0, 0});
    h.Step(2);
    EXPECT_TRUE(probes::Take().empty());

    // The near side is at 1.4 - 0.5 = 0.9, inside the door's 1. Three frames of overlap must give
    // one enter per probe, not three; at 1.6 the side is at 1.1 and it has left.
    walker->transform()->SetPosition({1.4f, 0, 0});  // touching counts from 1.5 in
    h.Step(3);
    EXPECT_EQ(probes::Take(), (probes::Trace{"a enter walker", "b enter walker"}));

    walker->transform()->SetPosition({1.6f, 0, 0});
    h.Step(3);
    EXPECT_EQ(probes::Take(), (probes::Trace{"a exit walker", "b exit walker"}));
}

// The collider does not move in any of these cases. It stops counting as present, and that alone
// must give one exit to each probe, followed by a new enter where it can come back.
TEST_F(Triggers, AColliderThatStopsBeingSeenInsideGoesOut) {
    struct Way {
        const char* what;
        std::function<void(BoxCollider*)> leave;
        std::function<void(BoxCollider*)> comeBack;  // empty: cannot
    };
    const Way ways[] = {
        {"disabled", [](BoxCollider* c) { c->SetEnabled(false); }, [](BoxCollider* c) { c->SetEnabled(true); }},
        {"deactivated (pooled)", [](BoxCollider* c) { c->gameObject()->SetActive(false); },
         [](BoxCollider* c) { c->gameObject()->SetActive(true); }},
        {"its parent deactivated", [](BoxCollider* c) { c->transform()->parent()->gameObject()->SetActive(false); },
         [](BoxCollider* c) { c->transform()->parent()->gameObject()->SetActive(true); }},
        {"destroyed", [](BoxCollider* c) { engine::Destroy(c->gameObject()); }, {}},
        {"collider destroyed alone", [](BoxCollider* c) { engine::Destroy(c); }, {}},
    };
    for (const Way& w : ways) {
        // The parent exists for the case that switches it off, and it lets the clean-up remove the
        // prisoner along with it.
        GameObject* holder = GameObject::Create("holder");
        BoxCollider* prisoner = Box("prisoner", {0, 0, 0}, glm::vec3(1.0f), holder->transform());
        h.Step();
        ASSERT_EQ(probes::Take(), (probes::Trace{"a enter prisoner", "b enter prisoner"})) << w.what;

        w.leave(prisoner);
        h.Step(2);
        EXPECT_EQ(probes::Take(), (probes::Trace{"a exit prisoner", "b exit prisoner"})) << w.what;
        // An empty function tests false, which skips the return for what has been destroyed.
        if (w.comeBack) {
            w.comeBack(prisoner);
            h.Step();
            EXPECT_EQ(probes::Take(), (probes::Trace{"a enter prisoner", "b enter prisoner"})) << w.what << ": back";
        }
        engine::Destroy(holder);
        h.Step();
        // Where the prisoner came back it is inside again, so destroying the holder leaves exit
        // lines that the next case must not see.
        probes::Take();
    }
}

TEST_F(Triggers, ATriggerThatIsSwitchedOffHearsItsExitsAndLaterEntersAgain) {
    Box("prisoner", {0, 0, 0});
    h.Step();
    probes::Take();
    // This switches off the probes' own object, yet they are still told that the prisoner is out.
    door->gameObject()->SetActive(false);
    h.Step(2);
    EXPECT_EQ(probes::Take(), (probes::Trace{"a exit prisoner", "b exit prisoner"}));
    door->gameObject()->SetActive(true);
    h.Step();
    EXPECT_EQ(probes::Take(), (probes::Trace{"a enter prisoner", "b enter prisoner"}));

    // The prisoner is inside at this moment, but unlike switching off, destroying the trigger
    // brings no exit.
    engine::Destroy(door->gameObject());
    h.Step(2);
    EXPECT_TRUE(probes::Take().empty()) << "a destroyed trigger hears nothing more";
}

TEST_F(Triggers, TurnedBoxesOverlapByTheirShapeNotTheirBoundsAndOwnCollidersDoNotCount) {
    door->transform()->SetEulerAngles({0, 45, 0});  // a diamond reaching 1.414 along x and z
    // If it counted, the probes would hear the door enter itself.
    door->gameObject()->AddComponent<BoxCollider>();  // on the trigger's own object: not counted
    // The diamond holds points with |x| + |z| up to 1.414. The nearest corner of this box is at
    // 0.8 + 0.8 = 1.6, outside, though 0.8 is within the bounds on each axis. Moved to 0.6 it
    // reaches 0.4 + 0.4 = 0.8, inside.
    BoxCollider* corner = Box("corner", {1.0f, 0, 1.0f}, glm::vec3(0.4f));
    h.Step();
    EXPECT_TRUE(probes::Take().empty()) << "inside the bounds of the diamond, outside the diamond";
    corner->transform()->SetPosition({0.6f, 0, 0.6f});
    h.Step();
    EXPECT_EQ(probes::Take(), (probes::Trace{"a enter corner", "b enter corner"}));
}

TEST_F(Triggers, HandlersMayMoveSwitchOffAndDestroyCollidersWhileBeingTold) {
    // On enter, the door turns the walker away and destroys the second one: both go out next.
    struct Bouncer : engine::Component {
        void OnTriggerEnter(Collider* other) override {
            // Both branches change colliders while the enters are still being handed out, so the
            // engine's walk must bear a collider going off or being marked in the middle of it.
            if (other->gameObject()->name == "first") other->SetEnabled(false);
            else engine::Destroy(other->gameObject());
        }
    };
    // Added after the two probes, so both have noted the enter before this one acts. It has no
    // exit handler and leaves no lines.
    door->gameObject()->AddComponent<Bouncer>();
    Box("first", {0, 0, 0});
    Box("second", {0.5f, 0, 0});
    h.Step(3);
    // Each enter and each exit appears once per probe over three frames. The destroyed box is
    // expected to go out before the disabled one, although it came in second.
    EXPECT_EQ(probes::Take(), (probes::Trace{"a enter first", "b enter first", "a enter second", "b enter second",
                                             "a exit second", "b exit second", "a exit first", "b exit first"}));
}

}  // namespace
