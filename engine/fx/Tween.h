#pragma once
// Tweens: values that change over game time, driven once per frame in the tween phase (after
// routines and delayed calls, before the late steps).
//
//   Tween t = Tweens::LocalMoveY(tip, 100.0f, 1.0f).SetRelative().SetEase(Ease::Linear);
//   Sequence s = Sequence::Create();
//   s.Append(Tweens::LocalMoveY(hint, y + 50, 2)).Join(Tweens::Fade(text, 0, 2).SetEase(Ease::InExpo));
//   s.SetAutoKill(false).OnComplete([this] { NextHint(); });
//
// Rules the game relies on:
// - A tween plays at once. One made before the tween phase of a frame advances by that frame's
//   time in it; one made during the tween phase (in a callback) starts in the next frame.
// - Start values are read when the tween first runs (after its delay), not when it is made, and
//   kept: Restart goes back to them, it does not read them again.
// - Default ease: OutQuad for tweens, Linear for sequences. Auto-kill is on by default: a
//   finished tween is killed and its handle goes inactive; SetAutoKill(false) keeps it for
//   Restart.
// - A tween stops silently, with no callback at all, once its target (or the object given to
//   SetLink) is destroyed; a sequence stops once any of its tweens' targets is. Callbacks that
//   reach into an object other than the target should SetLink that object.
// - Tweens inside a sequence are driven by it: set them up before adding them; their own
//   delay becomes part of their place in the sequence, endless loops count once, and they are
//   not controlled through their own handles.
// - Every callback is guarded: an exception is logged and the tween goes on.
// - Tweens keep running while their target's object is inactive.
// - Stepping allocates nothing; making a tween does.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/EngineSystem.h"
#include "engine/fx/Ease.h"

namespace engine {

class Engine;

enum class LoopType { Restart, Yoyo };

namespace tween_detail {

// The shared state behind every handle of one tween or sequence.
class Core {
public:
    virtual ~Core() = default;

    // Settings.
    float duration = 0.0f;  // one loop
    int loops = 1;          // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float delay = 0.0f;
    bool autoKill = true;
    bool relative = false;
    bool realTime = false;

    const Object* target = nullptr;
    std::weak_ptr<const char> targetToken;
    bool hasTarget = false;
    std::weak_ptr<const char> linkToken;
    bool hasLink = false;

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // State.
    bool playing = true;
    bool started = false;
    bool complete = false;
    bool killed = false;
    bool sequenced = false;   // owned and driven by a sequence
    bool freshLoop = true;    // nothing of the current loop has been shown yet
    bool delayDone = false;
    double elapsedDelay = 0.0;
    double fullPosition = 0.0;  // time into the tween, all loops
    int completedLoops = 0;
    uint32_t generation = 0;    // bumped by every jump, so a callback that jumps ends the step that called it

    void SetTarget(const Object* o);
    void SetLink(const Object* o);
    bool SelfAlive() const;
    // Not killed and not driven by a sequence: stepped and controlled on its own.
    bool Standalone() const { return !killed && !sequenced; }
    virtual bool Alive() const { return SelfAlive(); }  // a sequence also asks its tweens

    double TotalDuration() const;  // infinity for endless loops
    bool IsSequence() const { return isSequence_; }

    // Moves to `target` seconds into the tween (all loops), showing the values on the way and
    // firing callbacks when `callbacks` is set. Returns false if a callback killed or jumped it.
    bool GotoFull(double target, bool callbacks);
    // One frame of a tween that is not inside a sequence.
    void RootStep(double dt);

    void Kill(bool silently);
    void Restart(bool includeDelay);
    void Rewind();
    void Complete();
    void ResetState();            // back to the start of the first loop, without showing anything
    virtual void ShowStart() = 0;  // shows the start values (only once started)

protected:
    explicit Core(bool isSequence) : isSequence_(isSequence) {}
    virtual void Startup() {}
    virtual void OnKilled() {}
    // Shows the current loop `loopIndex` moving from `from` to `to` seconds into it.
    virtual bool RenderSegment(int loopIndex, double from, double to, bool callbacks) = 0;
    // Runs one of the callbacks above; false if it killed or jumped the tween.
    bool FireSlot(std::function<void()> Core::*slot);

private:
    bool isSequence_;
};

class SequenceCore;

}  // namespace tween_detail

class Tween;
class Sequence;

namespace tween_detail {
// The control surface shared by Tween and Sequence handles; setters return the handle itself so
// that calls chain. A default handle holds nothing; calls through it do nothing.
template <class Self>
class TweenApi {
public:
    bool valid() const { return static_cast<bool>(core_); }
    bool IsActive() const { return core_ && !core_->killed; }
    bool IsPlaying() const { return IsActive() && core_->playing && !core_->complete; }
    bool IsComplete() const { return core_ && core_->complete; }
    int CompletedLoops() const { return core_ ? core_->completedLoops : 0; }
    int Loops() const { return core_ ? core_->loops : 0; }
    float Duration(bool includeLoops = true) const;  // -1 for endless loops
    float Elapsed(bool includeLoops = true) const;   // seconds played (after the delay)
    float ElapsedPercentage(bool includeLoops = true) const;
    const Object* target() const { return core_ ? core_->target : nullptr; }

