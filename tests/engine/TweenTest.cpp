// Tweens and sequences: timing, eases, loops, control, targets that go away.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ResetHooks.h"
#include "engine/fx/Tweens.h"
#include "tests/support/Harness.h"

using namespace engine;

namespace {

// Leaves registerContent off and the other options at their defaults. The fixture's harness uses
// it, and so do the plain tests at the end, which build their own harness.
HarnessOptions Bare() {
    HarnessOptions o;
    o.registerContent = false;
    return o;
}

// A text-like widget: a colour with alpha and a string.
struct FakeLabel : Component {
    // Starts opaque white, so fades begin at alpha 1. Fade, Color and TypeText take a FakeLabel
    // directly and change its color and text.
    glm::vec4 color{1.0f};
    std::string text;
};

class TweenTest : public ::testing::Test {
protected:
    // 1/8 s frames: every time below is exact in binary.
    void SetUp() override { h.engine().SetFrameTime(0.125f); }
    Transform* Make(const char* name = "obj") { return GameObject::Create(name)->transform(); }
    // Each test gets a new fixture and with it a new harness, so no tween carries over from one
    // test to the next.
    Harness h{Bare()};
};

TEST_F(TweenTest, EasesAreExactAtChosenFrames) {
    struct Case {
        Ease ease;
        float atHalf;
    };
    // The factors follow from the curves at t = 0.5: InExpo is 2^(10 * (0.5 - 1)) = 2^-5, OutQuad
    // is 1 - 0.5 * 0.5 = 0.75 and InQuad is 0.5 * 0.5 = 0.25.
    const Case cases[] = {
        {Ease::Linear, 0.5f},
        {Ease::InExpo, std::pow(2.0f, -5.0f)},
        {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},
        {Ease::InQuad, 0.25f},
    };
    for (const Case& c : cases) {
        Transform* t = Make();
        t->localPosition = {0, 10, 0};
        Tween tw = Tweens::LocalMoveY(t, 50.0f, 1.0f).SetEase(c.ease);
        h.Step(4);  // 0.5 s
        // The move covers 40 units from 10, so OutQuad stands at 10 + 40 * 0.75 = 40 here. A start
        // other than zero shows that the ease scales the distance and not the end value.
        EXPECT_FLOAT_EQ(t->localPosition.y, 10.0f + 40.0f * c.atHalf) << static_cast<int>(c.ease);
        EXPECT_TRUE(tw.IsPlaying());
        h.Step(4);
        EXPECT_FLOAT_EQ(t->localPosition.y, 50.0f);
        EXPECT_FALSE(tw.IsActive()) << "auto-killed when done";
    }
    EXPECT_FLOAT_EQ(EaseValue(Ease::InExpo, 0.25f), std::pow(2.0f, 10.0f * (0.25f - 1.0f)));
    // The ends must be exactly 0 and 1 even where the formula only comes near: 2^(10 * (t - 1)) is
    // still about 0.001 at t = 0. Otherwise a tween would jump a little at its start or miss its
    // end value.
    for (Ease e : {Ease::OutBack, Ease::InOutExpo, Ease::OutBounce, Ease::InElastic}) {
        EXPECT_EQ(EaseValue(e, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(e, 1.0f), 1.0f);
    }
}

TEST_F(TweenTest, StartValueIsReadWhenTheTweenFirstRunsAfterItsDelay) {
    Transform* t = Make();
    int completes = 0;
    // The delay takes 2 frames and the move 4, so it completes on the sixth frame. The end stays
    // 10 wherever the object is moved meanwhile; only the start is read late.
    Tween tw = Tweens::LocalMoveX(t, 10.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f).OnComplete([&] { ++completes; });
    t->localPosition.x = 6.0f;  // moved after the tween was made
    h.Step(1);                  // within the delay
    EXPECT_FLOAT_EQ(t->localPosition.x, 6.0f);
    t->localPosition.x = 2.0f;  // still before its first run
    h.Step(1);                  // the delay ends: the start is read
    EXPECT_FLOAT_EQ(t->localPosition.x, 2.0f);
    h.Step(2);
    EXPECT_FLOAT_EQ(t->localPosition.x, 6.0f);  // from 2 to 10, halfway
    h.Step(2);
    EXPECT_FLOAT_EQ(t->localPosition.x, 10.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, RelativeMoveAndScaleEndFromWhereTheyStart) {
    Transform* t = Make();
    t->localPosition = {1, 2, 3};
    // SetRelative makes 100 a distance, so the move ends at 2 + 100 = 102. The scale below is not
    // relative: it ends at 1.5 on all three axes, which the single number stands for.
    Tweens::LocalMoveY(t, 100.0f, 1.0f).SetRelative();
    Tweens::Scale(t, 1.5f, 1.0f);
    h.Step(8);
    EXPECT_FLOAT_EQ(t->localPosition.y, 102.0f);
    EXPECT_FLOAT_EQ(t->localPosition.x, 1.0f);
    EXPECT_EQ(t->localScale, glm::vec3(1.5f));
}

// A component that makes a tween in its per-frame step: it moves in the same frame.
struct MakesTweenInUpdate : Component {
    Tween made;
    void Update() override {
        // The empty handle marks that no tween was made yet. Without this test every frame would
        // add another tween.
        if (!made.valid()) made = Tweens::LocalMoveX(transform(), 8.0f, 1.0f).SetEase(Ease::Linear);
    }
};

TEST_F(TweenTest, ATweenMadeBeforeTheTweenPhaseMovesInThatFrame) {
    auto* c = GameObject::Create("maker")->AddComponent<MakesTweenInUpdate>();
    h.Step(1);
    // One frame is an eighth of the 8 units. Were the new tween first stepped a frame later, x
    // would still be 0 here and the tween would need a ninth frame to end.
    EXPECT_FLOAT_EQ(c->transform()->localPosition.x, 1.0f);
    h.Step(7);
    EXPECT_FLOAT_EQ(c->transform()->localPosition.x, 8.0f);
    EXPECT_FALSE(c->made.IsActive());
}

TEST_F(TweenTest, SequencePlacesTweensIntervalsAndCallbacksInOrder) {
    Transform* t = Make();
    std::vector<std::string> log;
    // Notes the frame as well as the name, so the log proves both the order and the time of each
    // callback.
    auto at = [&](const char* what) { log.push_back(std::string(what) + "@" + std::to_string(Time::frameCount())); };
    Sequence s = Sequence::Create();
    // Before the prepends the first move runs from 0 to 0.5 s, the joined scale from 0 to 0.25 s,
    // the callback sits at 0.5 s, and after the interval the way back runs from 0.75 to 1.25 s.
    // PrependInterval then shifts all of it by 0.25 s, the inserted callback from 0.125 to 0.375 s
    // too, and the last callback is put at 0. That makes 1.5 s in all.
    s.Append(Tweens::LocalMoveX(t, 10.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { at("moveX"); }))
        .Join(Tweens::ScaleX(t, 3.0f, 0.25f).SetEase(Ease::Linear).OnComplete([&] { at("scaleX"); }))
        .AppendCallback([&] { at("afterMove"); })
        .AppendInterval(0.25f)
        .Append(Tweens::LocalMoveX(t, 0.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { at("back"); }))
        .InsertCallback(0.125f, [&] { at("inserted"); })
        .PrependInterval(0.25f)
        .PrependCallback([&] { at("first"); })
        .OnComplete([&] { at("done"); });
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    h.Step(2);  // the prepended interval
    EXPECT_FLOAT_EQ(t->localPosition.x, 0.0f);
    h.Step(2);
    // At 0.5 s the shifted move has run 0.25 of its 0.5 s, while the shorter scale is done.
    EXPECT_FLOAT_EQ(t->localPosition.x, 5.0f);
    EXPECT_FLOAT_EQ(t->localScale.x, 3.0f);
    h.Step(4);  // the interval
    EXPECT_FLOAT_EQ(t->localPosition.x, 10.0f);
    h.Step(2);
    EXPECT_FLOAT_EQ(t->localPosition.x, 5.0f) << "the second move starts where the first ended";
    h.Step(2);
    EXPECT_FLOAT_EQ(t->localPosition.x, 0.0f);
    // Frame numbers are the shifted times multiplied by 8: the inserted callback at 0.375 s runs
    // in frame 3. Where times are equal, a tween's own completion comes before the callback
    // appended after it, and the last tween's before that of the sequence. The callback at time 0
    // runs in the first frame.
    const std::vector<std::string> expected = {"first@1",    "inserted@3", "scaleX@4", "moveX@6",
                                               "afterMove@6", "back@12",   "done@12"};
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    Transform* a = Make("a");
    Transform* b = Make("b");
    int steps = 0, completes = 0;
    // Three loops of 1 s. The step callback runs at the end of each loop, the last included, and
    // the completion callback just once after all three.
    Tween restart = Tweens::LocalMoveX(a, 8.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3, LoopType::Restart)
                        .OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    Tween yoyo = Tweens::LocalMoveX(b, 8.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // After 1.25 s the restarting tween is a quarter of the way from 0 again, at 2, while the
    // other is on its way back from 8, at 6.
    h.Step(8 + 2);  // a quarter into the second loop
    EXPECT_FLOAT_EQ(a->localPosition.x, 2.0f);
    EXPECT_FLOAT_EQ(b->localPosition.x, 6.0f);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(restart.CompletedLoops(), 1);
    h.Step(14);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(a->localPosition.x, 8.0f);
    EXPECT_FALSE(restart.IsActive());
    EXPECT_FLOAT_EQ(b->localPosition.x, 8.0f);  // there, back, there again
    // Another 100 s add 100 loops to the 3 already done.
    h.Step(8 * 100);
    EXPECT_TRUE(yoyo.IsPlaying()) << "endless";
    EXPECT_EQ(yoyo.CompletedLoops(), 103);
}

TEST_F(TweenTest, SequenceLoopsBackAndForthAndPauses) {
    // The task icon's pulse: up then down, endless back and forth, paused until wanted.
    Transform* icon = Make("icon");
    Sequence pulse = Sequence::Create();
    pulse.Append(Tweens::Scale(icon, glm::vec3(1.5f, 1.5f, 1.0f), 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::Scale(icon, glm::vec3(1.0f), 0.5f).SetEase(Ease::Linear))
        .SetAutoKill(false)
        .SetLoops(-1, LoopType::Yoyo);
    // Stops it before its first frame, so the scale has not moved after the four frames below.
    pulse.Pause();
    h.Step(4);
    EXPECT_EQ(icon->localScale, glm::vec3(1.0f));
    pulse.Play();
    // In the 0.5 s upward half, a quarter second gives half of the rise from 1 to 1.5.
    h.Step(2);
    EXPECT_FLOAT_EQ(icon->localScale.x, 1.25f);
    // The pulse is now at 0.625 s, a quarter into the downward half: 1.5 - 0.5 * 0.25 = 1.375.
    h.Step(3);
    EXPECT_FLOAT_EQ(icon->localScale.x, 1.375f);  // on its way down (0.625 s)
    // The backward loop plays the whole timeline in reverse, so at 1.25 s its position is 0.75 s,
    // the middle of the second tween, and the scale grows again. Restarting the children from the
    // front would give 1.25 here as well, but the icon would reach 1.5 by its first tween.
    h.Step(3 + 2);                               // the backward loop, 0.25 s in: going up again
    EXPECT_FLOAT_EQ(icon->localScale.x, 1.25f);
    h.Step(2);
    EXPECT_FLOAT_EQ(icon->localScale.x, 1.5f);
    pulse.Pause();
    h.Step(5);
    EXPECT_FLOAT_EQ(icon->localScale.x, 1.5f);
    EXPECT_TRUE(pulse.IsActive());
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    Transform* a = Make("a");
    Transform* b = Make("b");
    int killed = 0;
    Tween a1 = Tweens::LocalMoveX(a, 8.0f, 1.0f).OnKill([&] { ++killed; });
    Tween a2 = Tweens::Scale(a, 2.0f, 1.0f).OnKill([&] { ++killed; });
    Tween b1 = Tweens::LocalMoveX(b, 8.0f, 1.0f).SetEase(Ease::Linear);
    h.Step(2);
    EXPECT_TRUE(Tweens::IsTweening(a));
    // Two frames have moved it part of the way; the value must stay just as it is after the kill.
    glm::vec3 held = a->localPosition;
    // Returns how many tweens it stopped, and has run their kill callbacks by the time it returns.
    EXPECT_EQ(Tweens::KillTweensOf(a), 2);
    EXPECT_EQ(killed, 2);
    EXPECT_FALSE(a1.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(a));
    h.Step(2);
    EXPECT_EQ(a->localPosition, held);
    // Four frames of an eighth second at 8 units a second: the other object's tween has not lost a
    // frame.
    EXPECT_FLOAT_EQ(b->localPosition.x, 4.0f);
    EXPECT_TRUE(b1.IsPlaying());
    EXPECT_EQ(Tweens::KillTweensOf(a), 0);

    // Kill with complete jumps to the end first.
    int completes = 0;
    Tweens::LocalMoveY(b, 5.0f, 1.0f).OnComplete([&] { ++completes; });
    // Completes both tweens of b: the new one, which has not run a single frame, and the older
    // move along x, which jumps from 4 to 8.
    Tweens::KillTweensOf(b, true);
    EXPECT_FLOAT_EQ(b->localPosition.y, 5.0f);
    EXPECT_FLOAT_EQ(b->localPosition.x, 8.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, DestroyedTargetStopsSilently) {
    GameObject* go = GameObject::Create("doomed");
    Transform* t = go->transform();
    GameObject* other = GameObject::Create("other");
    int calls = 0;
    Tween tw = Tweens::LocalMoveX(t, 8.0f, 1.0f)
                   .OnUpdate([&] { ++calls; })
                   .OnComplete([&] { ++calls; })
                   .OnKill([&] { ++calls; });
    Sequence seq = Sequence::Create();
    // The first tween has a live target and the second the doomed one, whose turn would come at
    // 0.5 s. The target is gone after the third frame, at 0.375 s, and the sequence must end
    // without its later callbacks.
    seq.Append(Tweens::Scale(other->transform(), 2.0f, 0.5f))
        .Append(Tweens::Scale(t, 2.0f, 0.5f))
        .AppendCallback([&] { ++calls; })
        .OnComplete([&] { ++calls; })
        .OnKill([&] { ++calls; });
    // A tween on a live object whose callbacks reach a component that goes away.
    auto* owner = GameObject::Create("owner")->AddComponent<FakeLabel>();
    // The tween's target lives on, so only SetLink ties it to owner. The completion callback holds
    // a plain pointer to owner and must not run once that is destroyed.
    Tween linked = Tweens::LocalMoveX(other->transform(), 3.0f, 2.0f).SetLink(owner).OnComplete([owner] {
        owner->text = "never";
    });
    h.Step(2);
    Destroy(go);
    Destroy(owner->gameObject());
    h.Step(1);  // gone at the end of this frame
    // Read only now, because the update callback may still count while the object waits for the
    // end of its frame.
    int before = calls;
    // 20 frames are 2.5 s, longer than any of the tweens had left, so a callback that still could
    // run would have done so.
    h.Step(20);
    EXPECT_EQ(calls, before);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FALSE(linked.IsActive());
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
    // Control through the handles of dead tweens does nothing.
    tw.Restart();
    seq.Complete();
    h.Step(1);
    EXPECT_EQ(calls, before);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, RestartGoesBackToTheFirstStartValues) {
    // The loading hint: rise 50 while fading out, kept, restarted from its completion.
    Transform* hint = Make("hint");
    auto* label = hint->gameObject()->AddComponent<FakeLabel>();
    hint->localPosition = {0, 100, 0};
    int rounds = 0;
    Sequence seq = Sequence::Create();
    // The rise and the fade both take 2 s, or 16 frames. At half time the linear rise is at 125,
    // while InExpo has taken just 2^-5 from the alpha.
    seq.Append(Tweens::LocalMoveY(hint, 150.0f, 2.0f).SetEase(Ease::Linear))
        .Join(Tweens::Fade(label, 0.0f, 2.0f).SetEase(Ease::InExpo))
        .SetAutoKill(false)
        .OnComplete([&] {
            ++rounds;
            // The callback reaches the handle by reference, so seq must outlive every run of the
            // sequence. The test kills the sequence before its locals go.
            seq.Restart();
        });
    h.Step(8);
    EXPECT_FLOAT_EQ(hint->localPosition.y, 125.0f);
    EXPECT_FLOAT_EQ(label->color.a, 1.0f - std::pow(2.0f, -5.0f));
    h.Step(8);
    EXPECT_EQ(rounds, 1);
    // The restart takes effect at once, inside the completing frame: the object never rests at 150
    // after the step.
    EXPECT_FLOAT_EQ(hint->localPosition.y, 100.0f) << "restarted from the completion";
    EXPECT_FLOAT_EQ(label->color.a, 1.0f);
    // Half a second of the 2 s is a quarter of the 50 units: 112.5.
    h.Step(4);
    EXPECT_FLOAT_EQ(hint->localPosition.y, 112.5f);

    // A restart while running goes back to the values first read, wherever the hint is now.
    hint->localPosition.y = -40.0f;
    seq.Restart();
    // Checked before any frame runs, so Restart itself writes the start value. Were the start read
    // anew, the rise would begin at -40.
    EXPECT_FLOAT_EQ(hint->localPosition.y, 100.0f);
    h.Step(16);
    EXPECT_EQ(rounds, 2);
    // The completion callback has just restarted the sequence again, so it would go on without end
    // if it were not killed here.
    seq.Kill();
    h.Step(1);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, FloatingTipRestartsItsRiseAndHides) {
    Transform* tip = Make("Tip");
    Sequence quence = Sequence::Create();
    // The rise takes 8 frames and the interval 8 more, so the callback that resets and hides the
    // tip runs on frame 16.
    quence.Append(Tweens::LocalMoveY(tip, 100.0f, 1.0f).SetRelative().SetEase(Ease::Linear))
        .AppendInterval(1.0f)
        .AppendCallback([tip] {
            tip->localPosition = glm::vec3(0.0f);
            tip->gameObject()->SetActive(false);
        });
    quence.Pause();
    // Can be called at any time: Restart also plays a paused or a finished sequence. Auto-kill is
    // turned off first so that the sequence survives its end and the next call can use it again.
    auto show = [&] {
        tip->gameObject()->SetActive(true);
        quence.SetAutoKill(false);
        quence.Restart();
    };
    show();
    h.Step(4);
    EXPECT_FLOAT_EQ(tip->localPosition.y, 50.0f);
    show();  // half a second later
    // The second call goes back to the stored start. A relative rise counted from the current 50
    // would drift upwards with every call.
    EXPECT_FLOAT_EQ(tip->localPosition.y, 0.0f);
    // 15 frames are one short of the 2 s. A timeline left running from the first call would have
    // hidden the tip after 12.
    h.Step(15);
    EXPECT_TRUE(tip->gameObject()->activeSelf());
    h.Step(1);  // 2 s after the second call
    EXPECT_FALSE(tip->gameObject()->activeSelf());
    EXPECT_TRUE(quence.IsActive());
    EXPECT_TRUE(quence.IsComplete());
}

TEST_F(TweenTest, PunchGoesOutAndComesBackExactly) {
    Transform* hand = Make("hand");
    hand->localPosition = {5, 5, 0};
    // One swing in 4 frames, without elasticity, so the object never passes to the other side of
    // its start.
    Tween punch = Tweens::PunchPosition(hand, {20, 20, 0}, 0.5f, 1, 0.0f).SetEase(Ease::Linear);
    float highest = 0;
    for (int i = 0; i < 3; ++i) {
        h.Step(1);
        EXPECT_GT(hand->localPosition.y, 5.0f);
        highest = std::max(highest, hand->localPosition.y);
    }
    EXPECT_FLOAT_EQ(highest, 25.0f);  // at the middle: sin(pi/2)
    h.Step(1);
    // The comparison is exact although sin(pi) in floating point is not quite 0, so the last frame
    // has to end on the stored start itself.
    EXPECT_EQ(hand->localPosition, glm::vec3(5, 5, 0));
    EXPECT_FALSE(punch.IsActive());

    // With elasticity the swings pass the start the other way; scale punches the same way.
    Transform* s = Make("s");
    Tweens::PunchScale(s, glm::vec3(1.0f), 1.0f, 4, 1.0f).SetEase(Ease::Linear);
    // Begins at the resting scale, so only a swing below it can lower the value.
    float lowest = 1;
    for (int i = 0; i < 7; ++i) {
        h.Step(1);
        lowest = std::min(lowest, s->localScale.x);
    }
    EXPECT_LT(lowest, 1.0f);
    h.Step(1);
    EXPECT_EQ(s->localScale, glm::vec3(1.0f));
}

TEST_F(TweenTest, ShakeStaysWithinStrengthFadesAndEndsAtStart) {
    Transform* tip = Make("tip");
    tip->localPosition = {0, 10, 0};
    // No randomness: plain back and forth along y.
    Tween shake = Tweens::ShakePosition(tip, 2.0f, glm::vec3(0, 30, 0), 4, 0.0f, true).SetEase(Ease::Linear);
    std::vector<float> ys;
    for (int i = 0; i < 16; ++i) {
        h.Step(1);
        ys.push_back(tip->localPosition.y - 10.0f);
        EXPECT_FLOAT_EQ(tip->localPosition.x, 0.0f);
        EXPECT_LE(std::abs(ys.back()), 30.0f + 1e-4f);
    }
    // 8 steps of 0.25 s: at each step an offset of alternating sign, shrinking.
    EXPECT_FLOAT_EQ(ys[1], 30.0f);
    EXPECT_LT(ys[3], 0.0f);
    EXPECT_GT(ys[5], 0.0f);
    EXPECT_LT(std::abs(ys[13]), std::abs(ys[3]));
    EXPECT_EQ(tip->localPosition, glm::vec3(0, 10, 0));
    EXPECT_FALSE(shake.IsActive());

    // With randomness every offset still stays within the strength on every axis.
    Transform* tips = Make("Tips");
    // The directions are random here, so only the bound is checked for each frame, and then the
    // exact return to the start.
    Tweens::ShakeScale(tips, 1.0f, 1.0f, 10, 90.0f, true);
    for (int i = 0; i < 8; ++i) {
        h.Step(1);
        for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::abs(tips->localScale[axis] - 1.0f), 1.0f + 1e-4f);
    }
    EXPECT_EQ(tips->localScale, glm::vec3(1.0f));
}

TEST_F(TweenTest, TypewriterCountsCharactersNotBytesOrTags) {
    auto* label = GameObject::Create("label")->AddComponent<FakeLabel>();
    // Four visible characters in 1 s give one every two frames; the tags take no time.
    Tweens::TypeText(label, "<color=#f00>ab</color>cd", 1.0f).SetEase(Ease::Linear);
    h.Step(2);
    // The closing tag is there although only one of its two characters is shown, so the markup is
    // complete on each frame.
    EXPECT_EQ(label->text, "<color=#f00>a</color>");
    h.Step(2);
    EXPECT_EQ(label->text, "<color=#f00>ab</color>");
    h.Step(2);
    EXPECT_EQ(label->text, "<color=#f00>ab</color>c");
    h.Step(2);
    EXPECT_EQ(label->text, "<color=#f00>ab</color>cd");

    std::string typed;
    // Four characters in 0.5 s, one a frame. The first three take 3 bytes each in UTF-8, 10 bytes
    // in all with the last, so half the bytes would cut the second character apart.
    Tweens::Typewriter([&](const std::string& s) { typed = s; }, "\u5178\u72f1\u957f!", 0.5f).SetEase(Ease::Linear);
    h.Step(2);
    EXPECT_EQ(typed, "\u5178\u72f1");
    h.Step(2);
    EXPECT_EQ(typed, "\u5178\u72f1\u957f!");
}

TEST_F(TweenTest, PauseHoldsRewindAndCompleteJump) {
    Transform* t = Make();
    int completes = 0;
    Tween tw = Tweens::LocalMoveX(t, 8.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completes; });
    h.Step(2);
    tw.Pause();
    // Frames that pass while paused do not count: x stays at 2 and goes on from there after Play.
    h.Step(3);
    EXPECT_FLOAT_EQ(t->localPosition.x, 2.0f);
    EXPECT_FALSE(tw.IsPlaying());
    tw.Play();
    h.Step(2);
    EXPECT_FLOAT_EQ(t->localPosition.x, 4.0f);
    // Jumps to the end and calls the completion callback before it returns. With auto-kill off the
    // tween stays usable.
    tw.Complete();
    EXPECT_FLOAT_EQ(t->localPosition.x, 8.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(tw.IsActive());
    tw.Play();  // a finished tween does not play again by itself
    h.Step(2);
    EXPECT_FLOAT_EQ(t->localPosition.x, 8.0f);
    // Goes back to the start and waits there; the frames below change nothing until Play.
    tw.Rewind();
    EXPECT_FLOAT_EQ(t->localPosition.x, 0.0f);
    h.Step(2);
    EXPECT_FLOAT_EQ(t->localPosition.x, 0.0f);
    tw.Play();
    h.Step(2);
    EXPECT_FLOAT_EQ(t->localPosition.x, 2.0f);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheTweenGoesOn) {
    Transform* t = Make();
    int after = 0;
    Sequence s = Sequence::Create();
    // Each move takes 2 frames, with the throwing callback between them. The exception has to be
    // caught around the callback alone, since the second move and the completion still come on
    // time, at frame 4.
    s.Append(Tweens::LocalMoveX(t, 1.0f, 0.25f))
        .AppendCallback([] { throw std::runtime_error("broken handler"); })
        .Append(Tweens::LocalMoveX(t, 2.0f, 0.25f))
        .OnComplete([&] { ++after; });
    h.Step(4);
    EXPECT_EQ(h.LogCount("broken handler", true), 1u);
    EXPECT_EQ(after, 1);
    EXPECT_FLOAT_EQ(t->localPosition.x, 2.0f);
}

TEST_F(TweenTest, GenericSetterAndColourFades) {
    auto* label = GameObject::Create("label")->AddComponent<FakeLabel>();
    float value = 2.0f;
    // The start value comes through the first function and each new value goes through the second.
    // Both reach the local by reference, so it must outlive the tween, which ends within this
    // test.
    Tweens::To<float>([&] { return value; }, [&](const float& v) { value = v; }, 6.0f, 0.5f).SetEase(Ease::Linear);
    Tweens::Color(label, glm::vec4(0, 0, 1, 0.5f), 0.5f).SetEase(Ease::Linear);
    h.Step(2);
    EXPECT_FLOAT_EQ(value, 4.0f);
    // From white to blue at half alpha, halfway: red falls from 1 to 0.5 and alpha from 1 to 0.75,
    // while blue stays 1.
    EXPECT_FLOAT_EQ(label->color.r, 0.5f);
    EXPECT_FLOAT_EQ(label->color.a, 0.75f);
    h.Step(2);
    EXPECT_EQ(label->color, glm::vec4(0, 0, 1, 0.5f));
    // A missing target gives an empty handle and an error, never a crash.
    Tween none = Tweens::Move(nullptr, glm::vec3(1.0f), 1.0f);
    EXPECT_FALSE(none.valid());
    none.Restart();
    EXPECT_EQ(h.LogCount("missing target", true), 1u);
}

TEST_F(TweenTest, DelayedCallAndSequenceRefusesLateTweens) {
    Transform* t = Make();
    int called = 0;
    Tweens::DelayedCall(0.5f, [&] { ++called; });
    Sequence s = Sequence::Create();
    s.Append(Tweens::LocalMoveX(t, 1.0f, 1.0f));
    // Three frames are 0.375 s, just short of the 0.5 s delay.
    h.Step(3);
    EXPECT_EQ(called, 0);
    h.Step(1);
    EXPECT_EQ(called, 1);
    s.Append(Tweens::LocalMoveY(t, 1.0f, 1.0f));  // too late: it has started
    // The refused tween leaves the sequence as it was; appended, it would have made the duration 2
    // s.
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    EXPECT_EQ(h.LogCount("already started", true), 1u);
}

}  // namespace

namespace {

// Frame times that are not exact in binary still end a tween on the frame its duration names.
TEST(TweenFrameTest, DurationEndsOnItsFrameWithInexactFrameTimes) {
    // These floats lie a little above or below the true value. 100 frames of the float 1/50 add up
    // to just under 2 s, so a plain comparison with the duration would need one frame more.
    for (float frame : {1.0f / 30.0f, 1.0f / 50.0f, 1.0f / 60.0f, 0.1f}) {
        Harness h(Bare());
        h.engine().SetFrameTime(frame);
        Transform* t = GameObject::Create("t")->transform();
        // Rounds because the quotient can fall just short: 2 divided by the float 1/30 is about
        // 59.999997, which a plain cast would cut to 59.
        const int frames = static_cast<int>(std::lround(2.0 / frame));
        Tween tw = Tweens::LocalMoveY(t, 1.0f, 2.0f).SetEase(Ease::Linear);
        h.Step(frames - 1);
        EXPECT_TRUE(tw.IsPlaying()) << frame;
        EXPECT_LT(t->localPosition.y, 1.0f);
        h.Step(1);
        EXPECT_FALSE(tw.IsActive()) << frame;
        EXPECT_EQ(t->localPosition.y, 1.0f);
    }
}

// Process-wide state reset by hand while an engine runs: the old tween system's frame hook goes
// quiet and a new one steps tweens once per frame.
TEST(TweenFrameTest, ResetByHandLeavesNoStaleFrameHook) {
    Harness h(Bare());
    h.engine().SetFrameTime(0.125f);
    Transform* t = GameObject::Create("t")->transform();
    Tween old = Tweens::LocalMoveX(t, 8.0f, 1.0f).SetEase(Ease::Linear);
    h.Step(1);
    // The first tween has moved one frame by now, to x = 1, and must stop there.
    RunResetHooks();
    Tween fresh = Tweens::LocalMoveY(t, 8.0f, 1.0f).SetEase(Ease::Linear);
    h.Step(2);
    EXPECT_FLOAT_EQ(t->localPosition.x, 1.0f);
    // Two frames at 1 unit a frame. If the old hook also stepped the new system, y would be 4.
    EXPECT_FLOAT_EQ(t->localPosition.y, 2.0f);
}

}  // namespace
