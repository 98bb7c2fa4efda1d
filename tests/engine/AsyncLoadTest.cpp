// Background loads of resources and scenes: paced by frames, done in a later frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/audio/AudioClip.h"
#include "tests/support/Harness.h"

using namespace engine;

namespace {

// Leaves out the game's own content, so the registry holds just what a test registers. The exact
// counts expected from LoadAllAsync depend on that.
HarnessOptions Bare() {
    HarnessOptions o;
    o.registerContent = false;
    return o;
}

class AsyncLoadTest : public ::testing::Test {
protected:
    // The harness is a member, so it is already built when SetUp runs and these entries go into
    // its engine.
    void SetUp() override {
        Resources::RegisterAsset("Music/baoQian", std::make_shared<AudioClip>("baoQian", 1.0f));
        Resources::RegisterAsset("Music/Bg/bgMusic", std::make_shared<AudioClip>("bgMusic", 60.0f));
        Resources::RegisterTemplate("UI/GatePanel", [] { return GameObject::CreateUI("GatePanel"); });
        // Shares the letters "UI" with the other template but not the folder, to show that loading
        // "UI" matches whole folder names and not a mere prefix.
        Resources::RegisterTemplate("UIx/Other", [] { return GameObject::CreateUI("Other"); });
    }
    Harness h{Bare()};
};

// Polls a load the way a waiting routine does, recording what it sees each frame.
struct Poller : Component {
    // Must be set before the first step, because Watch reads it as soon as Start runs. Setting it
    // after AddComponent is early enough.
    std::shared_ptr<AsyncOperation> op;
    std::vector<float> seen;
    int resumedFrame = -1;
    void Start() override { StartCoroutine(Watch()); }
    Routine Watch() {
        while (!op->isDone) {
            seen.push_back(op->progress);
            // Gives up the rest of this frame; the loop looks at the operation again in the next
            // one.
            co_yield NextFrame();
        }
        resumedFrame = static_cast<int>(Time::frameCount());
    }
};

TEST_F(AsyncLoadTest, AssetLoadReportsProgressEachFrameAndCompletesLater) {
    auto req = Resources::LoadAsync("Music/baoQian");
    int completedFrame = -1, completions = 0;
    // The callback counts its calls as well as noting the frame, so a second call in a later frame
    // would show.
    req->completed = [&](AsyncOperation&) {
        completedFrame = static_cast<int>(Time::frameCount());
        ++completions;
    };
    EXPECT_FALSE(req->isDone);
    EXPECT_EQ(req->progress, 0.0f);
    h.Step(1);
    // With the default of three load frames, each step adds a third.
    EXPECT_FLOAT_EQ(req->progress, 1.0f / 3.0f);
    h.Step(1);
    EXPECT_FLOAT_EQ(req->progress, 2.0f / 3.0f);
    // The asset stays empty until the load is done, even at two thirds.
    EXPECT_FALSE(req->asset);
    h.Step(1);
    EXPECT_TRUE(req->isDone);
    EXPECT_EQ(req->progress, 1.0f);
    EXPECT_EQ(completedFrame, 3);
    // The background load hands out the same shared clip as a direct Load, not a second copy.
    EXPECT_EQ(req->Get<AudioClip>(), Resources::Load<AudioClip>("Music/baoQian"));
    EXPECT_FALSE(req->isTemplate);
    h.Step(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(AsyncLoadTest, WaitingRoutineResumesInTheFrameTheLoadIsDone) {
    auto* p = GameObject::Create("host")->AddComponent<Poller>();
    p->op = Resources::LoadAsync("Music/Bg/bgMusic");
    // The load moves on before routines run in a frame. The routine therefore sees 1/3 in frame 1
    // and 2/3 in frame 2, and finds the load done in frame 3 without an extra frame of delay.
    h.Step(5);
    EXPECT_EQ(p->resumedFrame, 3);
    const std::vector<float> expected = {1.0f / 3.0f, 2.0f / 3.0f};  // its first step runs in frame 1
    ASSERT_EQ(p->seen.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(p->seen[i], expected[i]);
}

TEST_F(AsyncLoadTest, TemplateRequestGivesTheTemplateAndMissingGivesNothing) {
    auto panel = Resources::LoadAsync("UI/GatePanel");
    auto missing = Resources::LoadAsync("UI/NoSuchPanel");
    // Counted before any frame of the load has run, so an object built by the load itself would
    // change the number.
    size_t before = h.engine().liveObjectCount();
    h.Step(3);
    ASSERT_TRUE(panel->isDone);
    EXPECT_TRUE(panel->isTemplate);
    EXPECT_FALSE(panel->asset);
    EXPECT_EQ(h.engine().liveObjectCount(), before) << "nothing is built until the caller asks";
    // Each call builds a new object from the template, unlike an asset, which is shared.
    GameObject* a = panel->Instantiate();
    GameObject* b = panel->Instantiate();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name, "GatePanel");
    // A missing path still completes, so isDone alone does not mean something was found; the
    // caller has to look at the result.
    ASSERT_TRUE(missing->isDone);
    EXPECT_FALSE(missing->isTemplate);
    EXPECT_FALSE(missing->asset);
    EXPECT_EQ(missing->Instantiate(), nullptr);
}

TEST_F(AsyncLoadTest, LoadFramesCanBeChangedAndZeroIsDoneAtOnce) {
    Resources::SetLoadFrames(0);
    // The empty path stands for the root and takes in everything registered: two clips and two
    // templates.
    auto req = Resources::LoadAllAsync("");
    EXPECT_TRUE(req->isDone);
    EXPECT_EQ(req->progress, 1.0f);
    int called = 0;
    // The callback can still be attached after the operation is done, because it is told one frame
    // later and not inside LoadAllAsync.
    req->completed = [&](AsyncOperation&) { ++called; };
    EXPECT_EQ(req->assets.size(), 2u);
    EXPECT_EQ(req->templatePaths, (std::vector<std::string>{"UI/GatePanel", "UIx/Other"}));
    h.Step(1);
    EXPECT_EQ(called, 1) << "told at the start of the next frame";

    Resources::SetLoadFrames(5);
    auto ui = Resources::LoadAllAsync("UI");
    // Four of five frames leave the load unfinished; the fifth completes it.
    h.Step(4);
    EXPECT_FALSE(ui->isDone);
    h.Step(1);
    EXPECT_TRUE(ui->isDone);
    EXPECT_EQ(ui->templatePaths, (std::vector<std::string>{"UI/GatePanel"}));
    EXPECT_TRUE(ui->assets.empty());
}

TEST(AsyncLoadResetTest, LoadFramesComeBackWithAFreshEngine) {
    {
        // The inner block ends the first engine before the second is made. 7 and 9 differ from the
        // default and from each other, so a setting carried over would be noticed.
        Harness h(Bare());
        Resources::SetLoadFrames(7);
        SceneManager::SetLoadFrames(9);
    }
    Harness h(Bare());
    EXPECT_EQ(Resources::LoadFrames(), 3);
    EXPECT_EQ(SceneManager::LoadFrames(), 3);
}

// A survivor that reports progress every frame, as a manager kept across loads does.
struct SceneWatcher : Component {
    std::shared_ptr<AsyncOperation> op;
    std::vector<float> seen;
    bool actionRan = false;
    std::string sceneAtAction;
    // Needs a registered scene: an unknown one gives a null operation, which Watch would read at
    // once. The routine runs up to its first wait inside this call, so op must be assigned before
    // it starts.
    void Begin(const std::string& scene) {
        op = SceneManager::LoadSceneAsync(scene);
        StartCoroutine(Watch());
    }
    Routine Watch() {
        while (!op->isDone) {
            seen.push_back(op->progress);
            co_yield NextFrame();
        }
        actionRan = true;
        sceneAtAction = SceneManager::GetActiveSceneName();
    }
};

class SceneAsyncTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each scene builds one object with its own name, so a test can tell which scene's objects
        // are present.
        SceneManager::RegisterScene("Start", [] { GameObject::Create("StartThing"); });
        SceneManager::RegisterScene("Game", [] { GameObject::Create("GameThing"); });
        h.LoadScene("Start");
        auto* go = GameObject::Create("MonoMgr");
        // Without this the watcher would go away with the Start scene, and its routine would never
        // see the load finish.
        DontDestroyOnLoad(go);
        watcher = go->AddComponent<SceneWatcher>();
    }
    Harness h{Bare()};
    SceneWatcher* watcher = nullptr;
};

TEST_F(SceneAsyncTest, ProgressEveryFrameThenTheSceneSwitches) {
    watcher->Begin("Game");
    int completedFrame = -1;
    watcher->op->completed = [&](AsyncOperation& op) {
        completedFrame = static_cast<int>(Time::frameCount());
        EXPECT_EQ(SceneManager::GetActiveSceneName(), "Game");
        EXPECT_EQ(op.progress, 1.0f);
    };
    h.Step(2);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Start");
    EXPECT_TRUE(GameObject::Find("StartThing"));
    h.Step(1);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Game") << "switched at the end of the third frame";
    EXPECT_FALSE(GameObject::Find("StartThing"));
    EXPECT_TRUE(GameObject::Find("GameThing"));
    EXPECT_EQ(completedFrame, 3);
    // The switch comes after the routines of frame 3 have run, so completed is called in that
    // frame but the waiting routine notices only in frame 4.
    EXPECT_FALSE(watcher->actionRan);
    h.Step(1);
    EXPECT_TRUE(watcher->actionRan);
    EXPECT_EQ(watcher->sceneAtAction, "Game");
    // The first value is read inside Begin, before any frame. Loading covers only the first 0.9 of
    // the progress, so three frames give 0.3, 0.6 and 0.9; the last tenth is the activation.
    const std::vector<float> expected = {0.0f, 0.3f, 0.6f, 0.9f};
    ASSERT_EQ(watcher->seen.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(watcher->seen[i], expected[i]);
}

TEST_F(SceneAsyncTest, HeldActivationWaitsAtNineTenths) {
    watcher->Begin("Game");
    // Set before the load reaches its third frame, which would otherwise switch the scene.
    watcher->op->allowSceneActivation = false;
    // Far more than the three frames a load takes, so only the hold can be keeping the scene back.
    h.Step(10);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Start");
    EXPECT_FLOAT_EQ(watcher->op->progress, 0.9f);
    EXPECT_FALSE(watcher->op->isDone);
    watcher->op->allowSceneActivation = true;
    // One frame is enough after release, since the loading itself had long finished.
    h.Step(1);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Game");
    EXPECT_TRUE(watcher->op->isDone);
}

TEST_F(SceneAsyncTest, UnknownSceneIsAnErrorAndGivesNothing) {
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(h.LogCount("Nowhere", true), 1u);
    // Further frames show that the failed request left no switch waiting.
    h.Step(5);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Start");
}

}  // namespace
