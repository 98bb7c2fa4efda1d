// Routines and delayed calls: when they resume, how they stop, what survives what.
#include <gtest/gtest.h>

#include "tests/engine/Probes.h"
#include "tests/support/Harness.h"

using namespace probes;
using engine::GameObject;
using engine::Routine;
using engine::RoutineHandle;
using engine::Time;

namespace {

// Fixture for tests that hang their routines on one component, host. The harness steps frames by
// hand, so each test decides exactly how many frames run between two checks.
class Routines : public ::testing::Test {
protected:
    Routines() {
        // The trace is a static shared by every test in the process, so leftovers of an earlier
        // test are dropped first. The second Take below drops the host's own start-up steps,
        // leaving a test with only what it causes.
        Take();
        host = Make("host");
        h.Step(5);  // away from frame zero
        Take();
    }
    // Declared before host, so it is constructed before the constructor body calls Make.
    Harness h;
    Recorder* host = nullptr;
};

// Writes its progress through the pointer, so the caller can tell which wait the routine has
// reached. The int must outlive the routine.
Routine Steps(int* step) {
    *step = 1;
    co_yield engine::NextFrame();
    *step = 2;
    // Yielding nullptr is a wait too: the test below needs exactly one more frame to get from 2 to
    // 3.
    co_yield nullptr;
    *step = 3;
}

TEST_F(Routines, StartingRunsAtOnceUpToTheFirstWait) {
    int step = 0;
    RoutineHandle handle = host->StartCoroutine(Steps(&step));
    EXPECT_EQ(step, 1);
    EXPECT_TRUE(handle.IsRunning());
    h.Step(1);
    EXPECT_EQ(step, 2);
    h.Step(1);
    EXPECT_EQ(step, 3);
    EXPECT_FALSE(handle.IsRunning());
}

// Every case runs twice, once started between frames and once from inside an Update. The results
// differ only for the call in 0 s: between frames it has to wait for the next frame (1), inside an
// Update it still fires in the same one (0).
TEST_F(Routines, WaitsAndDelayedCallsResumeInTheFirstFrameThatReachesThem) {
    // Frames after the start (at 1/30 s a frame) until the routine or call goes on, for a start
    // between frames and a start inside an Update.
    struct Case {
        const char* name;
        std::function<void(Recorder*, int64_t*)> start;
        int64_t betweenFrames, inUpdate;
    };
    // Turns a wait into a start function. The wait is captured by value because the inner lambda
    // is called only later, in the loop.
    auto wait = [](engine::Wait w) {
        return [w](Recorder* r, int64_t* at) { r->StartCoroutine(WaitThenMark(w, at)); };
    };
    auto invoke = [](float delay) {
        return [delay](Recorder* r, int64_t* at) { r->Invoke("mark", delay, [at] { *at = Time::frameCount(); }); };
    };
    const Case cases[] = {
        {"1 s of game time", wait(engine::WaitForSeconds(1.0f)), 30, 30},
        {"0.5 s", wait(engine::WaitForSeconds(0.5f)), 15, 15},
        {"0.1 s", wait(engine::WaitForSeconds(0.1f)), 3, 3},
        {"2 s", wait(engine::WaitForSeconds(2.0f)), 60, 60},
        {"one frame time", wait(engine::WaitForSeconds(1.0f / 30.0f)), 1, 1},
        {"0 s still waits a frame", wait(engine::WaitForSeconds(0.0f)), 1, 1},
        {"1 s of real time", wait(engine::WaitForSecondsRealtime(1.0f)), 30, 30},
        {"next frame", wait(engine::NextFrame()), 1, 1},
        {"a condition already true", wait(engine::WaitUntil([] { return true; })), 1, 1},
        {"call in 1 s", invoke(1.0f), 30, 30},
        {"call in 0.5 s", invoke(0.5f), 15, 15},
        {"call in 0 s: after the caller, same frame", invoke(0.0f), 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int64_t at = -1;
        const int64_t begin = Time::frameCount();
        c.start(host, &at);
        // Three frames more than expected. A resume that is slightly late then shows up as a wrong
        // difference, and one that never comes leaves at on -1.
        h.Step(static_cast<int>(c.betweenFrames) + 3);
        EXPECT_EQ(at - begin, c.betweenFrames);

        // Without this reset the frame noted by the first half could pass for a result of the
        // second.
        at = -1;
        int64_t startedIn = -1;
        // The captures by reference hold because the hook runs, and clears itself, within this
        // pass of the loop.
        host->onUpdate = [&](Recorder& r) {
            startedIn = Time::frameCount();
            c.start(&r, &at);
            r.onUpdate = nullptr;
        };
        // The first of these frames is the one whose Update makes the start. For 1 s that is 33
        // frames, with the resume expected in the 31st, 30 after the start.
        h.Step(static_cast<int>(c.inUpdate) + 3);
        EXPECT_EQ(at - startedIn, c.inUpdate);
    }
}

// Each wait begins in the frame in which the previous one resumed, so any rounding carried from
// one wait to the next would add up over the rounds.
Routine EverySecond(std::vector<int64_t>* frames, int times) {
    for (int i = 0; i < times; ++i) {
        co_yield engine::WaitForSeconds(1.0f);
        frames->push_back(Time::frameCount());
    }
}

TEST_F(Routines, ChainedWaitsDoNotDrift) {
    std::vector<int64_t> frames;
    const int64_t begin = Time::frameCount();
    host->StartCoroutine(EverySecond(&frames, 120));
    // One second more than the 120 waits need, so a routine that has drifted late still finishes
    // and fails on its frame numbers.
    h.StepSeconds(121.0);
    ASSERT_EQ(frames.size(), 120u);
    // The entry at i = 2 has to be exactly 90 frames after the start, and the last one 3600.
    for (size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(frames[i] - begin, 30 * static_cast<int64_t>(i + 1)) << i;
}

TEST_F(Routines, WaitUntilResumesInTheFrameTheConditionHolds) {
    bool open = false;
    int64_t at = -1;
    host->StartCoroutine(WaitThenMark(engine::WaitUntil([&open] { return open; }), &at));
    // The condition stays false for ten frames, and the mark must stay unset as long.
    h.Step(10);
    EXPECT_EQ(at, -1);
    host->onUpdate = [&open](Recorder& r) {  // set in an Update: seen by the routines of that frame
        open = true;
        r.onUpdate = nullptr;
    };
    h.Step(1);
    // Equality with the current frame shows that conditions are checked after the Updates. Checked
    // before them, the change would be noticed one frame later.
    EXPECT_EQ(at, Time::frameCount());
}

TEST_F(Routines, AConditionThatThrowsEndsItsRoutineWithOneError) {
    int64_t at = -1;
    RoutineHandle r = host->StartCoroutine(
        WaitThenMark(engine::WaitUntil([]() -> bool { throw std::runtime_error("bad condition"); }), &at));
    // Several frames with a single log entry expected: once the condition has thrown it must not
    // be evaluated again.
    h.Step(5);
    EXPECT_FALSE(r.IsRunning());
    EXPECT_EQ(at, -1);
    EXPECT_EQ(h.LogCount("bad condition", true), 1u);
}

TEST_F(Routines, WaitingForAnotherRoutineResumesOnceItEnds) {
    // The waiting routine comes before or after the awaited one in the scheduler.
    for (bool waiterFirst : {true, false}) {
        SCOPED_TRACE(waiterFirst ? "waiter first" : "waiter second");
        int64_t innerAt = -1, outerAt = -1, stoppedAt = -1;
        RoutineHandle inner;
        // The lambda captures nothing and takes its inputs as parameters, which are copied into
        // the coroutine frame. Captures would live in the lambda object, which is gone at the end
        // of this statement, before the routine resumes. It gets a pointer to the handle because
        // inner is assigned only further down.
        Routine waiter = [](RoutineHandle* awaited, int64_t* at) -> Routine {
            co_yield engine::NextFrame();  // the awaited one is started meanwhile
            co_yield engine::WaitFor(*awaited);
            *at = Time::frameCount();
        }(&inner, &outerAt);
        if (waiterFirst) host->StartCoroutine(std::move(waiter));
        inner = host->StartCoroutine(WaitThenMark(engine::WaitForSeconds(1.0f), &innerAt));
        if (!waiterFirst) host->StartCoroutine(std::move(waiter));
        // The inner wait of 1 s ends in frame 30 after its start, so after 29 frames neither
        // routine may have gone on.
        h.Step(29);
        EXPECT_EQ(outerAt, -1);
        h.Step(5);
        ASSERT_NE(innerAt, -1);
        // The outer routine may resume in the same frame or one later, depending on which of the
        // two the scheduler visits first.
        EXPECT_GE(outerAt, innerAt);
        EXPECT_LE(outerAt, innerAt + 1);

        // A stopped routine counts as ended.
        RoutineHandle never = host->StartCoroutine(WaitThenMark(engine::WaitUntil([] { return false; }), &innerAt));
        host->StartCoroutine(WaitThenMark(engine::WaitFor(never), &stoppedAt));
        h.Step(3);
        EXPECT_EQ(stoppedAt, -1);
        // Stopped while another routine is waiting for it. The waiter has to be let go, or it
        // would hang for good.
        host->StopCoroutine(never);
        h.Step(2);
        EXPECT_NE(stoppedAt, -1);
    }
}

// Each way of stopping must do three things: end the routine, destroy its frame (seen through the
// released flag) and leave routines of other hosts alone.
TEST_F(Routines, StopByHandleAllOrHostEndsTheRoutineAndFreesIt) {
    struct Case {
        const char* name;
        std::function<void(Recorder*, const RoutineHandle&)> stop;
    };
    const Case cases[] = {
        {"by handle", [](Recorder* r, const RoutineHandle& hd) { r->StopCoroutine(hd); }},
        {"all of the host's", [](Recorder* r, const RoutineHandle&) { r->StopAllCoroutines(); }},
        {"host deactivated", [](Recorder* r, const RoutineHandle&) { r->gameObject()->SetActive(false); }},
        {"parent deactivated",
         [](Recorder* r, const RoutineHandle&) { r->transform()->parent()->gameObject()->SetActive(false); }},
        {"host component destroyed", [](Recorder* r, const RoutineHandle&) { engine::Destroy(r); }},
        {"host object destroyed", [](Recorder* r, const RoutineHandle&) { engine::Destroy(r->gameObject()); }},
        {"parent destroyed",
         [](Recorder* r, const RoutineHandle&) { engine::Destroy(r->transform()->parent()->gameObject()); }},
    };
    // This routine runs on the fixture's host through all the cases and serves as the control.
    int bystanderTicks = 0;
    bool bystanderReleased = false;
    host->StartCoroutine(CountFrames(&bystanderTicks, &bystanderReleased));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder* parent = Make("parent");
        Recorder* target = Make("target", parent->transform());
        // Some of the stops destroy these objects, so they are held through Ref and tested before
        // each later use.
        engine::Ref<GameObject> parentObject(parent->gameObject()), targetObject(target->gameObject());
        int ticks = 0;
        bool released = false;
        RoutineHandle handle = target->StartCoroutine(CountFrames(&ticks, &released));
        h.Step(2);
        const int before = bystanderTicks;
        c.stop(target, handle);
        h.Step(1);  // a destroy takes effect at the end of this frame
        // Starting counts 1 and the two frames bring it to 3. A stop at once leaves 3, while a
        // destroy lets one more frame run and leaves 4, hence the limit of 4 below.
        const int stoppedAt = ticks;
        EXPECT_TRUE(released);
        EXPECT_FALSE(handle.IsRunning());
        // Showing the host again does not restart it.
        if (parentObject) parentObject->SetActive(true);
        if (targetObject) targetObject->SetActive(true);
        h.Step(3);
        EXPECT_EQ(ticks, stoppedAt);
        EXPECT_LE(ticks, 4);
        // The one frame after the stop plus the three after the reactivation make 4.
        EXPECT_EQ(bystanderTicks, before + 4) << "other hosts' routines go on";
        // Clears away what the case left over, the target included as its child. When the parent
        // is already destroyed there is nothing to do.
        if (parentObject) engine::Destroy(parentObject.get());
        h.Step(1);
    }
    EXPECT_FALSE(bystanderReleased);
    // Frees the frame without another step. It also has to happen before the test returns: the
    // routine writes to bystanderTicks and bystanderReleased, which are locals, while the host
    // belongs to the fixture and lives longer.
    host->StopAllCoroutines();
    EXPECT_TRUE(bystanderReleased);
}

// Contains a co_yield on either path, so it is a coroutine even when it throws before reaching
// one.
Routine Throws(bool beforeFirstWait, int* reached) {
    if (beforeFirstWait) throw std::runtime_error("routine broke");
    co_yield engine::NextFrame();
    ++*reached;
    throw std::runtime_error("routine broke");
}

TEST_F(Routines, AnExceptionInARoutineIsLoggedAndEndsOnlyThatRoutine) {
    for (bool beforeFirstWait : {true, false}) {
        SCOPED_TRACE(beforeFirstWait ? "before the first wait" : "after a wait");
        // Both passes log the same text, so the count of 1 below only works on an emptied capture.
        engine::Debug::ClearCaptured();
        int reached = 0, ticks = 0;
        bool released = false;
        RoutineHandle broken = host->StartCoroutine(Throws(beforeFirstWait, &reached));
        RoutineHandle other = host->StartCoroutine(CountFrames(&ticks, &released));
        h.Step(3);
        EXPECT_FALSE(broken.IsRunning());
        EXPECT_EQ(reached, beforeFirstWait ? 0 : 1);
        EXPECT_EQ(h.LogCount("routine broke", true), 1u);
        // One count at the start and one in each of the three frames: the broken routine, started
        // just before, did not hold this one up.
        EXPECT_EQ(ticks, 4);
        // Ends the routine before ticks and released, which it writes to, go out of scope.
        host->StopCoroutine(other);
    }
}

TEST_F(Routines, AnInactiveHostCannotStartARoutine) {
    host->gameObject()->SetActive(false);
    int ticks = 0;
    bool released = false;
    RoutineHandle handle = host->StartCoroutine(CountFrames(&ticks, &released));
    h.Step(2);
    EXPECT_FALSE(handle.IsRunning());
    // Not even the part before the first wait may run.
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(h.LogCount("inactive", true), 1u);
}

TEST_F(Routines, ADelayOfZeroRunsAfterTheCallerReturnsInTheSameFrame) {
    host->onUpdate = [](Recorder& r) {
        r.Invoke("soon", 0.0f, [] { Note("called"); });
        Note("caller returns");
        r.onUpdate = nullptr;
    };
    h.Step(1);
    // The call comes after the whole hook has returned, yet before LateUpdate of that frame.
    EXPECT_EQ(Take(), (Trace{"host.Update", "caller returns", "called", "host.LateUpdate"}));
}

TEST_F(Routines, DelayedCallsFireWhileInactiveCancelByNameAndGoWithTheirHost) {
    int a = 0, b = 0, repeated = 0;
    host->Invoke("a", 0.5f, [&a] { ++a; });
    host->Invoke("b", 0.5f, [&b] { ++b; });
    host->InvokeRepeating("r", 0.1f, 0.1f, [&repeated] { ++repeated; });
    host->CancelInvoke("a");
    EXPECT_FALSE(host->IsInvoking("a"));
    EXPECT_TRUE(host->IsInvoking("b"));

    host->gameObject()->SetActive(false);
    h.StepSeconds(0.5);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1) << "fires while its host is inactive";
    // Every 0.1 s is every third frame, so the 15 frames of half a second give calls at 3, 6, 9,
    // 12 and 15.
    EXPECT_EQ(repeated, 5);
    // A single call is forgotten once it has fired, while a repeating one stays pending.
    EXPECT_FALSE(host->IsInvoking("b"));
    EXPECT_TRUE(host->IsInvoking("r"));

    host->Invoke("late", 1.0f, [&a] { ++a; });
    engine::Destroy(host->gameObject());
    // The destroy takes effect at the end of this frame, the 16th. The next repeat would be due in
    // the 18th, so the count must stay at 5.
    h.Step(1);
    h.StepSeconds(2.0);
    EXPECT_EQ(repeated, 5);
    EXPECT_EQ(a, 0);
}

TEST_F(Routines, CancelWithoutANameDropsEveryCallOfThatComponentOnly) {
    // A second component on the same object uses the same call name "x". Calls must therefore be
    // told apart by component, not by object or name alone.
    Recorder* other = host->gameObject()->AddComponent<Recorder>("other");
    int mine = 0, theirs = 0;
    host->Invoke("x", 0.1f, [&mine] { ++mine; });
    host->InvokeRepeating("y", 0.1f, 0.1f, [&mine] { ++mine; });
    other->Invoke("x", 0.1f, [&theirs] { ++theirs; });
    host->CancelInvoke();
    h.StepSeconds(1.0);
    EXPECT_EQ(mine, 0);
    EXPECT_EQ(theirs, 1);
}

}  // namespace
