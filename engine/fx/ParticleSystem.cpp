/*
 * Derives a particle effect's state from the game clock when asked, instead of stepping it: a
 * running effect is a start time, a paused one a stored elapsed time. The queries compare the
 * elapsed time with delay, duration and lifetime, so an effect can run out and stop counting as
 * playing while playing_ stays set. After a stop, lingerUntil_ holds the clock time up to which
 * leftover particles still count as alive.
 */
#include "engine/fx/ParticleSystem.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {
namespace {
constexpr double kEndEpsilon = 1e-6;
}  // namespace

template <class F>
void ParticleSystem::ForTree(bool withChildren, F f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(false)) f(*p);
    if (!gameObject()->activeInHierarchy()) f(*this);  // an inactive one still takes the call
}

double ParticleSystem::Elapsed() const { return paused_ ? pausedElapsed_ : Time::timeAsDouble() - startTime_; }

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        if (p.paused_) {
            p.paused_ = false;
            // Resuming moves the start so that the elapsed time carries on: paused at 2 s and
            // resumed at clock 10, the start becomes 8.
            p.startTime_ = Time::timeAsDouble() - p.pausedElapsed_;
            return;
        }
        if (p.isPlaying() || !p.isActiveAndEnabled()) return;  // running: nothing restarts
        p.playing_ = true;
        p.startTime_ = Time::timeAsDouble();
        p.lingerUntil_ = -1.0;
        ++p.playCount;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForTree(withChildren, [behavior](ParticleSystem& p) {
        // Read before the flags below change, because IsAlive depends on playing_.
        bool wasAlive = p.IsAlive();
        double particlesLeft = 0.0;
        if (p.playing_) {
            double e = p.Elapsed();
            double emitEnd = p.startDelay + p.duration;
            // A looping effect may have emitted just now, so a whole lifetime remains. With no
            // delay, duration 5 and lifetime 5, a one-off stopped at 7 s had its last birth at 5
            // and leaves 3 s.
            double lastBirth = p.loop ? e : std::min(e, emitEnd);
            particlesLeft = std::max(0.0, lastBirth + p.startLifetime - e);
        } else if (p.lingerUntil_ > Time::timeAsDouble()) {
            particlesLeft = p.lingerUntil_ - Time::timeAsDouble();
        }
        p.playing_ = false;
        p.paused_ = false;
        p.lingerUntil_ = behavior == ParticleSystemStopBehavior::StopEmitting && wasAlive ? Time::timeAsDouble() + particlesLeft : -1.0;
        ++p.stopCount;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        if (p.paused_ || !p.isPlaying()) return;
        p.pausedElapsed_ = p.Elapsed();
        p.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        p.lingerUntil_ = -1.0;
        ++p.clearCount;
    });
}

void ParticleSystem::Simulate(float seconds) {
    if (paused_) pausedElapsed_ += seconds;
    else startTime_ -= seconds;
}

bool ParticleSystem::isPlaying() const {
    if (paused_) return false;
    if (!playing_) return false;
    if (loop) return true;
    // The last particle is born when emission ends and lives one more lifetime; the epsilon keeps
    // summed frame times from adding an extra frame.
    return Elapsed() < startDelay + duration + startLifetime - kEndEpsilon;
}

bool ParticleSystem::isEmitting() const {
    if (!playing_ || paused_) return false;
    double e = Elapsed();
    if (e < startDelay) return false;
    return loop || e < startDelay + duration - kEndEpsilon;
}

bool ParticleSystem::IsAlive() const { return isPlaying() || lingerUntil_ > Time::timeAsDouble() + kEndEpsilon; }

float ParticleSystem::time() const {
    if (!playing_ && !paused_) return 0.0f;
    double e = std::max(0.0, Elapsed() - startDelay);
    if (duration <= 0.0f) return 0.0f;
    if (loop) return static_cast<float>(std::fmod(e, static_cast<double>(duration)));
    return static_cast<float>(std::min(e, static_cast<double>(duration)));
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    playing_ = false;
    paused_ = false;
    lingerUntil_ = -1.0;
}

}  // namespace engine
