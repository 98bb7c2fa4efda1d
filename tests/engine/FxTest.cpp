// Particles, clip animation, state machines, the skeletal stand-in, timelines, renderers and
// the machine's language: plain state that follows game time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/fx/Animation.h"
#include "engine/fx/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/PlayableDirector.h"
#include "engine/fx/Renderer.h"
#include "engine/fx/SkeletonAnimation.h"
#include "tests/support/Harness.h"

using namespace engine;

namespace {

class FxTest : public ::testing::Test {
protected:
    // An engine without the game's content registered: these tests build the objects they need
    // themselves.
    static HarnessOptions Bare() {
        HarnessOptions o;
        o.registerContent = false;
        return o;
    }
    // An eighth of a second is exact in binary, so sums of frames have no rounding error and
    // durations are whole frames: 0.5 s is 4 steps, 1 s is 8. The step counts and exact
    // comparisons below rest on this.
    void SetUp() override { h.engine().SetFrameTime(0.125f); }
    Harness h{Bare()};
};

// Emission lasts 0.5 s, or 4 frames, and a particle lives 0.25 s, or 2 frames more. The effect
// counts as playing until both have passed.
TEST_F(FxTest, ParticleBurstPlaysForItsDurationAndLifetime) {
    auto* ps = GameObject::Create("go_bomb_dollar_glow")->AddComponent<ParticleSystem>();
    ps->loop = false;
    ps->duration = 0.5f;
    ps->startLifetime = 0.25f;
    EXPECT_TRUE(ps->isPlaying()) << "played on creation (playOnAwake)";
    h.Step(4);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying()) << "its last particles still live";
    h.Step(2);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());

    // The game's restart: stop, then play.
    ps->Stop();
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    // The first play was the one on creation, the second is the explicit call; stopping does not
    // change the count.
    EXPECT_EQ(ps->playCount, 2);
    ps->Play();  // while running: no restart
    EXPECT_EQ(ps->playCount, 2);
    h.Step(2);
    // By default a stop ends the emission only: isPlaying turns false at once, while IsAlive stays
    // true until the particles are gone or cleared.
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive()) << "stopping lets the particles out fade";
    ps->Clear();
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(FxTest, ParticlesFollowActivationAndReachChildren) {
    GameObject* root = GameObject::Create("fx");
    auto* parent = root->AddComponent<ParticleSystem>();
    GameObject* child = GameObject::Create("sparks", root->transform());
    auto* sparks = child->AddComponent<ParticleSystem>();
    sparks->playOnAwake = false;
    // The component already started when it was added, before playOnAwake could be turned off, so
    // it has to be stopped and cleared by hand.
    sparks->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(sparks->isPlaying());
    // A Play on a running system does nothing, so the parent is stopped first to make the next
    // call a real start that reaches the child.
    parent->Stop();
    parent->Play();
    EXPECT_TRUE(sparks->isPlaying()) << "withChildren by default";
    // Passing false limits the call to this one system, and the child keeps playing.
    parent->Stop(false);
    EXPECT_FALSE(parent->isPlaying());
    EXPECT_TRUE(sparks->isPlaying());
    root->SetActive(false);
    EXPECT_FALSE(sparks->isPlaying());
    sparks->Play(false);
    EXPECT_FALSE(sparks->isPlaying()) << "an inactive effect does not play";
    // Activation starts again only what has playOnAwake: the parent plays and the sparks stay
    // still. The refused Play above is not remembered either.
    root->SetActive(true);
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_FALSE(sparks->isPlaying());
}