    Self& SetEase(Ease e) { if (Controllable()) core_->ease = e; return self(); }
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        if (Controllable()) {
            core_->loops = count == 0 ? 1 : count;
            core_->loopType = type;
        }
        return self();
    }
    Self& SetDelay(float seconds) { if (Controllable()) core_->delay = seconds > 0 ? seconds : 0.0f; return self(); }
    Self& SetAutoKill(bool on = true) { if (core_ && !core_->sequenced) core_->autoKill = on; return self(); }
    Self& SetRelative(bool on = true) { if (Controllable() && !core_->started) core_->relative = on; return self(); }
    // Real time instead of game time (the same while the game's time scale is 1).
    Self& SetUpdate(bool independentOfTimeScale) { if (core_) core_->realTime = independentOfTimeScale; return self(); }
    Self& SetTarget(const Object* o) { if (core_) core_->SetTarget(o); return self(); }
    Self& SetLink(const Object* o) { if (core_) core_->SetLink(o); return self(); }

    Self& OnStart(std::function<void()> f) { if (core_) core_->onStart = std::move(f); return self(); }
    Self& OnUpdate(std::function<void()> f) { if (core_) core_->onUpdate = std::move(f); return self(); }
    Self& OnStepComplete(std::function<void()> f) { if (core_) core_->onStepComplete = std::move(f); return self(); }
    Self& OnComplete(std::function<void()> f) { if (core_) core_->onComplete = std::move(f); return self(); }
    Self& OnKill(std::function<void()> f) { if (core_) core_->onKill = std::move(f); return self(); }

    // Control (ignored on a tween inside a sequence and on a killed one).
    void Play() { if (Controllable()) core_->playing = true; }
    void Pause() { if (Controllable()) core_->playing = false; }
    void TogglePause() { if (Controllable()) core_->playing = !core_->playing; }
    // From the beginning: start values shown again, loops and delay from zero, playing.
    void Restart(bool includeDelay = true) { if (Controllable()) core_->Restart(includeDelay); }
    // To the beginning, paused.
    void Rewind() { if (Controllable()) core_->Rewind(); }
    // To the end at once, with the completion callbacks (endless loops: nothing).
    void Complete() { if (Controllable()) core_->Complete(); }
    // Stops it for good (OnKill runs); with complete, jumps to the end first.
    void Kill(bool complete = false) {
        if (!Controllable()) return;
        if (complete) core_->Complete();
        if (!core_->killed) core_->Kill(false);
    }

    bool operator==(const TweenApi& o) const { return core_ == o.core_; }
    const std::shared_ptr<Core>& core() const { return core_; }

protected:
    TweenApi() = default;
    explicit TweenApi(std::shared_ptr<Core> c) : core_(std::move(c)) {}
    bool Controllable() const { return core_ && core_->Standalone(); }
    Self& self() { return static_cast<Self&>(*this); }
    std::shared_ptr<Core> core_;
};
}  // namespace tween_detail

class Tween : public tween_detail::TweenApi<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<tween_detail::Core> c) : TweenApi(std::move(c)) {}
    Tween(const Sequence& s);  // a sequence is a tween too (to nest it or keep it generically)
};

class Sequence : public tween_detail::TweenApi<Sequence> {
public:
    Sequence() = default;
    static Sequence Create();

    // Adds at the end / at the start of the last added tween / at a time / at the start
    // (moving everything else later). Only before the sequence first runs.
    Sequence& Append(const Tween& t);
    Sequence& Join(const Tween& t);
    Sequence& Insert(float atPosition, const Tween& t);
    Sequence& Prepend(const Tween& t);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> f);
    Sequence& InsertCallback(float atPosition, std::function<void()> f);
    Sequence& PrependCallback(std::function<void()> f);

private:
    friend class Tween;
    explicit Sequence(std::shared_ptr<tween_detail::Core> c) : TweenApi(std::move(c)) {}
    tween_detail::SequenceCore* seq() const;
};

// The running engine's tweens: every tween not inside a sequence, stepped in creation order.
class TweenSystem : public EngineSystemBase {
public:
    explicit TweenSystem(Engine& engine);
    ~TweenSystem();
    void Add(std::shared_ptr<tween_detail::Core> core);
    void Step();
    int KillTweensOf(const Object* target, bool complete);
    int SetPausedOf(const Object* target, bool paused);
    int CountOf(const Object* target, bool playingOnly) const;
    int KillAll(bool complete);
    int ActiveCount() const;
    uint32_t NextShakeSeed() { return ++shakeSeed_; }

private:
    // Kills the tweens of `target` (every tween when null); returns how many.
    int KillWhere(const Object* target, bool complete);
    std::vector<std::shared_ptr<tween_detail::Core>> roots_;
    uint32_t shakeSeed_ = 0x5eed;
};

// ---- templates ----

template <class Self>
float tween_detail::TweenApi<Self>::Duration(bool includeLoops) const {
    if (!core_) return 0.0f;
    if (!includeLoops) return core_->duration;
    return core_->loops < 0 ? -1.0f : core_->duration * static_cast<float>(core_->loops);
}

template <class Self>
float tween_detail::TweenApi<Self>::Elapsed(bool includeLoops) const {
    if (!core_) return 0.0f;
    if (includeLoops) return static_cast<float>(core_->fullPosition);
    double local = core_->fullPosition - static_cast<double>(core_->completedLoops) * core_->duration;
    if (core_->complete) local = core_->duration;
    return static_cast<float>(local);
}

template <class Self>
float tween_detail::TweenApi<Self>::ElapsedPercentage(bool includeLoops) const {
    if (!core_) return 0.0f;
    float d = includeLoops ? Duration(true) : core_->duration;
    if (d <= 0.0f) return core_->complete || core_->started ? 1.0f : 0.0f;
    return Elapsed(includeLoops) / d;
}

}  // namespace engine
