/*
 * Runs tweens and sequences on one time scale that spans all their loops. TweenSystem steps its
 * root cores in the tween phase; RootStep uses up the delay, then GotoFull walks the time loop by
 * loop and has RenderSegment show each piece. A sequence shows a piece by sending its children
 * through GotoFull in turn. Callbacks may kill or restart a tween in the middle of this, so Kill
 * and Restart raise `generation`, and the code that fired the callback compares it and backs out
 * with false.
 */
#include "engine/fx/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/EngineSystem.h"
#include "engine/fx/Tweens.h"

namespace engine {
namespace tween_detail {
namespace {
// Fixed frame times add up with a little float error; a loop this close to its end is done.
constexpr double kEndEpsilon = 1e-5;
// Places in a sequence are compared with this much slack.
constexpr double kPlaceEpsilon = 1e-9;
// A step never runs more loops than this one by one (a tiny loop and a huge frame).
constexpr int kMaxLoopsPerStep = 10000;
}  // namespace

// ---------------------------------------------------------------- Core

void Core::SetTarget(const Object* o) {
    // The pointer identifies the target in lookups; the weak token is what tells whether the
    // object still lives.
    target = o;
    hasTarget = o != nullptr;
    targetToken = o ? o->LifeToken() : std::weak_ptr<const char>{};
}

void Core::SetLink(const Object* o) {
    hasLink = o != nullptr;
    linkToken = o ? o->LifeToken() : std::weak_ptr<const char>{};
}

bool Core::SelfAlive() const {
    if (hasTarget && targetToken.expired()) return false;
    if (hasLink && linkToken.expired()) return false;
    return true;
}

double Core::TotalDuration() const {
    // Tested before the loops, so an endless tween without length lasts 0 and not infinity.
    if (duration <= 0.0f) return 0.0;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration) * loops;
}

// Runs one callback and tells the caller whether it may go on: false once the tween is killed or,
// when a callback ran, if that restarted it.
bool Core::FireSlot(std::function<void()> Core::*slot) {
    if (!(this->*slot)) return !killed;
    uint32_t gen = generation;
    // Moved out while it runs, so a callback may replace itself safely.
    std::function<void()> call = std::move(this->*slot);
    this->*slot = nullptr;
    Engine::GuardCall(call);
    // Put back for later loops, unless the callback has set a new one in the meantime.
    if (!(this->*slot)) this->*slot = std::move(call);
    return !killed && gen == generation;
}

void Core::ResetState() {
    fullPosition = 0.0;
    completedLoops = 0;
    complete = false;
    freshLoop = true;
}

// Moves to `to`, counted over all loops. False means the tween was killed or restarted on the way,
// so a caller must not go on with state it read before.
bool Core::GotoFull(double to, bool callbacks) {
    if (killed) return false;
    const uint32_t gen = generation;
    if (!started) {
        started = true;
        Startup();
        if (callbacks && !FireSlot(&Core::onStart)) return false;
    }
    const double total = TotalDuration();
    const double d = duration;
    to = std::clamp(to, 0.0, total);

    if (to >= fullPosition) {
        if (complete) return true;
        for (int guard = 0;; ++guard) {
            // With 2 s loops, going from 1.5 to 4.5 shows 1.5 to 2 of loop 0, all of loop 1 and 0
            // to 0.5 of loop 2. onStepComplete fires twice and onUpdate once, at the end.
            const double loopStart = completedLoops * d;
            const double local = fullPosition - loopStart;
            const double loopEnd = loopStart + d;
            const bool lastLoop = d <= 0.0 || (loops >= 0 && completedLoops + 1 >= loops);
            if (d > 0.0 && to < loopEnd - kEndEpsilon) {
                // No time has passed and the place is already shown; a fresh loop still has to be
                // shown once at its start.
                if (to == fullPosition && !freshLoop) return true;
                if (!RenderSegment(completedLoops, local, to - loopStart, callbacks)) return false;
                freshLoop = false;
                fullPosition = to;
                if (callbacks && !FireSlot(&Core::onUpdate)) return false;
                return true;
            }
            if (guard >= kMaxLoopsPerStep && !lastLoop) {
                // Skip whole loops without showing them.
                completedLoops = static_cast<int>(std::floor(to / d));
                // Stopping at loops - 1 leaves the last loop to the normal path, so the end is
                // still shown and the completion callbacks fire.
                if (loops >= 0) completedLoops = std::min(completedLoops, loops - 1);
                fullPosition = completedLoops * d;
                freshLoop = true;
                continue;
            }
            if (!RenderSegment(completedLoops, local, d, callbacks)) return false;
            freshLoop = true;
            ++completedLoops;
            fullPosition = loopEnd;
            if (lastLoop) {
                // Set before the callbacks run, so that they see the finished state.
                complete = true;
                if (callbacks) {
                    if (!FireSlot(&Core::onUpdate)) return false;
                    if (!FireSlot(&Core::onStepComplete)) return false;
                    if (!FireSlot(&Core::onComplete)) return false;
                }
                if (autoKill && !sequenced && gen == generation && !killed) Kill(false);
                return !killed;
            }
            if (callbacks && !FireSlot(&Core::onStepComplete)) return false;
            // Landing on a loop's end stops there: at 2 s with 2 s loops the end of loop 0 is
            // shown, and loop 1 begins with the next move.
            if (to <= fullPosition + kEndEpsilon) {
                if (callbacks && !FireSlot(&Core::onUpdate)) return false;
                return true;
            }
        }
    }

    // Backwards (a sequence playing back and forth, or a seek): no callbacks.
    complete = false;
    if (d <= 0.0) {
        fullPosition = 0.0;
        completedLoops = 0;
        return RenderSegment(0, 0.0, 0.0, false);
    }
    // On a boundary the count already includes the finished loop, so it steps back into it: at 4
    // with 2 s loops, count 2 becomes 1 and the walk starts from local time 2.
    if (completedLoops > 0 && fullPosition <= completedLoops * d + kPlaceEpsilon) --completedLoops;
    for (;;) {
        const double loopStart = completedLoops * d;
        const double local = fullPosition - loopStart;
        if (to >= loopStart || completedLoops == 0) {
            if (!RenderSegment(completedLoops, local, std::max(0.0, to - loopStart), false)) return false;
            fullPosition = to;
            freshLoop = to <= loopStart;
            return true;
        }
        if (!RenderSegment(completedLoops, local, 0.0, false)) return false;
        fullPosition = loopStart;
        --completedLoops;
    }
}

void Core::RootStep(double dt) {
    if (!Standalone()) return;
    if (!Alive()) {
        // Silent, so onKill does not run once the target or link is gone.
        Kill(true);
        return;
    }
    if (!playing || complete) return;
    if (!delayDone) {
        elapsedDelay += dt;
        if (elapsedDelay + kEndEpsilon < delay) return;
        // Only the time beyond the delay moves the tween: delay 0.5 reached at 0.52 leaves 0.02.
        dt = std::max(0.0, elapsedDelay - delay);
        delayDone = true;
    }
    GotoFull(fullPosition + dt, true);
}

void Core::Kill(bool silently) {
    if (killed) return;
    // Set before OnKilled and onKill run, so a Kill made from inside them returns at once.
    killed = true;
    playing = false;
    ++generation;
    OnKilled();
    if (!silently) FireSlot(&Core::onKill);
}

void Core::Restart(bool includeDelay) {
    if (!Alive()) {
        Kill(true);
        return;
    }
    // Makes a GotoFull that is still running further up the stack stop instead of writing over the
    // reset state.
    ++generation;
    if (started) ShowStart();
    // `started` stays set, so Startup and onStart do not run a second time.
    ResetState();
    elapsedDelay = 0.0;
    delayDone = !includeDelay || delay <= 0.0f;
    playing = true;
}

void Core::Rewind() {
    Restart(true);
    playing = false;
}

void Core::Complete() {
    // An endless tween has no end to jump to, so the call does nothing.
    if (complete || loops < 0) return;
    if (!Alive()) {
        Kill(true);
        return;
    }
    delayDone = true;
    GotoFull(TotalDuration(), true);
}

// ---------------------------------------------------------------- SequenceCore

class SequenceCore : public Core {
public:
    struct Item {
        std::shared_ptr<Core> tween;  // null for a callback
        std::function<void()> callback;
        double start = 0.0;
        double end = 0.0;
    };
    std::vector<Item> items;
    double lastInsert = 0.0;