TEST_F(FxTest, ClipAnimationPlaysByNameForItsLength) {
    auto* anim = GameObject::Create("btn")->AddComponent<Animation>();
    // Each clip is a name, a length in seconds and whether it loops; "flash" ends after 4 frames.
    anim->clips = {{"flash", 0.5f, false}, {"idle", 1.0f, true}};
    anim->playAutomatically = false;
    // An unknown name returns false and is not counted as a play, as the total of 3 at the end
    // shows.
    EXPECT_FALSE(anim->Play("nope"));
    EXPECT_TRUE(anim->Play("flash"));
    EXPECT_TRUE(anim->IsPlaying("flash"));
    h.Step(3);
    EXPECT_TRUE(anim->isPlaying());
    h.Step(1);
    EXPECT_FALSE(anim->isPlaying());
    anim->clip = "idle";
    // Without a name, Play takes the clip named in `clip`.
    anim->Play();
    // Five seconds, far past the clip's length of one: only a looping clip is still playing.
    h.Step(40);
    EXPECT_TRUE(anim->IsPlaying("idle"));
    anim->Stop();
    anim->Play();
    EXPECT_EQ(anim->playCount, 3);
    anim->gameObject()->SetActive(false);
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(FxTest, AnimatorParametersAndTransitions) {
    // The cook: waits in "idle"; "isStart" takes it to "other"; past its middle, a trigger
    // takes it back.
    auto* a = GameObject::Create("cook")->AddComponent<Animator>();
    a->states = {{"idle", 1.0f, true, 1.0f}, {"other", 2.0f, false, 1.0f}};
    // The last value of a transition is its exit time as a fraction of the state's length; the
    // negative one makes no wait. "other" lasts 2 s, or 16 frames, so 0.5 is reached on its 8th
    // frame.
    a->transitions = {
        {"idle", "other", {{AnimatorCondition::Mode::If, "isStart", 0}}, -1.0f},
        {"other", "idle", {{AnimatorCondition::Mode::If, "reStart", 0}}, 0.5f},
    };
    h.Step(1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("idle"));
    a->SetBool("isStart", true);
    h.Step(1);
    EXPECT_EQ(a->currentState(), "other");
    // Cleared now, or the cook would leave "idle" again as soon as he is back in it.
    a->SetBool("isStart", false);
    a->SetTrigger("reStart");
    // Seven frames are 7/16 = 0.4375 of the state, short of 0.5. The trigger stays set while it
    // waits and is used on the next frame.
    h.Step(7);
    EXPECT_EQ(a->currentState(), "other") << "waits for its exit time";
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 7.0f / 16.0f);
    h.Step(1);
    EXPECT_EQ(a->currentState(), "idle");
    EXPECT_FALSE(a->GetBool("reStart")) << "a trigger is used up";

    a->speed = 2.0f;
    a->SetBool("isStart", true);
    h.Step(1);
    // The step before this one only made the change of state. These two frames at double speed are
    // 2 * 0.125 * 2 = 0.5 s, a quarter of the 2 s state.
    h.Step(2);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);

    // Flags the game never declared are made when set; unknown states are refused.
    a->SetBool("isWalk", true);
    EXPECT_TRUE(a->GetBool("isWalk"));
    EXPECT_FALSE(a->GetBool("isSleepUp"));
    a->Play("nowhere");
    EXPECT_EQ(h.LogCount("nowhere", true), 1u);
}

TEST_F(FxTest, SkeletonCompletionNoticeAfterTheAnimationsLength) {
    GameObject* bubble = GameObject::Create("bubble");
    auto* sk = bubble->AddComponent<SkeletonAnimation>();
    sk->animations = {{"appear", 0.5f}, {"idle", 0.25f}, {"add2", 1.0f}};
    std::vector<std::string> log;
    auto entry = sk->state.SetAnimation(0, "appear", false);
    ASSERT_TRUE(entry);
    // The frame number in the log pins the moment: 0.5 s is complete on frame 4. The entry's own
    // handlers are called before those of the state.
    entry->Complete += [&](TrackEntry* e) { log.push_back("entry:" + e->animationName + "@" + std::to_string(Time::frameCount())); };
    sk->state.Complete += [&](TrackEntry* e) { log.push_back("state:" + e->animationName); };
    // Added after SetAnimation and still heard, because Start is raised by a later update and not
    // inside the call.
    entry->Start += [&](TrackEntry*) { log.push_back("start"); };
    h.Step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    h.Step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "entry:appear@4", "state:appear"}));
    h.Step(8);
    EXPECT_EQ(log.size(), 3u) << "a one-off completes once and holds";
    EXPECT_EQ(sk->state.GetCurrent(0), entry);

    // Looping: a notice every loop; the time scales multiply.
    log.clear();
    // Four frames of 0.125 s at double speed make 1 s, and with a loop of 0.25 s that is one
    // completion in each frame. Only the state's handler logs them; the other one belongs to the
    // old entry.
    sk->timeScale = 2.0f;
    auto idle = sk->state.SetAnimation(0, "idle", true);
    int ends = 0;
    entry->End += [&](TrackEntry*) { ++ends; };
    h.Step(4);  // 1 s at double speed: four loops
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(ends, 0) << "End handlers added after the replacement do not hear it";
    idle->End += [&](TrackEntry*) { ++ends; };
    // Clearing raises End within the call, without waiting for a frame, and leaves the track
    // empty.
    sk->state.ClearTrack(0);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(sk->state.GetCurrent(0));

    // Unknown names are errors; an inactive skeleton does not move.
    EXPECT_FALSE(sk->state.SetAnimation(0, "missing", false));
    EXPECT_EQ(h.LogCount("Animation not found: missing", true), 1u);
    auto add = sk->state.SetAnimation(0, "add2", false);
    // Eight frames pass, but the track time stays at zero while the object is inactive.
    bubble->SetActive(false);
    h.Step(8);
    EXPECT_FLOAT_EQ(add->trackTime, 0.0f);
}

