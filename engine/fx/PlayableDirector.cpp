/*
 * Computes the timeline position from the game clock: anchorPos_ plus the clock time since
 * anchorTime_, times speed_. Pausing, resuming and changing speed move the anchor so that the
 * position does not jump. Reaching the end clears no flag; state() and time() apply the wrap mode
 * when asked.
 */
#include "engine/fx/PlayableDirector.h"

#include <cmath>

#include "engine/Engine.h"

namespace engine {

double PlayableDirector::Raw() const {
    if (!playing_) return 0.0;
    if (paused_) return anchorPos_;
    return anchorPos_ + (Time::timeAsDouble() - anchorTime_) * speed_;
}

void PlayableDirector::Play() {
    if (!isActiveAndEnabled()) return;
    if (playing_ && paused_) {
        Resume();
        return;
    }
    // A timeline past its end in None mode reads as Paused here, so Play goes on and starts it
    // again from 0.
    if (state() == PlayState::Playing) return;
    playing_ = true;
    paused_ = false;
    anchorTime_ = Time::timeAsDouble();
    anchorPos_ = 0.0;
    ++playCount;
}

void PlayableDirector::Pause() {
    if (!playing_ || paused_) return;
    anchorPos_ = Raw();
    paused_ = true;
}

void PlayableDirector::Resume() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    anchorTime_ = Time::timeAsDouble();
}

void PlayableDirector::Stop() {
    playing_ = false;
    paused_ = false;
    anchorPos_ = 0.0;
}

void PlayableDirector::SetSpeed(double s) {
    if (playing_ && !paused_) {
        // Must be read at the old speed: 3 s in, a change from 1 to 2 goes on from 3, where the
        // old anchor would give 6.
        anchorPos_ = Raw();
        anchorTime_ = Time::timeAsDouble();
    }
    speed_ = s;
}

PlayState PlayableDirector::state() const {
    if (!playing_ || paused_) return PlayState::Paused;
    if (extrapolationMode == DirectorWrapMode::None && Raw() >= duration) return PlayState::Paused;
    return PlayState::Playing;
}

double PlayableDirector::time() const {
    double t = Raw();
    if (!playing_) return 0.0;
    switch (extrapolationMode) {
        case DirectorWrapMode::Hold: return std::min(t, static_cast<double>(duration));
        case DirectorWrapMode::Loop: return duration > 0.0f ? std::fmod(t, static_cast<double>(duration)) : 0.0;
        case DirectorWrapMode::None: return t >= duration ? 0.0 : t;
    }
    return t;
}

void PlayableDirector::OnEnable() {
    if (playOnAwake) Play();
}

void PlayableDirector::OnDisable() { Stop(); }

}  // namespace engine