    SequenceCore() : Core(true) { ease = Ease::Linear; }

    bool Alive() const override {
        if (!SelfAlive()) return false;
        // Goes down through nested sequences: one child whose target is gone ends the whole
        // sequence.
        for (const Item& it : items)
            if (it.tween && !it.tween->Alive()) return false;
        return true;
    }

    void ShowStart() override {
        // Last to first, so that where several children change the same value, the earliest one
        // has the final say.
        for (size_t i = items.size(); i-- > 0;) {
            Core* t = items[i].tween.get();
            if (!t) continue;
            if (t->started) t->ShowStart();
            t->ResetState();
        }
    }

    bool Accepts(const std::shared_ptr<Core>& t) const {
        if (started) {
            Debug::LogError("Tweens can't be added to a sequence that has already started");
            return false;
        }
        if (!t || t->killed || t->sequenced || t->started || t.get() == this) {
            Debug::LogError("Only a fresh tween can be added to a sequence");
            return false;
        }
        return true;
    }

    void Place(double at, const std::shared_ptr<Core>& t, bool front) {
        t->sequenced = true;
        t->autoKill = false;
        t->playing = true;
        // An endless child would make the sequence's length infinite, so it plays one loop.
        if (t->loops < 0) t->loops = 1;
        // The delay becomes part of the position: placed at 2 with delay 0.5 and length 1, the
        // item spans 2.5 to 3.5. lastInsert is then 2.5, where a joined tween goes.
        at += t->delay;
        t->delay = 0.0f;
        t->delayDone = true;
        double len = t->TotalDuration();
        Item item{t, {}, at, at + len};
        if (front) items.insert(items.begin(), std::move(item));
        else items.push_back(std::move(item));
        lastInsert = at;
        duration = std::max(duration, static_cast<float>(at + len));
    }