TEST_F(FxTest, SkeletonQueueAndAReplacingHandler) {
    auto* sg = GameObject::Create("transition")->AddComponent<SkeletonGraphic>();
    sg->animations = {{"add", 0.5f}, {"idle", 1.0f}};
    auto first = sg->state.SetAnimation(0, "add", false);
    // Queued behind "add": it becomes current when the 0.5 s are over, on the 4th frame, and
    // starts from zero.
    auto next = sg->state.AddAnimation(0, "idle", true);
    h.Step(4);
    EXPECT_EQ(sg->state.GetCurrent(0), next);
    EXPECT_FLOAT_EQ(next->trackTime, 0.0f);
    // A completion handler that sets another animation on its own track.
    int completions = 0;
    next->Complete += [&](TrackEntry*) {
        ++completions;
        // Replaces the very entry whose handler is running, so that entry must outlive the call.
        // Since it is off the track afterwards, the looping "idle" completes once and no more.
        sg->state.SetAnimation(0, "add", false);
    };
    h.Step(8);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(sg->state.GetCurrent(0)->animationName, "add");
}

TEST_F(FxTest, TimelinePlaysAtItsSpeedAndStopsAtTheEnd) {
    auto* pd = GameObject::Create("unit")->AddComponent<PlayableDirector>();
    pd->duration = 1.0f;
    EXPECT_EQ(pd->state(), PlayState::Playing);
    pd->Stop();
    EXPECT_EQ(pd->state(), PlayState::Paused);
    pd->Play();
    h.Step(2);
    // Rebuilding the graph keeps the time reached: 0.25 s before it, then two frames at double
    // speed add 0.5 s, which gives 0.75.
    pd->RebuildGraph();
    pd->SetSpeed(2.0);
    h.Step(2);
    EXPECT_DOUBLE_EQ(pd->time(), 0.75);
    // One more frame adds 0.25 s and reaches the duration of 1 s, where the timeline stops and its
    // time returns to zero.
    h.Step(1);
    EXPECT_EQ(pd->state(), PlayState::Paused);
    EXPECT_DOUBLE_EQ(pd->time(), 0.0);
    // No Play is called here: the change to Loop alone makes the state read as playing.
    pd->extrapolationMode = DirectorWrapMode::Loop;
    EXPECT_EQ(pd->state(), PlayState::Playing);
    EXPECT_EQ(pd->graphRebuilds, 1);
}

TEST_F(FxTest, RendererShownWhileEnabledOnAnActiveObject) {
    GameObject* go = GameObject::Create("sign");
    auto* r = go->AddComponent<MeshRenderer>();
    auto* text = go->AddComponent<TextMesh>();
    text->text = "8";
    EXPECT_TRUE(r->isVisible());
    r->SetEnabled(false);
    EXPECT_FALSE(r->isVisible());
    r->SetEnabled(true);
    go->SetActive(false);
    EXPECT_FALSE(r->isVisible());
    // A lookup by the base type finds the derived renderer.
    EXPECT_EQ(go->GetComponent<Renderer>(), r);
}

TEST(LocaleTest, ChineseLocalesCountAsChinese) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    // Script or region decides between simplified and traditional, and a bare "zh" is simplified.
    // Case, the separator (_ or -) and an encoding after the dot make no difference. "C" and
    // "POSIX" count as English, and a language not covered is Other.
    const Case cases[] = {
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified}, {"zh_CN", SystemLanguage::ChineseSimplified},
        {"zh-Hans-CN", SystemLanguage::ChineseSimplified},  {"zh_SG.GB2312", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::ChineseSimplified},          {"ZH_cn", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional}, {"zh-HK", SystemLanguage::ChineseTraditional},
        {"zh_Hant", SystemLanguage::ChineseTraditional},    {"ja_JP.UTF-8", SystemLanguage::Japanese},
        {"ko_KR", SystemLanguage::Korean},                  {"en_US.UTF-8", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},               {"POSIX", SystemLanguage::English},
        {"de_DE@euro", SystemLanguage::Other},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Application::SystemLanguageFromLocaleName(c.locale), c.language) << c.locale;
}

}  // namespace
