// Game code that reshapes the world from inside the engine's own walks: destruction handlers
// that add, hang or move objects, routines that end their host or the scene, builders that
// build more. None of it may leave the engine holding a freed object.
#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "tests/engine/Probes.h"
#include "tests/support/Harness.h"

using namespace probes;
using engine::GameObject;
using engine::Ref;
using engine::Routine;

namespace {

class Robustness : public ::testing::Test {
protected:
    Robustness() { Take(); }
    Harness h;
};

// Every parent link in the world points at a live object that lists the child.
void ExpectSoundTree() {
    for (const auto& o : engine::Engine::Current().objects()) {
        engine::Transform* p = o->transform()->parent();
        if (!p) continue;
        bool listed = false;
        for (engine::Transform* c : p->children()) listed |= c == o->transform();
        EXPECT_TRUE(listed) << o->name << " is not among its parent's children";
        bool parentLive = false;
        for (const auto& q : engine::Engine::Current().objects()) parentLive |= q.get() == p->gameObject();
        EXPECT_TRUE(parentLive) << o->name << " hangs under a freed object";
    }
}

TEST_F(Robustness, ADestructionStepThatAddsAComponentToItsObject) {
    Recorder* r = Make("dying");
    h.Step(1);
    r->onDestroy = [](Recorder& self) {
        self.onDestroy = nullptr;
        self.gameObject()->AddComponent<Recorder>("late");
        self.gameObject()->AddComponent<Idle>();
    };
    engine::Destroy(r->gameObject());
    Take();
    h.Step(1);
    // The late component woke on a live object, so it also gets its destruction step.
    EXPECT_EQ(Only(Take(), "late"), (Trace{"late.Awake", "late.OnEnable", "late.OnDisable", "late.OnDestroy"}));
    EXPECT_EQ(GameObject::Find("dying"), nullptr);
}

TEST_F(Robustness, ADestructionStepThatHangsANewObjectUnderTheDyingTree) {
    Recorder* root = Make("root");
    Recorder* child = Make("child", root->transform());
    h.Step(1);
    Ref<GameObject> spawned;
    child->onDestroy = [&](Recorder& self) {
        self.onDestroy = nullptr;
        spawned = Make("spawned", self.transform()->parent())->gameObject();
    };
    engine::Destroy(root->gameObject());
    Take();
    h.Step(1);
    EXPECT_FALSE(spawned) << "children go with their parent, also ones made while it goes";
    EXPECT_EQ(Only(Take(), "spawned"),
              (Trace{"spawned.Awake", "spawned.OnEnable", "spawned.OnDisable", "spawned.OnDestroy"}));
    ExpectSoundTree();
    h.Step(2);
}

TEST_F(Robustness, ADestructionStepThatMovesObjectsInAndOutOfTheDyingTree) {
    Recorder* keeper = Make("keeper");
    Recorder* root = Make("root");
    Recorder* child = Make("child", root->transform());
    Recorder* stray = Make("stray");
    h.Step(1);
    Ref<Recorder> childRef(child), strayRef(stray);
    root->onDestroy = [&](Recorder& self) {
        self.onDestroy = nullptr;
        child->transform()->SetParent(keeper->transform());  // already told it goes
        stray->transform()->SetParent(self.transform());     // hung under a dying object
    };
    engine::Destroy(root->gameObject());
    Take();
    h.Step(1);
    const Trace frame = Take();
    EXPECT_FALSE(childRef);
    EXPECT_EQ(keeper->transform()->childCount(), 0);
    EXPECT_FALSE(strayRef);
    EXPECT_EQ(Only(frame, "stray.OnDestroy").size(), 1u);
    ExpectSoundTree();
    // A layout or activation walk over the keeper must not meet a freed child.
    keeper->gameObject()->SetActive(false);
    keeper->gameObject()->SetActive(true);
    h.Step(2);
}

TEST_F(Robustness, DestroyAskedForDuringADestructionStepHappensInTheSameFrame) {
    Recorder* a = Make("a");
    Recorder* b = Make("b");
    Recorder* c = Make("c");
    h.Step(1);
    a->onDestroy = [&](Recorder&) {
        engine::Destroy(b->gameObject());
        engine::Destroy(a->gameObject());  // itself again: nothing more
    };
    b->onDestroy = [&](Recorder&) { engine::Destroy(c); };
    Ref<Recorder> ra(a), rb(b), rc(c);
    engine::Destroy(a->gameObject());
    Take();
    h.Step(1);
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rb);
    EXPECT_FALSE(rc);
    const Trace frame = Take();
    EXPECT_EQ(Only(frame, "a.OnDestroy").size(), 1u);
    EXPECT_EQ(Only(frame, "c.OnDestroy").size(), 1u);
}

TEST_F(Robustness, AComponentAskedForByAHandlerWhileItsObjectGoesInTheSamePassEndsOnce) {
    Recorder* a = Make("a");
    Recorder* b = Make("b");
    h.Step(1);
    a->onDestroy = [&](Recorder&) { engine::Destroy(b); };
    engine::Destroy(a->gameObject());
    engine::Destroy(b->gameObject());
    Take();
    h.Step(1);
    const Trace frame = Take();
    EXPECT_EQ(Only(frame, "b.OnDisable").size(), 1u);
    EXPECT_EQ(Only(frame, "b.OnDestroy").size(), 1u);
}