    void Shift(double by) {
        for (Item& it : items) {
            it.start += by;
            it.end += by;
        }
        duration += static_cast<float>(by);
    }

    void OnKilled() override { KillChildren(); }

    void KillChildren() {
        for (Item& it : items) {
            if (!it.tween) continue;
            if (it.tween->IsSequence()) static_cast<SequenceCore*>(it.tween.get())->KillChildren();
            // The flags are set directly and not through Kill, so the children's own onKill
            // callbacks do not run.
            it.tween->killed = true;
            it.tween->playing = false;
        }
    }

protected:
    bool RenderSegment(int loopIndex, double from, double to, bool callbacks) override {
        const double d = duration;
        const bool backLoop = loopType == LoopType::Yoyo && (loopIndex % 2) == 1;
        // Maps loop time to a place on the timeline. With 4 s loops and linear ease, time 1 in an
        // odd yoyo loop is place 3. The clamp keeps overshooting curves within the timeline.
        auto place = [&](double x) {
            double p = d > 0.0 ? x / d : 1.0;
            if (backLoop) p = 1.0 - p;
            if (ease != Ease::Linear) p = std::clamp(static_cast<double>(EaseValue(ease, static_cast<float>(p))), 0.0, 1.0);
            return p * d;
        };
        const uint32_t gen = generation;
        const bool fresh = freshLoop;
        // The children ended the previous loop at their ends; they must go back to their starts or
        // GotoFull would find them complete and do nothing.
        if (fresh && loopIndex > 0 && loopType == LoopType::Restart) ShowStart();
        const double ef = place(from);
        const double et = place(to);

        if (et >= ef) {
            for (size_t i = 0; i < items.size(); ++i) {
                Item& it = items[i];
                if (!it.tween) {
                    // A callback exactly at `ef` was run by the step that ended there, so only a
                    // fresh loop takes it again. One at 1.0 fires in the step from 0.9 to 1.0 and
                    // not in the one from 1.0 to 1.1.
                    const bool after = fresh ? it.start >= ef - kPlaceEpsilon : it.start > ef + kPlaceEpsilon;
                    if (callbacks && after && it.start <= et + kPlaceEpsilon) {
                        Engine::GuardCall(it.callback);
                        if (killed || gen != generation) return false;
                    }
                    continue;
                }
                if (et < it.start - kPlaceEpsilon) continue;
                if (ef > it.end + kPlaceEpsilon && !fresh) continue;
                // The clamp brings a child that the step jumps over exactly to its end, so it
                // still completes.
                it.tween->GotoFull(std::clamp(et - it.start, 0.0, it.end - it.start), callbacks);
                if (killed || gen != generation) return false;
            }
        } else {
            // Backwards the items are undone in reverse order, and callbacks placed between them
            // are passed over.
            for (size_t i = items.size(); i-- > 0;) {
                Item& it = items[i];
                if (!it.tween) continue;
                if (et > it.end + kPlaceEpsilon || ef < it.start - kPlaceEpsilon) continue;
                it.tween->GotoFull(std::clamp(et - it.start, 0.0, it.end - it.start), false);
                if (killed || gen != generation) return false;
            }
        }
        return true;
    }
};

}  // namespace tween_detail

using tween_detail::Core;
using tween_detail::SequenceCore;

// ---------------------------------------------------------------- handles

Tween::Tween(const Sequence& s) : TweenApi(s.core()) {}

Sequence Sequence::Create() {
    auto core = std::make_shared<SequenceCore>();
    core->autoKill = Tweens::defaultAutoKill;
    EngineSystem<TweenSystem>().Add(core);
    return Sequence(core);
}

// Null for an empty handle, a killed core or a plain tween, which turns the building calls below
// into no-ops. The IsSequence test is what makes the cast valid.
SequenceCore* Sequence::seq() const {
    if (!core_ || core_->killed || !core_->IsSequence()) return nullptr;
    return static_cast<SequenceCore*>(core_.get());
}

Sequence& Sequence::Append(const Tween& t) {
    if (auto* s = seq(); s && s->Accepts(t.core())) s->Place(s->duration, t.core(), false);
    return *this;
}

