// Audio sources follow their clips' lengths in game time; nothing is heard headless.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/Harness.h"

using namespace engine;

namespace {

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An eighth of a second is exact in binary, so summed frame times meet clip lengths
        // without rounding. The half-second clip lasts 4 frames and the two-second clip 16.
        h.engine().SetFrameTime(0.125f);
        Resources::RegisterAsset("Music/click", std::make_shared<AudioClip>("", 0.5f));
        Resources::RegisterAsset("Music/Bg/bgLoad", std::make_shared<AudioClip>("bgLoad", 2.0f));
        source = GameObject::Create("soundObj")->AddComponent<AudioSource>();
    }
    static HarnessOptions Bare() {
        HarnessOptions o;
        o.registerContent = false;
        return o;
    }
    Harness h{Bare()};
    AudioSource* source = nullptr;
};

TEST_F(AudioTest, ClipIsPlayingForItsLengthThenNot) {
    auto clip = Resources::Load<AudioClip>("Music/click");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip, Resources::Load<AudioClip>("Music/click")) << "an asset is shared, not copied";
    EXPECT_EQ(clip->DisplayName(), "click");
    source->clip = clip;
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // Three frames make 0.375 of 0.5 seconds; the fourth reaches the end.
    h.Step(3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.375f);
    h.Step(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->playCount, 1);
    EXPECT_EQ(AudioSource::PlayedCount("click"), 1);
}

TEST_F(AudioTest, OneShotKeepsTheSourcePlayingForItsLength) {
    source->PlayOneShot(Resources::Load<AudioClip>("Music/Bg/bgLoad"));
    // 15 frames are 1.875 seconds, just short of the clip's 2; one more ends it.
    h.Step(15);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->lastOneShot, "bgLoad");
    h.Step(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->oneShotCount, 1);
    // One-shots have their own counter and leave the count of Play calls alone.
    EXPECT_EQ(source->playCount, 0);
    source->PlayOneShot(nullptr);
    EXPECT_EQ(h.LogCount("null AudioClip", true), 1u);
}

TEST_F(AudioTest, LoopedClipStaysPlayingUntilStopped) {
    source->clip = Resources::Load<AudioClip>("Music/click");
    source->loop = true;
    source->Play();
    // 80 frames are 10 seconds, or 20 rounds of the half-second clip, so the position is back at
    // 0.
    h.Step(80);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);  // ten seconds: a whole number of loops
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PauseKeepsThePlaceAndPlayAfterPauseResumes) {
    source->clip = Resources::Load<AudioClip>("Music/Bg/bgLoad");
    source->Play();
    h.Step(4);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    // Five seconds of pause is longer than the whole clip, so the sound would have ended if its
    // time had kept running.
    h.Step(40);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    h.Step(4);
    source->Pause();
    source->Play();  // resumes, it does not restart
    // 0.5 seconds before the first pause and 0.5 after it.
    EXPECT_FLOAT_EQ(source->time(), 1.0f);
    // The remaining second takes 8 frames.
    h.Step(8);
    EXPECT_FALSE(source->isPlaying());
    // Resuming, by UnPause or by Play after a pause, does not count as a new start.
    EXPECT_EQ(source->playCount, 1);
    source->Play();  // once stopped or ended, Play starts again from the beginning
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    EXPECT_EQ(source->playCount, 2);
}

TEST_F(AudioTest, DisabledOrInactiveSourcesDoNotPlayAndAnotherClipStopsTheOld) {
    source->clip = Resources::Load<AudioClip>("Music/Bg/bgLoad");
    source->loop = true;
    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    // Play on an inactive object does nothing, and the sound is not kept for later either, as the
    // check after reactivation shows.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    // Turned off before the object comes back, so that a sound after SetActive could only be the
    // old one carrying on.
    source->playOnAwake = false;
    source->gameObject()->SetActive(true);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // Assigning a different clip ends the current sound, even a looping one, and the new clip
    // waits for its own Play.
    source->clip = Resources::Load<AudioClip>("Music/click");
    EXPECT_FALSE(source->isPlaying());

    // playOnAwake plays a clip set in a template as soon as the object is active.
    Resources::RegisterTemplate("Prefabs/Siren", [] {
        auto* go = GameObject::Create("Siren");
        auto* s = go->AddComponent<AudioSource>();
        s->clip = Resources::Load<AudioClip>("Music/click");
        return go;
    });
    GameObject* siren = Resources::Instantiate("Prefabs/Siren");
    EXPECT_TRUE(siren->GetComponent<AudioSource>()->isPlaying());
}

TEST(AudioResetTest, ListenerGlobalsComeBackWithAFreshEngine) {
    HarnessOptions o;
    o.registerContent = false;
    {
        Harness h(o);
        GameObject::Create("Cube")->AddComponent<AudioListener>();
        // Both are static, so they outlive any single harness and could leak into later tests.
        AudioListener::volume = 0.25f;
        AudioListener::pause = true;
    }
    // No harness is alive here, so the values must already be back once the old one is torn down.
    EXPECT_EQ(AudioListener::volume, 1.0f);
    EXPECT_FALSE(AudioListener::pause);
}

}  // namespace
