/*
 * Checks the services that outlive a scene: the single instance given by BaseMgr, the per-frame
 * actions and routines run by MonoMgr, and the tasks run by ACoroutineManager. Each test makes its
 * own Harness before it touches a service, and registered actions run as that harness steps
 * frames. Small counters and routines record the calls, so the expected numbers follow from the
 * frames stepped and the seconds waited.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/ACoroutineManager.h"
#include "core/MonoMgr.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "tests/support/Harness.h"

namespace {
struct Counter {
    int calls = 0;
    void Tick() { ++calls; }
};

// Counts constructions. The count is static and outlasts a test, hence the reset to 0 before the
// first getInstance.
struct Probe : BaseMgr<Probe> {
    static inline int made = 0;
    Probe() { ++made; }
};

// Counts before each wait, so the first count needs no wait and the last is followed by one: with
// n = 2 the counts fall at about 0 s and 1 s, and the routine ends at about 2 s.
engine::Routine CountSeconds(int* seen, int n) {
    for (int i = 0; i < n; ++i) {
        ++*seen;
        co_yield engine::WaitForSeconds(1.0f);
    }
}

// The co_return makes this a coroutine although it yields nothing, which gives the case of a
// routine that ends with no last value.
engine::Routine YieldsNothing(int* seen) {
    ++*seen;
    co_return;
}
}  // namespace

TEST(Services, GetInstanceMakesOneInstanceOnFirstUse) {
    Harness h;
    Probe::made = 0;
    Probe* a = Probe::getInstance();
    Probe* b = Probe::getInstance();
    EXPECT_EQ(a, b);
    EXPECT_EQ(Probe::made, 1);
}

TEST(Services, UpdateActionAddedTwiceRunsTwiceAndFreshValueRemovesOne) {
    Harness h;
    Counter c, other;
    MonoMgr::getInstance()->AddUpdateListener(UpdateAction(&c, &Counter::Tick));
    MonoMgr::getInstance()->AddUpdateListener(UpdateAction(&c, &Counter::Tick));
    h.Step(1);
    EXPECT_EQ(c.calls, 2);
    MonoMgr::getInstance()->RemoveUpdateListener(UpdateAction(&other, &Counter::Tick));  // not registered: no change
    // Listeners are matched by object and method. This fresh value takes away one of the two equal
    // entries, so the next frame adds 1 to the 2 calls.
    MonoMgr::getInstance()->RemoveUpdateListener(UpdateAction(&c, &Counter::Tick));
    h.Step(1);
    EXPECT_EQ(c.calls, 3);
    EXPECT_NE(engine::GameObject::Find("MonoController"), nullptr);
}

TEST(Services, AFrameRunsTheActionsPresentWhenItBeganEachOnceInOrder) {
    Harness h;
    std::vector<std::string> ran;
    struct Act {
        std::string name;
        std::vector<std::string>* ran;
        std::function<void()> once;  // runs after the first call is recorded
        void Run() {
            ran->push_back(name);
            // The callback is emptied before it is called, so a later Run cannot repeat it.
            if (auto f = std::exchange(once, nullptr)) f();
        }
    };
    Act a{"a", &ran}, b{"b", &ran}, c{"c", &ran}, d{"d", &ran};
    MonoMgr* mono = MonoMgr::getInstance();
    // a removes itself and c and adds d; b must not miss its turn.
    a.once = [&] {
        mono->RemoveUpdateListener(UpdateAction(&a, &Act::Run));
        mono->RemoveUpdateListener(UpdateAction(&c, &Act::Run));
        mono->AddUpdateListener(UpdateAction(&d, &Act::Run));
    };
    for (Act* act : {&a, &b, &c}) mono->AddUpdateListener(UpdateAction(act, &Act::Run));
    h.Step(1);
    // c still runs although a removed it earlier in the same frame, and d waits for the next one.
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
    ran.clear();
    h.Step(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"b", "d"}));
}

TEST(Services, RunnersSurviveSceneLoadsWithTheirRoutines) {
    Harness h;
    engine::SceneManager::RegisterScene("A", [] { engine::GameObject::Create("InA"); });
    engine::SceneManager::RegisterScene("B", [] { engine::GameObject::Create("InB"); });
    h.LoadScene("A");
    int mono = 0, task = 0;
    MonoMgr::getInstance()->StartCoroutine(CountSeconds(&mono, 5));
    ACoroutineManager::StartCoroutineTask(CountSeconds(&task, 5));
    h.Step(1);  // the mono host marks itself kept at its start step
    engine::SceneManager::LoadScene("B");
    h.StepSeconds(3.0);
    EXPECT_EQ(engine::GameObject::Find("InA"), nullptr);
    EXPECT_NE(engine::GameObject::Find("MonoController"), nullptr);
    EXPECT_NE(engine::GameObject::Find("ACoroutineManager"), nullptr);
    // Counts at the start and after 1, 2 and 3 s make 4. The limit of 5 is not reached, so the
    // number shows routines still keeping time after the switch.
    EXPECT_EQ(mono, 4);
    EXPECT_EQ(task, 4);
}

TEST(Services, MonoHostMadeInTheFrameOfASceneSwitchSurvivesIt) {
    Harness h;
    engine::SceneManager::RegisterScene("A", [] {});
    engine::SceneManager::RegisterScene("B", [] {});
    h.LoadScene("A");
    struct Switcher : engine::Component {
        // The host is made and the switch asked for in the same Update, so the host is brand new
        // when scene A goes. Disabling the component keeps the request from being repeated.
        void Update() override {
            MonoMgr::getInstance();
            engine::SceneManager::LoadScene("B");
            SetEnabled(false);
        }
    };
    engine::GameObject::Create("switcher")->AddComponent<Switcher>();
    h.Step(2);
    Counter c;
    MonoMgr::getInstance()->AddUpdateListener(UpdateAction(&c, &Counter::Tick));
    h.Step(1);
    EXPECT_EQ(c.calls, 1);
    EXPECT_EQ(h.ErrorCount(), 0u);
}

TEST(Services, CallbackFormCallsOnceWithLastYieldAndStopPreventsIt) {
    Harness h;
    int seen = 0, calls = 0;
    bool hadValue = false;
    ACoroutineManager::StartCoroutineTask(CountSeconds(&seen, 2), [&](const std::any& last) {
        ++calls;
        // The value is tested first because any_cast throws on an empty any.
        hadValue = last.has_value() && std::any_cast<engine::Wait>(last).kind == engine::Wait::Kind::Seconds;
    });
    h.StepSeconds(5.0);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(hadValue);

    calls = 0;
    ACoroutineManager::StartCoroutineTask(YieldsNothing(&seen), [&](const std::any& last) {
        ++calls;
        hadValue = last.has_value();
    });
    h.Step(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(hadValue);

    int stopped = 0;
    auto handle = ACoroutineManager::StartCoroutineTask(CountSeconds(&stopped, 10));
    h.StepSeconds(1.0);
    ACoroutineManager::StopCoroutineTask(handle);
    h.StepSeconds(3.0);
    // Counted at the start and after 1 s; left running, the 3 s more would have brought it to 5.
    EXPECT_EQ(stopped, 2);
    EXPECT_FALSE(handle.IsRunning());
}
