#pragma once
// A particle effect. Nothing is drawn headless; the state follows game time: after Play it
// emits for `duration` seconds (forever when looping) and is playing until its last particles,
// which live `startLifetime` seconds, are gone. Stop ends emission (particles fade out unless
// cleared). Enabling its object plays it when playOnAwake; disabling stops and clears it.
// Play, Stop, Pause and Clear reach the particle systems of active children too by default.
// Play on a running effect changes nothing (restart it with Stop then Play); an inactive effect
// does not play.
#include "engine/Component.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

class ParticleSystem : public Component {
public:
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startDelay = 0.0f;
    float startLifetime = 5.0f;

    // Counters for tests.
    int playCount = 0;
    int stopCount = 0;
    int clearCount = 0;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Simulate(float seconds);  // moves its clock forward without waiting

    bool isPlaying() const;
    bool isEmitting() const;
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !isPlaying() && !paused_; }
    bool IsAlive() const;  // playing, or particles still out after a stop
    float time() const;    // seconds into the current cycle

    void OnEnable() override;
    void OnDisable() override;

private:
    template <class F>
    void ForTree(bool withChildren, F f);
    double Elapsed() const;
    bool playing_ = false;
    bool paused_ = false;
    double startTime_ = 0.0;
    double pausedElapsed_ = 0.0;
    double lingerUntil_ = -1.0;
};

}  // namespace engine
