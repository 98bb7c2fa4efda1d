/*
 * Checks how the audio manager plays music and sounds under two stored switches, from start-up to
 * scene changes. The fixture registers clips that have only a length and two small scenes, then
 * subscribes a log to the sound switch event before any test calls init, so the announcement made
 * by init is caught too. Switch values must be stored before init, which reads them. Clips arrive
 * some frames after they are requested, so tests step the engine between a request and a look at
 * its source.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/AudioMgr.h"
#include "core/EventCenter.h"
#include "engine/audio/AudioSource.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "tests/support/Harness.h"

namespace {
// Keeps every announcement in order, so a test can check how many were made as well as their
// values.
struct SwitchLog {
    std::vector<bool> seen;
    void OnSoundSwitch(bool on) { seen.push_back(on); }
};

class AudioMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lengths matter to the tests: "engine" must wrap within five seconds, "click" must
        // end within them, and "bgMusic" must outlast the few seconds it is played.
        for (auto [path, length] : {std::pair{"Music/Bg/bgLoad", 30.0f}, std::pair{"Music/Bg/bgMusic", 40.0f},
                                    std::pair{"Music/click", 0.5f}, std::pair{"Music/engine", 1.0f}}) {
            auto clip = std::make_shared<engine::AudioClip>();
            clip->length = length;
            engine::Resources::RegisterAsset(path, clip);
        }
        // The listener sits on a child named "Cube" under the tagged camera; the pause test looks
        // it up by exactly that tag and name.
        engine::SceneManager::RegisterScene("Start", [] {
            auto* camera = engine::GameObject::Create("Main Camera");
            camera->tag = "MainCamera";
            engine::GameObject::Create("Cube", camera->transform())->AddComponent<engine::AudioListener>();
        });
        engine::SceneManager::RegisterScene("Game", [] { engine::GameObject::Create("InGame"); });
        h.LoadScene("Start");
        EventCenter::AddListener(EventDefine::SoundSwitch, CallBack<bool>(&switches, &SwitchLog::OnSoundSwitch));
    }

    AudioMgr* audio() { return AudioMgr::getInstance(); }
    // Enough frames for any clip to arrive.
    void Settle() { h.StepSeconds(0.5); }
    // Gives an empty string for a missing source or clip, so a comparison fails instead of the
    // test crashing.
    static std::string ClipPath(const engine::AudioSource* s) { return s && s->clip ? s->clip->path : ""; }

    Harness h;
    SwitchLog switches;
};

// Runs outside the fixture because every case needs its own harness and its own settings before
// init.
TEST(AudioMgrStartUp, ReadsBothSwitchesStoresThemBackAndAnnouncesSound) {
    struct Case {
        // An empty optional means the setting was never stored, which is different from a stored
        // 0.
        std::optional<int> music, sound;
        bool musicOn, soundOn;
    };
    // A switch that was never stored counts as on, and so does any tested value other than 0: 5
    // turns music on and -1 turns sound on. Both are written back as 1.
    for (const Case& c : {Case{{}, {}, true, true}, Case{0, 0, false, false}, Case{5, 0, true, false},
                          Case{0, -1, false, true}}) {
        SCOPED_TRACE(testing::Message() << "music " << c.music.value_or(99) << " sound " << c.sound.value_or(99));
        Harness fresh;
        auto clip = std::make_shared<engine::AudioClip>();
        clip->length = 30.0f;
        engine::Resources::RegisterAsset("Music/Bg/bgLoad", clip);
        SwitchLog log;
        EventCenter::AddListener(EventDefine::SoundSwitch, CallBack<bool>(&log, &SwitchLog::OnSoundSwitch));
        if (c.music) engine::Settings::SetInt("isMusicOn", *c.music);
        if (c.sound) engine::Settings::SetInt("IsSoundOn", *c.sound);
        AudioMgr::getInstance()->init();
        EXPECT_EQ(AudioMgr::getInstance()->IsMusicOn(), c.musicOn);
        EXPECT_EQ(AudioMgr::getInstance()->IsSoundOn(), c.soundOn);
        // The fallback 99 is neither 0 nor 1, so these two checks also fail if init stored
        // nothing. The keys differ in the case of their first letter and must be used exactly so.
        EXPECT_EQ(engine::Settings::GetInt("isMusicOn", 99), c.musicOn ? 1 : 0);
        EXPECT_EQ(engine::Settings::GetInt("IsSoundOn", 99), c.soundOn ? 1 : 0);
        // Exactly one announcement, and only for sound: with music 5 and sound 0 the log holds a
        // single false.
        EXPECT_EQ(log.seen, std::vector<bool>{c.soundOn});
        fresh.StepSeconds(0.5);
        // Music on at start plays the loading music.
        auto* bg = AudioMgr::getInstance()->bgMusic.get();
        // With music off there may be no source at all, so a null source counts as not playing.
        EXPECT_EQ(bg != nullptr && bg->isPlaying(), c.musicOn);
        if (c.musicOn) {
            EXPECT_EQ(bg->clip, clip);
        }
    }
}

TEST_F(AudioMgrTest, WithSoundOffNothingPlays) {
    engine::Settings::SetInt("IsSoundOn", 0);
    audio()->init();
    EXPECT_EQ(switches.seen, std::vector<bool>{false});
    audio()->PlaySound("click");
    Settle();
    // The request is dropped entirely: no source is listed and not even the object that carries
    // sounds is created.
    EXPECT_TRUE(audio()->soundList.empty());
    EXPECT_FALSE(audio()->soundObj);
    EXPECT_EQ(engine::GameObject::Find("soundObj"), nullptr);

    // With an argument this sets the switch and announces it; without one, as in the start-up
    // test, it reads it.
    audio()->IsSoundOn(true);
    EXPECT_EQ(switches.seen, (std::vector<bool>{false, true}));
    audio()->PlaySound("click");
    // The click lasts as long as this wait but starts only once its clip has arrived, so it is
    // still listed afterwards.
    Settle();
    EXPECT_EQ(audio()->soundList.size(), 1u);
}

TEST_F(AudioMgrTest, MusicOffStopsAtOnceAndOnRestartsTheRememberedMusicFromItsBeginning) {
    audio()->init();
    audio()->PlayBgMusic("bgMusic");
    Settle();
    engine::AudioSource* bg = audio()->bgMusic.get();
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->gameObject()->name, "bgMusic");
    EXPECT_EQ(ClipPath(bg), "Music/Bg/bgMusic");
    EXPECT_TRUE(bg->isPlaying());
    EXPECT_TRUE(bg->loop);
    EXPECT_FLOAT_EQ(bg->volume, 0.43f);
    // Moves the music well past its start. After the restart only half a second is stepped, so a
    // position below 1 proves it began again, while a resumed one would be above 2.
    h.StepSeconds(3.0);
    EXPECT_GT(bg->time(), 2.0f);

    audio()->IsMusicOn(false);
    EXPECT_FALSE(bg->isPlaying());
    EXPECT_EQ(engine::Settings::GetInt("isMusicOn", 99), 0);
    audio()->PlayBgMusic("bgLoad");  // ignored while off, not remembered
    Settle();
    EXPECT_FALSE(bg->isPlaying());
    EXPECT_EQ(audio()->defaultBgMusicName, "bgMusic");

    audio()->IsMusicOn(true);
    Settle();
    EXPECT_TRUE(bg->isPlaying());
    EXPECT_EQ(ClipPath(bg), "Music/Bg/bgMusic");
    EXPECT_LT(bg->time(), 1.0f);
    EXPECT_EQ(engine::Settings::GetInt("isMusicOn", 99), 1);
}

TEST_F(AudioMgrTest, MusicOffAtStartDropsTheGameMusicAndSwitchingOnPlaysTheLoadingMusic) {
    engine::Settings::SetInt("isMusicOn", 0);
    audio()->init();
    audio()->PlayBgMusic("bgMusic");
    Settle();
    EXPECT_FALSE(audio()->bgMusic);
    // A request made while music is off is not remembered, so the name keeps its initial value and
    // that is what switching on plays.
    EXPECT_EQ(audio()->defaultBgMusicName, "bgLoad");
    audio()->IsMusicOn(true);
    Settle();
    ASSERT_TRUE(audio()->bgMusic);
    EXPECT_TRUE(audio()->bgMusic->isPlaying());
    EXPECT_EQ(ClipPath(audio()->bgMusic.get()), "Music/Bg/bgLoad");
}

TEST_F(AudioMgrTest, MusicSwitchedOffWhileItsClipLoadsStaysSilent) {
    audio()->init();
    audio()->IsMusicOn(false);  // the loading music requested by init is still on its way
    Settle();
    // The clip still arrives and gets its source; only the playing is held back, so the switch has
    // to be looked at again on arrival.
    ASSERT_TRUE(audio()->bgMusic);
    EXPECT_FALSE(audio()->bgMusic->isPlaying());
}

TEST_F(AudioMgrTest, AOneShotSoundIsGoneTheFrameAfterItEnds) {
    audio()->init();
    engine::AudioSource* got = nullptr;
    audio()->PlaySound("click", false, [&got](engine::AudioSource* s) { got = s; });
    EXPECT_TRUE(audio()->soundList.empty());  // the clip is still on its way
    // Stepping one frame at a time fixes the arrival frame as the zero point for the exact count
    // below. The limit of 30 keeps a clip that never arrives from looping forever.
    for (int i = 0; i < 30 && !got; ++i) h.Step(1);  // stops in the frame it arrives
    ASSERT_NE(got, nullptr);
    ASSERT_EQ(audio()->soundList.size(), 1u);
    EXPECT_EQ(audio()->soundList[0].get(), got);
    EXPECT_EQ(got->gameObject(), audio()->soundObj.get());
    EXPECT_EQ(ClipPath(got), "Music/click");
    EXPECT_FALSE(got->loop);
    EXPECT_FLOAT_EQ(got->volume, 0.43f);

    // It ends in the frame that reaches its length: listed until the frame before, gone (and
    // its source destroyed) in that one.
    engine::Ref<engine::AudioSource> source = got;
    // Rounds to the nearest whole frame, since the division may land just under it. At a frame
    // time of 1/60 s, 0.5 s gives 30 frames: 29 are stepped with the sound still listed, and the
    // 30th ends it.
    const int length = static_cast<int>(0.5f / h.engine().frameTime() + 0.5f);
    h.Step(length - 1);
    // Checked through the Ref, which turns empty once the source is destroyed; the raw pointer
    // `got` would not show that.
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(audio()->soundList.size(), 1u);
    h.Step(1);
    EXPECT_TRUE(audio()->soundList.empty());
    EXPECT_FALSE(source);
    EXPECT_TRUE(audio()->soundObj);  // the carrier stays
}

TEST_F(AudioMgrTest, LoopingSoundsLiveUntilStoppedAndFollowTheVolume) {
    audio()->init();
    engine::Ref<engine::AudioSource> loop, once;
    audio()->PlaySound("engine", true, [&loop](engine::AudioSource* s) { loop = s; });
    audio()->PlaySound("click", false, [&once](engine::AudioSource* s) { once = s; });
    Settle();
    ASSERT_TRUE(loop);
    // The new volume applies to sources already playing as well as being stored for the manager.
    audio()->ChangeSoundValue(0.8f);
    EXPECT_FLOAT_EQ(audio()->soundVolume, 0.8f);
    EXPECT_FLOAT_EQ(loop->volume, 0.8f);
    // Five seconds is several times the one-second length of the loop, so it has wrapped, while
    // the click has long ended and left the list.
    h.StepSeconds(5.0);
    ASSERT_TRUE(loop);
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_FALSE(once);
    EXPECT_EQ(audio()->soundList.size(), 1u);

    // Stopping takes effect in two stages: the source falls silent and leaves the list at once,
    // but is destroyed by the next frame. That is why `loop` can still be read right after the
    // call.
    audio()->StopSound(loop.get());
    EXPECT_TRUE(audio()->soundList.empty());
    EXPECT_FALSE(loop->isPlaying());
    h.Step(1);
    EXPECT_FALSE(loop);
    audio()->StopSound(nullptr);  // not listed: nothing happens
}

TEST_F(AudioMgrTest, MusicAndSoundCarriersSurviveSceneLoads) {
    audio()->init();
    audio()->PlaySound("engine", true);
    Settle();
    // Held as a Ref so that a source destroyed along with the old scene would show up as empty.
    engine::Ref<engine::AudioSource> bg = audio()->bgMusic;
    ASSERT_TRUE(bg);
    engine::SceneManager::LoadScene("Game");
    h.Step(1);
    EXPECT_TRUE(bg);
    EXPECT_TRUE(bg->isPlaying());
    EXPECT_TRUE(audio()->soundObj);
    EXPECT_EQ(audio()->soundList.size(), 1u);
    audio()->PlayBgMusic("bgMusic");  // the game scene's request replaces the loading music
    Settle();
    // `bg` is still the source from before the scene change: new music swaps the clip on the
    // existing source instead of making another.
    EXPECT_EQ(ClipPath(bg.get()), "Music/Bg/bgMusic");
}

TEST_F(AudioMgrTest, PauseAllSoundTurnsTheCameraListenerOffAndResumeOn) {
    audio()->init();
    auto* listener = engine::GameObject::FindWithTag("MainCamera")
                         ->transform()
                         ->Find("Cube")
                         ->gameObject()
                         ->GetComponent<engine::AudioListener>();
    audio()->PauseAllSound();
    // Pausing is visible on the listener, not on the separate sources.
    EXPECT_FALSE(listener->enabled());
    audio()->ResumeAllSound();
    EXPECT_TRUE(listener->enabled());

    h.LoadScene("Game");  // no camera here: nothing to silence
    audio()->PauseAllSound();
    audio()->ResumeAllSound();
    // Neither call may log an error when the camera is missing, and the count covers the whole
    // test.
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}
}  // namespace