// A routine that destroys its own host, then the scene, and keeps running until it next waits.
Routine EndHostThenScene(Recorder* host, int* after, bool* released) {
    ReleaseFlag flag{released};
    co_yield engine::NextFrame();
    engine::Destroy(host->gameObject());
    engine::SceneManager::LoadScene("Other");
    *after = 1;  // the host is still there until the frame ends
    (void)host->label;
    co_yield engine::NextFrame();
    *after = 2;
}

TEST_F(Robustness, ARoutineThatDestroysItsHostAndSwitchesTheScene) {
    engine::SceneManager::RegisterScene("Other", [] { Make("other"); });
    Recorder* host = Make("host");
    int after = 0;
    bool released = false;
    host->StartCoroutine(EndHostThenScene(host, &after, &released));
    h.Step(1);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(released) << "the routine went with its host at the end of the frame";
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Other");
    h.Step(3);
    EXPECT_EQ(after, 1);
}

// Ends a routine's frame by starting one on another component, as a "when done, fade out" guard
// would.
struct StartsOnRelease {
    Recorder* other;
    int* count;
    bool* released;
    ~StartsOnRelease() { other->StartCoroutine(CountFrames(count, released)); }
};
Routine HoldsAGuard(Recorder* other, int* count, bool* released) {
    StartsOnRelease guard{other, count, released};
    for (;;) co_yield nullptr;
}

TEST_F(Robustness, StoppingRoutinesWhoseFramesStartRoutinesOnTheirWayOut) {
    Recorder* host = Make("host");
    Recorder* other = Make("other");
    int counts[2] = {0, 0};
    bool released[2] = {false, false};
    host->StartCoroutine(HoldsAGuard(other, &counts[0], &released[0]));
    host->StartCoroutine(HoldsAGuard(other, &counts[1], &released[1]));
    host->StopAllCoroutines();
    h.Step(2);
    EXPECT_EQ(counts[0], 3);
    EXPECT_EQ(counts[1], 3);
    // Again through the host's destruction.
    host->StartCoroutine(HoldsAGuard(other, &counts[0], &released[0]));
    host->StartCoroutine(HoldsAGuard(other, &counts[1], &released[1]));
    engine::Destroy(host->gameObject());
    h.Step(1);
    other->StopAllCoroutines();
    EXPECT_TRUE(released[0]);
    EXPECT_TRUE(released[1]);
}

struct StopsItsHostOnRelease {
    Recorder* host;
    ~StopsItsHostOnRelease() { host->StopAllCoroutines(); }
};
Routine StopsOnTheWayOut(Recorder* host) {
    StopsItsHostOnRelease guard{host};
    for (;;) co_yield nullptr;
}

TEST_F(Robustness, ARoutineFrameThatStopsItsHostsRoutinesOnTheWayOutEndsOnce) {
    Recorder* host = Make("host");
    int count = 0;
    bool released = false;
    host->StartCoroutine(StopsOnTheWayOut(host));
    auto other = host->StartCoroutine(CountFrames(&count, &released));
    host->StopAllCoroutines();
    EXPECT_TRUE(released);
    EXPECT_FALSE(other.IsRunning());
    host->StartCoroutine(StopsOnTheWayOut(host));
    engine::Destroy(host->gameObject());
    h.Step(2);
}

TEST_F(Robustness, NestedTemplatesBuiltFromInsideABuilderAndFromAnAwake) {
    engine::Resources::RegisterTemplate("leaf", [] { return Make("leaf")->gameObject(); });
    engine::Resources::RegisterTemplate("branch", [] {
        Recorder* b = Make("branch");
        engine::Resources::Instantiate("leaf", b->transform());
        b->onAwake = [](Recorder& self) {
            self.onAwake = nullptr;
            engine::Resources::Instantiate("leaf", self.transform());
        };
        return b->gameObject();
    });
    GameObject* b = engine::Resources::Instantiate("branch");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->transform()->childCount(), 2);
    const Trace t = Take();
    // The inner copy built in the builder wakes with the outer tree, after its root.
    EXPECT_EQ(t, (Trace{"branch.Awake", "leaf.Awake", "leaf.OnEnable", "branch.OnEnable", "leaf.Awake",
                        "leaf.OnEnable"}));
    engine::Destroy(b);
    h.Step(1);
    EXPECT_EQ(GameObject::Find("leaf"), nullptr);
}

}  // namespace

namespace {
// Leaves a successor behind when it goes, and a routine that never ends.
struct Heir : engine::Component {
    static inline int destroyed = 0;
    static inline int made = 0;
    bool leaveHeir = true;
    static Routine Forever() {
        for (;;) co_yield engine::NextFrame();
    }
    void Start() override { StartCoroutine(Forever()); }
    void OnDestroy() override {
        ++destroyed;
        if (!leaveHeir) return;
        ++made;
        auto* next = GameObject::Create("heir")->AddComponent<Heir>();
        next->leaveHeir = false;
        next->StartCoroutine(Forever());
    }
};
}  // namespace

TEST(Shutdown, ObjectsMadeWhileTheEngineShutsDownGoTooWithTheirRoutines) {
    Heir::destroyed = Heir::made = 0;
    {
        Harness h;
        GameObject::Create("first")->AddComponent<Heir>();
        h.Step(2);
    }
    EXPECT_EQ(Heir::made, 1);
    EXPECT_EQ(Heir::destroyed, 2);  // the heir made during shutdown got its destruction step too
}
