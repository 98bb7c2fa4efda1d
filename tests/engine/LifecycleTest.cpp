// The lifecycle of objects and the order of one frame.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "tests/engine/Probes.h"
#include "tests/support/Harness.h"

using namespace probes;
using engine::GameObject;
using engine::Ref;

namespace {

// Builds small object trees in a simulated engine, steps it frame by frame and compares the lines
// its probe components leave with the exact order expected. Make adds a Recorder that notes its
// steps as "label.Step", Note adds a line of the test's own, and h.Step(n) runs n frames. Take
// hands over the trace and empties it, so each expectation covers what happened since the previous
// Take. Calls made between frames and calls made inside a frame's callbacks are tested apart,
// because the point at which an object is made, shown or destroyed decides which frame its next
// step falls in.
class Lifecycle : public ::testing::Test {
protected:
    // The trace lives outside the fixture, so lines left by an earlier test would show up in this
    // one. Members are built before this body runs, so h already exists and whatever its
    // construction noted is dropped too.
    Lifecycle() { Take(); }
    // Destroys every object and forgets the trace.
    void Clear() {
        // Roots are enough, since children go with their parent. Destroy merely marks an object
        // until the frame ends, so the list keeps its shape during this loop and the step after it
        // does the removal.
        for (const auto& o : h.engine().objects())
            if (o && !o->transform()->parent()) engine::Destroy(o.get());
        h.Step(1);
        Take();
    }
    Harness h;
};

// Two managers with a panel between them: parent, then its child.
void BuildManagersAndPanel() {
    Make("m1");
    Recorder* panel = Make("panel");
    Make("child", panel->transform());
    Make("m2");
    // Marks the end of the builder. It comes first in the expected trace although four objects
    // were made before it, which shows that Awake waits until the builder has returned.
    Note("built");
}

// Runs one builder through both routes, a scene and a template, and expects the same trace. Awake
// and OnEnable come as a pair per object, in the order of the Make calls, while Start waits for
// the next frame and there precedes every Update.
TEST_F(Lifecycle, CreationStepsAllRunBeforeAnyStartInBuilderOrder) {
    struct Case {
        const char* name;
        std::function<void()> load;
    };
    const Case cases[] = {
        {"scene builder",
         [this] {
             engine::SceneManager::RegisterScene("S", BuildManagersAndPanel);
             h.LoadScene("S");
         }},
        {"template",
         [] {
             engine::Resources::RegisterTemplate("T", [] {
                 BuildManagersAndPanel();
                 return GameObject::Find("m1");
             });
             // A failed ASSERT leaves just this lambda, so the loop would go on to the
             // expectations below.
             ASSERT_NE(engine::Resources::Instantiate("T"), nullptr);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Objects of the previous case would go on updating and add their lines to this case's
        // trace.
        Clear();
        c.load();
        EXPECT_EQ(Take(), (Trace{"built", "m1.Awake", "m1.OnEnable", "panel.Awake", "panel.OnEnable", "child.Awake",
                                 "child.OnEnable", "m2.Awake", "m2.OnEnable"}));
        h.Step(1);
        EXPECT_EQ(Only(Take(), "m"), (Trace{"m1.Start", "m2.Start", "m1.Update", "m2.Update", "m1.LateUpdate",
                                             "m2.LateUpdate"}));
        h.Step(1);
        EXPECT_EQ(Only(Take(), "panel"), (Trace{"panel.Update", "panel.LateUpdate"})) << "one start only";
    }
}

// The start step of a frame comes before its updates. An object made during an update has
// therefore missed it: it awakes at once but starts and updates one frame later.
TEST_F(Lifecycle, InstantiatedInAFrameStartsInTheNextBeforeItsFirstUpdate) {
    engine::Resources::RegisterTemplate("T", [] { return Make("made")->gameObject(); });
    Recorder* spawner = Make("spawner");
    spawner->onUpdate = [](Recorder& r) {
        engine::Resources::Instantiate("T");
        // Without this the spawner would make another object in the second frame, and its Awake
        // would spoil the last expectation.
        r.onUpdate = nullptr;
    };
    h.Step(1);
    EXPECT_EQ(Only(Take(), "made"), (Trace{"made.Awake", "made.OnEnable"}));
    h.Step(1);
    EXPECT_EQ(Only(Take(), "made"), (Trace{"made.Start", "made.Update", "made.LateUpdate"}));
}

TEST_F(Lifecycle, AnObjectInactiveInItsTemplateAwakesAtItsFirstActivation) {
    // The object is hidden itself, or sits under a hidden parent; it is shown between frames or
    // while another template is being built.
    struct Case {
        const char* name;
        bool hideParent;
        bool showInsideABuild;
    };
    const Case cases[] = {
        {"hidden itself", false, false},
        {"under a hidden parent", true, false},
        {"shown by another template's builder", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The name is registered anew in each round, and the round depends on the new builder
        // taking the place of the last one, since the builder reads c to choose what to hide.
        engine::Resources::RegisterTemplate("Panel", [&c] {
            Recorder* root = Make("root");
            Recorder* inner = Make("inner", root->transform());
            (c.hideParent ? root : inner)->gameObject()->SetActive(false);
            return root->gameObject();
        });
        Take();
        GameObject* panel = engine::Resources::Instantiate("Panel");
        // This is the object to switch on, not always the one being traced. With a hidden parent,
        // inner is active itself and waits for the root alone.
        GameObject* hidden = c.hideParent ? panel : panel->transform()->GetChild(0)->gameObject();
        h.Step(3);
        EXPECT_TRUE(Only(Take(), "inner").empty()) << "no step before it is first active";

        if (c.showInsideABuild) {
            // Here the activation happens while a builder is running. The steps it releases must
            // still have run by the time Instantiate returns, as the trace is read without a frame
            // between.
            engine::Resources::RegisterTemplate("Shower", [hidden] {
                hidden->SetActive(true);
                return GameObject::Create("shower");
            });
            engine::Resources::Instantiate("Shower");
        } else {
            hidden->SetActive(true);
        }
        EXPECT_EQ(Only(Take(), "inner"), (Trace{"inner.Awake", "inner.OnEnable"}));
        h.Step(1);
        EXPECT_EQ(Only(Take(), "inner"), (Trace{"inner.Start", "inner.Update", "inner.LateUpdate"}));
        engine::Destroy(panel);
        h.Step(1);
    }
}

// Both objects are made outside a builder, so they awake inside Make, before they are switched
// off. What is held back is Start, which stays due through idle frames and runs in the first frame
// in which the component is active and enabled.
TEST_F(Lifecycle, StartRunsOnceAndOnlyWhileActiveAndEnabled) {
    Recorder* hidden = Make("hidden");
    hidden->gameObject()->SetActive(false);
    Recorder* off = Make("off");
    off->SetEnabled(false);
    Take();
    h.Step(3);
    EXPECT_EQ(Take(), Trace{});

    hidden->gameObject()->SetActive(true);
    off->SetEnabled(true);
    h.Step(1);
    // The two OnEnable lines come from the calls above, before the frame. Both Starts then run
    // before either Update.
    EXPECT_EQ(Take(), (Trace{"hidden.OnEnable", "off.OnEnable", "hidden.Start", "off.Start", "hidden.Update",
                             "off.Update", "hidden.LateUpdate", "off.LateUpdate"}));

    // Hiding and showing again must not make a second Start due.
    hidden->gameObject()->SetActive(false);
    hidden->gameObject()->SetActive(true);
    h.Step(2);
    EXPECT_TRUE(Only(Take(), "hidden.Start").empty());
}

// The start step keeps going until nothing is waiting, so b, made while a starts, still starts
// before the first Update of this frame. Its Awake and OnEnable run inside Make, which puts them
// ahead of the note.
TEST_F(Lifecycle, ObjectsMadeDuringAStartStepStartAfterItInTheSameFrame) {
    Recorder* a = Make("a");
    a->onStart = [](Recorder&) {
        Make("b");
        Note("a.made b");
    };
    Take();
    h.Step(1);
    EXPECT_EQ(Take(), (Trace{"a.Start", "b.Awake", "b.OnEnable", "a.made b", "b.Start", "a.Update", "b.Update",
                             "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(Lifecycle, PerFrameStepsRunInCreationOrderAndOnlyForClassesThatHaveThem) {
    engine::Engine& e = h.engine();
    // Taken as a base because the engine may have updaters of its own before the test adds any.
    const size_t updaters = e.updaterCount(), lateUpdaters = e.lateUpdaterCount();
    Recorder* first = Make("1");
    Make("2");
    first->gameObject()->AddComponent<Recorder>("3");  // made last, on the first object
    first->gameObject()->AddComponent<Idle>();
    first->gameObject()->AddComponent<LateOnly>();
    // The three Recorders have both steps, LateOnly adds one late step and Idle adds neither: 3
    // updaters and 3 + 1 = 4 late updaters.
    EXPECT_EQ(e.updaterCount(), updaters + 3);
    EXPECT_EQ(e.lateUpdaterCount(), lateUpdaters + 4);
    h.Step(1);
    Take();
    h.Step(1);
    // The third Recorder sits on the first object but runs last, so the order follows the making
    // of the components and not that of their objects.
    EXPECT_EQ(Take(), (Trace{"1.Update", "2.Update", "3.Update", "1.LateUpdate", "2.LateUpdate", "3.LateUpdate"}));
}

TEST_F(Lifecycle, OneFrameRunsItsPhasesInOrder) {
    engine::Engine& e = h.engine();
    e.AddPhaseHook(engine::FramePhase::Input, [] { Note("input"); });
    e.AddPhaseHook(engine::FramePhase::Tweens, [] { Note("tweens"); });
    e.AddPhaseHook(engine::FramePhase::AfterLateUpdate, [] { Note("after late"); });
    e.AddPhaseHook(engine::FramePhase::EndOfFrame, [] { Note("end of frame"); });
    engine::SceneManager::RegisterScene("Next", [] { Make("next"); });
    Recorder* a = Make("a");
    // Lets a use up its Start, so that b's is the only one in the frame under test.
    h.Step(1);

    // The lambda must stay without captures. Its closure dies at the end of this statement while
    // the coroutine lives on, so a captured variable would be read after its end.
    a->StartCoroutine([]() -> engine::Routine {
        co_yield engine::NextFrame();
        Note("routine");
    }());
    // A delay of zero still waits for the invoke step of a frame and does not run inside this
    // call.
    a->Invoke("call", 0.0f, [] { Note("invoke"); });
    Make("b");  // starts in the coming frame
    e.PostHostMessage([] { Note("host"); });
    // Both requests are made in the middle of the frame and must wait. The coroutine, the invoke
    // and the late update of a still run, then a is destroyed, then the scene change removes b and
    // builds "next", all before the end-of-frame hook.
    a->onUpdate = [](Recorder& r) {
        engine::Destroy(r.gameObject());
        engine::SceneManager::LoadScene("Next");
        r.onUpdate = nullptr;
    };
    Take();
    h.Step(1);
    EXPECT_EQ(Take(), (Trace{"host", "input", "b.Start", "a.Update", "b.Update", "routine", "invoke", "tweens", "a.LateUpdate",
                             "b.LateUpdate", "after late", "a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy",
                             "next.Awake", "next.OnEnable", "end of frame"}));
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Next");
    h.Step(1);
    // The hooks belong to the engine and outlive the scene change, while the host message, the
    // coroutine and the invoke were used up or went with a.
    EXPECT_EQ(Take(), (Trace{"input", "next.Start", "next.Update", "tweens", "next.LateUpdate", "after late",
                             "end of frame"}));
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
    Recorder* target = Make("target");
    Recorder* child = Make("child", target->transform());
    Ref<Recorder> ref(target), childRef(child);
    Ref<GameObject> objectRef(target->gameObject());
    Recorder* killer = Make("killer");
    h.Step(1);
    // Counted once all three objects exist. Target and child go and killer stays, hence live - 2
    // below.
    const size_t live = h.engine().liveObjectCount();

    // killer was made last, so target and child have already had their Update when this runs.
    // Their LateUpdate still follows, because destruction waits for the end of the frame.
    killer->onUpdate = [&](Recorder& self) {
        engine::Destroy(target->gameObject());
        // Still usable by the caller until the frame ends.
        EXPECT_TRUE(ref);
        EXPECT_EQ(ref->label, "target");
        // The mark is set at once although the handle above still counts as valid, so the two
        // answer different questions during the rest of the frame.
        EXPECT_TRUE(target->gameObject()->destroyed());
        Note("used after destroy");
        // The lambda holds plain pointers to target, which must not be followed in a later frame.
        self.onUpdate = nullptr;
    };
    Take();
    h.Step(1);
    const Trace frame = Take();
    EXPECT_EQ(Only(frame, "target"), (Trace{"target.Update", "target.LateUpdate", "target.OnDisable",
                                            "target.OnDestroy"}));
    EXPECT_EQ(Only(frame, "child"), (Trace{"child.Update", "child.LateUpdate", "child.OnDisable", "child.OnDestroy"}))
        << "children go with their parent";
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(objectRef);
    EXPECT_EQ(ref.get(), nullptr);
    // Reading through a dead handle throws, where the raw pointer would give undefined behaviour.
    EXPECT_THROW((void)ref->label, engine::MissingReferenceError);
    EXPECT_THROW((void)objectRef->name, engine::MissingReferenceError);
    EXPECT_EQ(h.engine().liveObjectCount(), live - 2);
    EXPECT_EQ(GameObject::Find("child"), nullptr);

    h.Step(3);
    EXPECT_TRUE(Only(Take(), "target").empty());
}

TEST_F(Lifecycle, DestroyingOneComponentKeepsItsObject) {
    Recorder* keep = Make("keep");
    Recorder* gone = keep->gameObject()->AddComponent<Recorder>("gone");
    Ref<Recorder> goneRef(gone);
    h.Step(1);
    engine::Destroy(gone);
    h.Step(1);
    EXPECT_FALSE(goneRef);
    EXPECT_EQ(keep->gameObject()->GetComponent<Recorder>(), keep);
    EXPECT_EQ(keep->gameObject()->GetComponents<Recorder>().size(), 1u);
    // The frame in which gone was destroyed may have left lines of its own, so the trace is
    // emptied before the clean frame is checked.
    Take();
    h.Step(1);
    EXPECT_EQ(Take(), (Trace{"keep.Update", "keep.LateUpdate"}));
}

TEST_F(Lifecycle, DestructionStepRunsOnlyIfTheCreationStepRan) {
    struct Case {
        const char* name;
        bool everActive;
        Trace expected;
    };
    const Case cases[] = {
        {"never active", false, {}},
        {"active once, then hidden", true, {"x.OnDestroy"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Resources::RegisterTemplate("X", [] {
            Recorder* x = Make("x");
            // Hidden inside the builder, so Awake has not run yet. After a plain Make outside a
            // builder it would be too late to prevent it.
            x->gameObject()->SetActive(false);
            return x->gameObject();
        });
        GameObject* x = engine::Resources::Instantiate("X");
        if (c.everActive) {
            x->SetActive(true);
            h.Step(1);
            // OnDisable is noted here and dropped by the Take below, which leaves OnDestroy as the
            // one line expected in the second case.
            x->SetActive(false);
        }
        Take();
        engine::Destroy(x);
        h.Step(1);
        EXPECT_EQ(Take(), c.expected);
    }
}

TEST_F(Lifecycle, ScenesReplaceEverythingButWhatIsKept) {
    engine::SceneManager::RegisterScene("A", [] {
        Recorder* kept = Make("kept");
        Make("under kept", kept->transform());
        // Only the parent is marked; its child is expected to survive along with it.
        engine::DontDestroyOnLoad(kept->gameObject());
        Make("gone");
    });
    engine::SceneManager::RegisterScene("B", [] { Make("b"); });
    h.LoadScene("A");
    Ref<GameObject> kept(GameObject::Find("kept")), underKept(GameObject::Find("under kept")),
        gone(GameObject::Find("gone"));
    int keptTicks = 0, goneTicks = 0;
    bool keptReleased = false, goneReleased = false;
    kept->GetComponent<Recorder>()->StartCoroutine(CountFrames(&keptTicks, &keptReleased));
    gone->GetComponent<Recorder>()->StartCoroutine(CountFrames(&goneTicks, &goneReleased));
    h.Step(2);

    gone->GetComponent<Recorder>()->onUpdate = [](Recorder&) { engine::SceneManager::LoadScene("B"); };
    Take();
    h.Step(1);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "B");
    // Only matches the start of a line: "under kept.Update" contains "kept." too, yet it is not
    // expected here.
    EXPECT_EQ(Only(Take(), "kept."), (Trace{"kept.Update", "kept.LateUpdate"}));
    EXPECT_TRUE(kept);
    EXPECT_TRUE(underKept);
    EXPECT_FALSE(gone);
    EXPECT_TRUE(goneReleased);
    EXPECT_NE(GameObject::Find("b"), nullptr);

    h.Step(5);
    // A counter goes up once when started and once a frame. Kept has 1 + 2 + 1 + 5 = 9, and gone
    // has 1 + 2 + 1 = 4, since coroutines still run in the frame that ends with the scene change.
    EXPECT_EQ(keptTicks, 9);
    EXPECT_FALSE(keptReleased);
    EXPECT_EQ(goneTicks, 4);
    // The routine holds pointers to locals of this test, while the engine belongs to the fixture
    // and outlives them. Stopping it here releases it before they go.
    kept->GetComponent<Recorder>()->StopAllCoroutines();
    EXPECT_TRUE(keptReleased);
}

TEST_F(Lifecycle, ASceneAskedForWhileAnotherIsBeingCreatedSwitchesAtTheEndOfTheFrame) {
    engine::SceneManager::RegisterScene("Boot", [] {
        Recorder* boot = Make("boot");
        // Setting this after Make works because Awake waits for the builder to return. Outside a
        // builder, Awake would already have run.
        boot->onAwake = [](Recorder&) {
            engine::SceneManager::LoadScene("Next");
            Note("boot asked");
        };
        Make("boot2");
    });
    engine::SceneManager::RegisterScene("Next", [] { Make("next"); });
    h.LoadScene("Boot");
    // The request does not cut the running creation short: boot still gets its OnEnable and boot2
    // both of its steps.
    EXPECT_EQ(Take(), (Trace{"boot.Awake", "boot asked", "boot.OnEnable", "boot2.Awake", "boot2.OnEnable"}));
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Boot");
    h.Step(1);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Next");
    EXPECT_EQ(GameObject::Find("boot"), nullptr);
    EXPECT_EQ(Only(Take(), "next"), (Trace{"next.Awake", "next.OnEnable"}));
}

TEST_F(Lifecycle, LoadingAnUnknownSceneIsAnErrorAndChangesNothing) {
    engine::SceneManager::RegisterScene("A", [] { Make("a"); });
    h.LoadScene("A");
    engine::SceneManager::LoadScene("Nowhere");
    h.Step(1);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "A");
    EXPECT_NE(GameObject::Find("a"), nullptr);
    EXPECT_EQ(h.LogCount("Nowhere", true), 1u);
}

// Each event reaches both components in creation order before the next event begins. No frame is
// needed, as the calls themselves deliver it.
TEST_F(Lifecycle, FocusPauseAndQuitReachEveryLiveComponent) {
    Make("a");
    Make("b");
    h.Step(1);
    Take();
    h.Focus(false);
    h.Focus(true);
    h.engine().SetPause(true);
    h.engine().SetPause(false);
    h.engine().Quit();
    EXPECT_EQ(Take(), (Trace{"a.Focus(false)", "b.Focus(false)", "a.Focus(true)", "b.Focus(true)", "a.Pause(true)",
                             "b.Pause(true)", "a.Pause(false)", "b.Pause(false)", "a.Quit", "b.Quit"}));
    EXPECT_TRUE(h.engine().hasFocus());
}

TEST_F(Lifecycle, AnExceptionInGameCodeIsLoggedAndTheOthersStillRun) {
    // The thrower comes first; the bystander after it must still get the same step.
    const char* steps[] = {"Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable", "OnDestroy",
                           "Focus(false)"};
    for (const char* step : steps) {
        SCOPED_TRACE(step);
        engine::Debug::ClearCaptured();
        Take();
        GameObject* thrower = GameObject::Create("thrower");
        // The second argument names the step in which this Recorder throws, with the text "boom in
        // t." and the step's name.
        thrower->AddComponent<Recorder>("t", step);
        Recorder* bystander = Make("by");
        // From here to the last frame the round passes through every step in the list, so one
        // sequence serves whichever step throws.
        h.Step(2);
        h.Focus(false);
        h.Focus(true);
        engine::Destroy(thrower);
        engine::Destroy(bystander->gameObject());
        h.Step(1);
        const Trace trace = Take();
        const std::string mine = std::string("by.") + step;
        EXPECT_GE(std::count(trace.begin(), trace.end(), mine), 1);
        EXPECT_GE(h.LogCount(std::string("boom in t.") + step, true), 1u) << h.LogText();
        if (std::string(step) == "Update") {
            // Two frames before Destroy and one after it, because a destroyed object still updates
            // in its last frame: 2 + 1 = 3.
            EXPECT_EQ(std::count(trace.begin(), trace.end(), "by.Update"), 3);
            EXPECT_EQ(std::count(trace.begin(), trace.end(), "t.Update"), 3) << "the thrower keeps its steps";
        }
    }
}

TEST_F(Lifecycle, TouchingADestroyedObjectThroughItsHandleIsLoggedNotUndefined) {
    Recorder* doomed = Make("doomed");
    Ref<Recorder> ref(doomed);
    Recorder* user = Make("user");
    // The handle is captured by value and asked anew in each frame. Once doomed is gone, reading
    // label throws before Note is reached.
    user->onUpdate = [ref](Recorder&) { Note("saw " + ref->label); };
    h.Step(1);
    engine::Destroy(doomed->gameObject());
    h.Step(1);
    Take();
    engine::Debug::ClearCaptured();
    h.Step(2);
    EXPECT_EQ(Only(Take(), "user"), (Trace{"user.Update", "user.LateUpdate", "user.Update", "user.LateUpdate"}));
    // One error for each of the two frames: the throwing callback is neither removed nor silenced
    // after the first.
    EXPECT_EQ(h.LogCount("destroyed", true), 2u);
}

TEST_F(Lifecycle, HostMessagesAreGuardedOneByOne) {
    // If one guard surrounded the whole queue, this throw would swallow the message after it.
    h.engine().PostHostMessage([] { throw std::runtime_error("host broke"); });
    h.engine().PostHostMessage([] { Note("second message"); });
    h.Step(1);
    EXPECT_EQ(Take(), Trace{"second message"});
    EXPECT_EQ(h.LogCount("host broke", true), 1u);
}

}  // namespace

TEST(FrameHooks, AHookMayAddHooksToItsOwnPhase) {
    Harness h;
    int added = 0, ran = 0;
    h.engine().AddPhaseHook(engine::FramePhase::Input, [&] {
        // Enough new hooks to move the list while this one runs.
        if (added < 64) {
            // The guard counts hooks over all frames, and one frame adds 16. Growing the list may
            // move its storage, so the walk must not hold on to a reference into it while a hook
            // runs.
            for (int i = 0; i < 16; ++i, ++added) h.engine().AddPhaseHook(engine::FramePhase::Input, [&ran] { ++ran; });
        }
    });
    h.Step(1);
    EXPECT_EQ(added, 16);
    EXPECT_EQ(ran, 16);  // added hooks join the same walk
    EXPECT_EQ(h.ErrorCount(), 0u);
}
