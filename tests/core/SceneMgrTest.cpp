/*
 * Checks the two ways of switching scenes through SceneMgr: LoadScene, asked for inside a frame,
 * and LoadSceneAsync, which loads in the background. SetUp registers two scenes, each of which
 * creates one object to be known by, and hooks a progress log to the SceneLoadProcess event. The
 * tests then step the harness and compare the active scene, those objects, the action and the log.
 * The hook is made after Start has been loaded, so the log holds only what the test itself causes.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/EventCenter.h"
#include "core/SceneMgr.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "tests/support/Harness.h"

namespace {
// Stamps each broadcast with the frame it came in, so a test can tell one per frame from two in
// one frame or a skipped frame.
struct ProgressLog {
    struct Entry {
        float progress;
        int64_t frame;
    };
    std::vector<Entry> seen;
    void OnProgress(float p) { seen.push_back({p, engine::Time::frameCount()}); }
};

class SceneMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneManager::RegisterScene("Start", [] { engine::GameObject::Create("InStart"); });
        engine::SceneManager::RegisterScene("Game", [] { engine::GameObject::Create("InGame"); });
        h.LoadScene("Start");
        EventCenter::AddListener(EventDefine::SceneLoadProcess, CallBack<float>(&log, &ProgressLog::OnProgress));
    }

    Harness h;
    ProgressLog log;
};

// Asks for the switch from inside a frame, as game code does.
struct Switcher : engine::Component {
    std::string target;
    bool withAction = true;
    int actions = 0;
    bool oldSceneAtAction = false;
    void Update() override {
        if (target.empty()) return;
        // The name is taken and cleared in one step, so the request goes out once; later updates
        // find the target empty and return.
        std::string name = std::exchange(target, "");
        if (!withAction) {
            SceneMgr::getInstance()->LoadScene(name);
            return;
        }
        SceneMgr::getInstance()->LoadScene(name, [this] {
            ++actions;
            // InStart is found only if the action runs before the old scene is torn down.
            oldSceneAtAction = engine::GameObject::Find("InStart") != nullptr;
        });
    }
};

TEST_F(SceneMgrTest, LoadSceneRunsTheActionAtOnceAndSwitchesAtTheEndOfTheFrame) {
    auto* kept = engine::GameObject::Create("Switcher");
    // The switcher must outlive Start: the test drives it again and reads its counter after the
    // switch.
    engine::DontDestroyOnLoad(kept);
    Switcher* switcher = kept->AddComponent<Switcher>();
    switcher->target = "Game";
    h.Step(1);
    EXPECT_EQ(switcher->actions, 1);
    EXPECT_TRUE(switcher->oldSceneAtAction);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Game");
    EXPECT_EQ(engine::GameObject::Find("InStart"), nullptr);
    EXPECT_NE(engine::GameObject::Find("InGame"), nullptr);
    EXPECT_TRUE(log.seen.empty());

    switcher->withAction = false;
    switcher->target = "Start";
    h.Step(1);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Start");
    EXPECT_EQ(switcher->actions, 1);
}

TEST_F(SceneMgrTest, BackgroundSwitchReportsProgressEveryFrameUntilTheActionRuns) {
    // Stays -1 if the action does not run, which the check for a frame above 0 catches before
    // frames are compared.
    int64_t actionFrame = -1;
    std::string sceneAtAction;
    SceneMgr::getInstance()->LoadSceneAsync("Game", [&] {
        actionFrame = engine::Time::frameCount();
        sceneAtAction = engine::SceneManager::GetActiveSceneName();
    });
    ASSERT_EQ(log.seen.size(), 1u);  // at the start, before any frame
    EXPECT_EQ(log.seen[0].frame, engine::Time::frameCount());
    h.StepSeconds(5.0);

    ASSERT_GT(actionFrame, 0);
    EXPECT_EQ(sceneAtAction, "Game");
    EXPECT_NE(engine::GameObject::Find("InGame"), nullptr);
    // One broadcast per frame from the start until the action, none after; the progress only grows.
    ASSERT_GE(log.seen.size(), 2u);
    for (size_t i = 0; i < log.seen.size(); ++i) {
        // Entry i must lie i frames after the first: with the first at frame 10, the next are at
        // 11 and 12. A missed or doubled broadcast breaks the run.
        EXPECT_EQ(log.seen[i].frame, log.seen[0].frame + static_cast<int64_t>(i));
        EXPECT_GE(log.seen[i].progress, 0.0f);
        EXPECT_LE(log.seen[i].progress, 1.0f);
        if (i > 0) {
            EXPECT_GE(log.seen[i].progress, log.seen[i - 1].progress);
        }
    }
    EXPECT_LT(log.seen.back().frame, actionFrame);
    // The action comes in the frame right after the last broadcast: last at 13, action at 14.
    EXPECT_EQ(log.seen.back().frame + 1, actionFrame);
}

TEST_F(SceneMgrTest, BackgroundSwitchWithoutActionStillSwitchesAndAnUnknownSceneDoesNothing) {
    SceneMgr::getInstance()->LoadSceneAsync("Game");
    h.StepSeconds(5.0);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Game");
    EXPECT_FALSE(log.seen.empty());
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();

    // Emptied so that the check below sees only what the unknown scene causes.
    log.seen.clear();
    bool acted = false;
    SceneMgr::getInstance()->LoadSceneAsync("Nowhere", [&acted] { acted = true; });
    h.StepSeconds(5.0);
    EXPECT_FALSE(acted);
    EXPECT_TRUE(log.seen.empty());
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Game");
    EXPECT_EQ(h.LogCount("Nowhere", true), 1u);  // the engine's own complaint
}
}  // namespace
