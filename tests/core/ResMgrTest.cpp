/*
 * Checks ResMgr's immediate and asynchronous loads against one registered UI template and one
 * registered clip. Loading a template builds a new object per call, while loading the clip hands
 * out the same shared instance. An asynchronous load passes its result, or null on failure, to a
 * callback in a later frame, so the tests make their requests, step the harness and then read what
 * the callbacks stored.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ResMgr.h"
#include "engine/audio/AudioSource.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "tests/support/Harness.h"

namespace {
// Its flag shows that a loaded object has really been woken, not merely constructed.
struct Awakened : engine::Component {
    bool awake = false;
    void Awake() override { awake = true; }
};

class ResMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::RegisterTemplate("UI/MainPanel", [] {
            auto* root = engine::GameObject::CreateUI("MainPanelTemplate");
            root->AddComponent<Awakened>();
            return root;
        });
        // The fixture keeps its own pointer to the registered clip, so tests can compare identity
        // and would notice a copy.
        clip = std::make_shared<engine::AudioClip>();
        clip->length = 1.5f;
        engine::Resources::RegisterAsset("Music/click", clip);
        engine::SceneManager::RegisterScene("Start", [] { engine::GameObject::Create("InStart"); });
        engine::SceneManager::RegisterScene("Game", [] { engine::GameObject::Create("InGame"); });
        h.LoadScene("Start");
    }

    ResMgr* res() { return ResMgr::getInstance(); }

    Harness h;
    std::shared_ptr<engine::AudioClip> clip;
};

TEST_F(ResMgrTest, LoadGivesANewObjectPerCallButTheSameClip) {
    engine::GameObject* a = res()->Load<engine::GameObject>("UI/MainPanel");
    engine::GameObject* b = res()->Load<engine::GameObject>("UI/MainPanel");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    // No frame has been stepped since the load, so Awake must have run before Load returned.
    EXPECT_TRUE(a->GetComponent<Awakened>()->awake);
    EXPECT_EQ(res()->Load<engine::AudioClip>("Music/click"), clip);
    EXPECT_EQ(res()->Load<engine::AudioClip>("Music/click"), clip);

    // A missing path gives null here, and so does a path that holds the other kind of resource;
    // neither throws.
    EXPECT_EQ(res()->Load<engine::GameObject>("UI/Missing"), nullptr);
    EXPECT_EQ(res()->Load<engine::AudioClip>("Music/missing"), nullptr);
    EXPECT_EQ(res()->Load<engine::AudioClip>("UI/MainPanel"), nullptr);  // a template is no clip
    EXPECT_EQ(res()->Load<engine::GameObject>("Music/click"), nullptr);  // nor a clip a template
}

TEST_F(ResMgrTest, LoadAsyncCallsBackOnceInALaterFrame) {
    // What one callback received. The frame starts at -1, so a callback that never runs also fails
    // the later-frame check.
    struct Result {
        int calls = 0;
        int64_t frame = -1;
        engine::Ref<engine::GameObject> object;
        std::shared_ptr<engine::AudioClip> clip;
    };
    // Two kinds of resource, each found, missing and asked for under the other kind's path.
    Result panel, sound, missingPanel, missingSound, clipAsPanel, panelAsClip;
    // The callbacks hold plain pointers to the Results, which therefore have to live until the
    // stepping below is over.
    auto onObject = [](Result* r) {
        return [r](engine::GameObject* go) {
            ++r->calls;
            r->frame = engine::Time::frameCount();
            r->object = go;
        };
    };
    auto onClip = [](Result* r) {
        return [r](std::shared_ptr<engine::AudioClip> c) {
            ++r->calls;
            r->frame = engine::Time::frameCount();
            r->clip = std::move(c);
        };
    };
    const int64_t asked = engine::Time::frameCount();
    res()->LoadAsync<engine::GameObject>("UI/MainPanel", onObject(&panel));
    res()->LoadAsync<engine::AudioClip>("Music/click", onClip(&sound));
    res()->LoadAsync<engine::GameObject>("UI/Missing", onObject(&missingPanel));
    res()->LoadAsync<engine::AudioClip>("Music/missing", onClip(&missingSound));
    res()->LoadAsync<engine::GameObject>("Music/click", onObject(&clipAsPanel));
    res()->LoadAsync<engine::AudioClip>("UI/MainPanel", onClip(&panelAsClip));
    // No callback may run inside LoadAsync itself, not even for a path that cannot succeed.
    for (Result* r : {&panel, &sound, &missingPanel, &missingSound, &clipAsPanel, &panelAsClip})
        EXPECT_EQ(r->calls, 0);

    // Stepping on for two full seconds also gives a repeated callback time to show up as a second
    // call.
    h.StepSeconds(2.0);
    for (Result* r : {&panel, &sound, &missingPanel, &missingSound, &clipAsPanel, &panelAsClip}) {
        EXPECT_EQ(r->calls, 1);
        EXPECT_GT(r->frame, asked);
    }
    ASSERT_TRUE(panel.object);
    EXPECT_TRUE(panel.object->GetComponent<Awakened>()->awake);
    EXPECT_EQ(sound.clip, clip);
    EXPECT_FALSE(missingPanel.object);
    EXPECT_EQ(missingSound.clip, nullptr);
    EXPECT_FALSE(clipAsPanel.object);
    EXPECT_EQ(panelAsClip.clip, nullptr);
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

TEST_F(ResMgrTest, TwoRequestsForOnePathLoadTwiceAndOutliveTheScene) {
    // Refs turn false when their object is destroyed, so the checks below prove that both objects
    // are alive after the scene switch, not just that the callbacks ran.
    std::vector<engine::Ref<engine::GameObject>> got;
    auto keep = [&got](engine::GameObject* go) { got.emplace_back(go); };
    res()->LoadAsync<engine::GameObject>("UI/MainPanel", keep);
    res()->LoadAsync<engine::GameObject>("UI/MainPanel", keep);
    h.Step(1);  // the routines' host settles in before the switch
    engine::SceneManager::LoadScene("Game");
    h.StepSeconds(2.0);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_TRUE(got[0]);
    EXPECT_TRUE(got[1]);
    // Requests for the same path are not merged: each callback gets an object of its own.
    EXPECT_NE(got[0], got[1]);
}

TEST_F(ResMgrTest, LoadAllAsyncReportsProgressEveryFrameThenOneOnce) {
    std::vector<float> seen;
    res()->LoadAllAsync<engine::GameObject>("", [&seen](float p) { seen.push_back(p); });
    EXPECT_EQ(seen, std::vector<float>{0.0f});  // at the start
    h.StepSeconds(2.0);
    const int frames = engine::Resources::LoadFrames();
    // One report per load frame plus the closing 1. With 4 load frames the values would be 0,
    // 0.25, 0.5, 0.75 and 1, five in all.
    ASSERT_EQ(seen.size(), static_cast<size_t>(frames) + 1);
    for (int i = 0; i < frames; ++i) EXPECT_FLOAT_EQ(seen[static_cast<size_t>(i)], static_cast<float>(i) / frames);
    EXPECT_EQ(seen.back(), 1.0f);

    res()->LoadAllAsync<engine::GameObject>("", {});  // an empty callback is allowed
    h.StepSeconds(2.0);
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

TEST_F(ResMgrTest, LoadAllAsyncThatFinishesAtOnceCallsBackOnceWithOne) {
    // With no frames to wait for, the opening 0 is left out too, so a progress callback cannot
    // count on seeing 0 first; the final 1 is the one report it gets.
    engine::Resources::SetLoadFrames(0);
    std::vector<float> seen;
    res()->LoadAllAsync<engine::GameObject>("", [&seen](float p) { seen.push_back(p); });
    h.StepSeconds(1.0);
    EXPECT_EQ(seen, std::vector<float>{1.0f});
}

}  // namespace