Sequence& Sequence::Join(const Tween& t) {
    // lastInsert is the start of the tween placed last; intervals and callbacks leave it alone.
    if (auto* s = seq(); s && s->Accepts(t.core())) s->Place(s->lastInsert, t.core(), false);
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const Tween& t) {
    if (auto* s = seq(); s && s->Accepts(t.core())) s->Place(std::max(0.0f, atPosition), t.core(), false);
    return *this;
}

Sequence& Sequence::Prepend(const Tween& t) {
    auto* s = seq();
    if (!s || !s->Accepts(t.core())) return *this;
    double len = t.core()->TotalDuration();
    // The total would be infinite here; Place cuts the tween to one loop, so room for one loop is
    // made.
    if (t.core()->loops < 0) len = t.core()->duration;
    // Place adds the delay again, so the room must include it: delay 0.5 and length 1 move the
    // others by 1.5, and the new tween spans 0.5 to 1.5.
    s->Shift(len + t.core()->delay);
    s->Place(0.0, t.core(), true);
    s->lastInsert = 0.0;
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // A gap is just extra length without an item; the next Append starts after it.
    if (auto* s = seq(); s && !s->started && seconds > 0) s->duration += seconds;
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* s = seq(); s && !s->started && seconds > 0) s->Shift(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> f) {
    if (auto* s = seq(); s && !s->started) s->items.push_back({nullptr, std::move(f), s->duration, s->duration});
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> f) {
    auto* s = seq();
    if (!s || s->started) return *this;
    double at = std::max(0.0f, atPosition);
    s->items.push_back({nullptr, std::move(f), at, at});
    s->duration = std::max(s->duration, static_cast<float>(at));
    return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> f) {
    // Put at the front of the list because items at the same place run in list order.
    if (auto* s = seq(); s && !s->started) s->items.insert(s->items.begin(), {nullptr, std::move(f), 0.0, 0.0});
    return *this;
}

// ---------------------------------------------------------------- TweenSystem

TweenSystem::TweenSystem(Engine& engine) {
    engine.AddPhaseHook(FramePhase::Tweens, WhileAlive([this] { Step(); }));
}

TweenSystem::~TweenSystem() {
    // These defaults are static and outlive the system, so changed values would otherwise carry
    // over to the next engine.
    Tweens::defaultEase = Ease::OutQuad;
    Tweens::defaultAutoKill = true;
}

void TweenSystem::Add(std::shared_ptr<Core> core) { roots_.push_back(std::move(core)); }

void TweenSystem::Step() {
    const double dt = Engine::Current().deltaTime();
    // Tweens made by callbacks during this step start in the next frame.
    for (size_t i = 0, n = roots_.size(); i < n; ++i) {
        // Callbacks may grow roots_ and move its elements, but the core itself stays where it is,
        // and nothing is erased until the loop is over.
        Core* c = roots_[i].get();
        if (!c->Standalone()) continue;
        c->RootStep(dt);
    }
    std::erase_if(roots_, [](const auto& c) { return !c->Standalone(); });
}

int TweenSystem::KillTweensOf(const Object* target, bool complete) {
    // Null is turned away here because KillWhere takes it to mean every tween.
    if (!target) return 0;
    return KillWhere(target, complete);
}

int TweenSystem::KillWhere(const Object* target, bool complete) {
    int n = 0;
    // By index: OnKill and completion callbacks may make tweens.
    for (size_t i = 0; i < roots_.size(); ++i) {
        Core* c = roots_[i].get();
        if (!c->Standalone() || (target && c->target != target)) continue;
        if (complete) c->Complete();
        // Complete may already have killed the tween through autoKill, and it leaves an endless
        // one untouched, which still has to be killed here.
        if (!c->killed) c->Kill(false);
        ++n;
    }
    return n;
}

int TweenSystem::SetPausedOf(const Object* target, bool paused) {
    int n = 0;
    for (auto& c : roots_) {
        if (!c->Standalone() || !target || c->target != target) continue;
        c->playing = !paused;
        ++n;
    }
    return n;
}

int TweenSystem::CountOf(const Object* target, bool playingOnly) const {
    int n = 0;
    for (const auto& c : roots_) {
        if (!c->Standalone() || c->target != target) continue;
        // A finished tween without autoKill stays in the list, so it counts unless only playing
        // ones are asked for.
        if (playingOnly && (!c->playing || c->complete)) continue;
        ++n;
    }
    return n;
}

int TweenSystem::KillAll(bool complete) { return KillWhere(nullptr, complete); }

int TweenSystem::ActiveCount() const {
    int n = 0;
    // Tweens that have ended since the last Step are still in the list until its sweep, so the
    // list's size would be too high.
    for (const auto& c : roots_) n += c->Standalone() ? 1 : 0;
    return n;
}

}  // namespace engine
