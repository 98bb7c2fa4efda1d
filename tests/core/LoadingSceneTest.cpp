// The start scene as the app opens on it: the frame-paced bar and the switch to "Game", the hint
// rotation and its rise and fade, the caption's dots and the display language.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/Content.h"
#include "core/AudioMgr.h"
#include "core/EventCenter.h"
#include "core/LoadingScene.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "tests/support/Harness.h"

namespace {

// Writes down the bar's value at the end of every frame, after the loading scene's step.
class BarProbe : public engine::Component {
public:
    engine::Ref<engine::Slider> slider;
    std::vector<float>* values = nullptr;
    void LateUpdate() override { values->push_back(slider->value()); }
};

class LoadingSceneTest : public ::testing::Test {
protected:
    ~LoadingSceneTest() override { engine::Application::systemLanguage = savedPhone; }

    LoadingScene* Open() {
        h.LoadScene(kStartSceneName);
        return engine::GameObject::FindObjectOfType<LoadingScene>();
    }
    // A load that never ends while the test looks.
    void SlowLoad() { engine::Resources::SetLoadFrames(100000); }

    Harness h;
    engine::SystemLanguage savedPhone = engine::Application::systemLanguage;
};

// Frames until the switch, and the bar at the end of each of them.
std::vector<float> RunToSwitch(Harness& h, LoadingScene* loading, int maxFrames) {
    std::vector<float> values;
    auto* probe = engine::GameObject::Create("BarProbe")->AddComponent<BarProbe>();
    probe->slider = loading->slider;
    probe->values = &values;
    for (int i = 0; i < maxFrames && engine::SceneManager::GetActiveSceneName() == kStartSceneName; ++i) h.Step();
    return values;
}

TEST_F(LoadingSceneTest, TheBarIsPacedByFramesAndTheGameOpensAfterFrame129) {
    LoadingScene* loading = Open();
    ASSERT_NE(loading, nullptr);
    // The background load is done within a few frames; the bar still takes its 129 steps.
    const std::vector<float> values = RunToSwitch(h, loading, 400);
    ASSERT_EQ(values.size(), 129u);
    for (size_t i = 0; i + 1 < values.size(); ++i) EXPECT_NEAR(values[i], 0.007f * float(i + 1), 1e-4f) << i;
    EXPECT_EQ(values.back(), 1.0f);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Game");

    // The finishing sound is heard once the clip is in, and the music goes on in the game.
    h.Step(3);
    bool finished = false;
    for (const auto& s : AudioMgr::getInstance()->soundList)
        if (s && s->clip && s->clip->DisplayName() == "loadFinished") finished = true;
    EXPECT_TRUE(finished);
    ASSERT_TRUE(AudioMgr::getInstance()->bgMusic);
    EXPECT_EQ(AudioMgr::getInstance()->bgMusic->clip->DisplayName(), "bgMusic");
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

TEST_F(LoadingSceneTest, TheBarWaitsAt0_9ForASlowLoadAndJumpsTo1JustBeforeTheSwitch) {
    engine::Resources::SetLoadFrames(300);
    LoadingScene* loading = Open();
    const std::vector<float> values = RunToSwitch(h, loading, 1000);
    ASSERT_GT(values.size(), 300u);
    ASSERT_LT(values.size(), 310u);
    for (size_t i = 128; i + 1 < values.size(); ++i) ASSERT_EQ(values[i], 0.9f) << "frame " << i + 1;
    EXPECT_EQ(values.back(), 1.0f);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Game");
}

TEST_F(LoadingSceneTest, HintsRotateEveryTwoSecondsRisingAndFading) {
    SlowLoad();
    LoadingScene* loading = Open();
    engine::Transform* hint = loading->tipText->transform();
    loading->tipText->rectTransform()->SyncLayout();
    const float y0 = hint->localPosition.y;
    h.Step();
    const auto& row = loading->tips[0];
    int index = loading->tipIndex();
    EXPECT_EQ(loading->tipText->text, row[size_t(index)]);

    // Halfway: risen by an out-quad 3/4 of 50, faded by an in-expo 2^-5.
    h.Step(29);
    EXPECT_NEAR(hint->localPosition.y, y0 + 37.5f, 0.6f);
    EXPECT_NEAR(loading->tipText->color.a, 1.0f - 0.03125f, 0.01f);

    // At 2 s the next hint, back at its place and opaque.
    h.Step(29);
    EXPECT_EQ(loading->tipIndex(), index);
    h.Step();
    index = (index + 1) % 7;
    EXPECT_EQ(loading->tipIndex(), index);
    EXPECT_EQ(loading->tipText->text, row[size_t(index)]);
    EXPECT_FLOAT_EQ(hint->localPosition.y, y0);
    EXPECT_FLOAT_EQ(loading->tipText->color.a, 1.0f);

    // And so on every 2 s (looked at halfway through each); after hint 6 comes hint 0.
    h.Step(30);
    bool wrapped = false;
    for (int cycle = 0; cycle < 8; ++cycle) {
        h.StepSeconds(2.0);
        const int next = (index + 1) % 7;
        if (index == 6) wrapped = next == 0;
        ASSERT_EQ(loading->tipIndex(), next) << "cycle " << cycle;
        EXPECT_EQ(loading->tipText->text, row[size_t(next)]);
        EXPECT_LT(hint->localPosition.y - y0, 40.0f);  // it rose again from the start, not beyond
        index = next;
    }
    EXPECT_TRUE(wrapped);
}

TEST_F(LoadingSceneTest, TheCaptionCountsOneToSixDotsAThirdOfASecondEach) {
    SlowLoad();
    LoadingScene* loading = Open();
    std::vector<int> dots;  // the dot count of each run of equal captions
    std::vector<int> runFrames;
    for (int frame = 0; frame < 75; ++frame) {
        h.Step();
        const std::string& caption = loading->loadingText->text;
        ASSERT_EQ(caption.rfind("loading", 0), 0u) << caption;
        const int n = int(caption.size() - std::string("loading").size());
        ASSERT_EQ(caption.find_first_not_of('.', 7), std::string::npos) << caption;
        if (dots.empty() || dots.back() != n) {
            dots.push_back(n);
            runFrames.push_back(0);
        }
        ++runFrames.back();
    }
    ASSERT_GE(dots.size(), 7u);
    EXPECT_EQ(std::vector<int>(dots.begin(), dots.begin() + 7), (std::vector<int>{1, 2, 3, 4, 5, 6, 1}));
    for (size_t i = 1; i < 6; ++i) EXPECT_NEAR(runFrames[i], 10, 1) << i;  // 1/3 s at 30 frames a second
}

TEST_F(LoadingSceneTest, LanguageFromTheStoreOrThePhoneWithEnglishForUnknownValues) {
    struct Case {
        const char* what;
        int stored;  // -1: none
        engine::SystemLanguage phone;
        int language;
        const char* caption;
    };
    const Case cases[] = {
        {"English phone", -1, engine::SystemLanguage::English, 0, "loading"},
        {"Chinese phone", -1, engine::SystemLanguage::Chinese, 1, "加载中"},
        {"simplified Chinese phone", -1, engine::SystemLanguage::ChineseSimplified, 1, "加载中"},
        {"traditional Chinese phone", -1, engine::SystemLanguage::ChineseTraditional, 0, "loading"},
        {"stored 0 on a Chinese phone", 0, engine::SystemLanguage::ChineseSimplified, 0, "loading"},
        {"stored 1", 1, engine::SystemLanguage::English, 1, "加载中"},
        {"stored 7", 7, engine::SystemLanguage::Chinese, 7, "loading"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Settings::DeleteAll();
        if (c.stored >= 0) engine::Settings::SetInt("AppLanguage", c.stored);
        engine::Application::systemLanguage = c.phone;
        SlowLoad();
        LoadingScene* loading = Open();
        h.Step();
        EXPECT_EQ(loading->language, c.language);
        EXPECT_EQ(loading->loadingText->text, std::string(c.caption) + ".");
        const int row = c.language == 1 ? 1 : 0;
        EXPECT_EQ(loading->tipText->text, loading->tips[size_t(row)][size_t(loading->tipIndex())]);
        EXPECT_EQ(engine::Settings::HasKey("AppLanguage"), c.stored >= 0);  // nothing written back
    }
}

TEST_F(LoadingSceneTest, ABackgroundSceneLoadMovesTheBarToAtLeastFivePercent) {
    SlowLoad();
    LoadingScene* loading = Open();
    h.Step();
    EventCenter::Broadcast<float>(EventDefine::SceneLoadProcess, 0.01f);
    EXPECT_FLOAT_EQ(loading->slider->value(), 0.05f);
    EventCenter::Broadcast<float>(EventDefine::SceneLoadProcess, 0.6f);
    EXPECT_FLOAT_EQ(loading->slider->value(), 0.6f);
    // Gone with its scene, it no longer listens.
    h.LoadScene("Game");
    h.Step();
    EventCenter::Broadcast<float>(EventDefine::SceneLoadProcess, 0.6f);
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

}  // namespace
