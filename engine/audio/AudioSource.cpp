/*
 * Derives what a source is playing from game time, with no update per frame. Play stores a start
 * time and one-shots share a single end time; Pause turns both into durations and UnPause turns
 * them back into times. Started clips are also counted by display name in a book that belongs to
 * the running engine.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/EngineSystem.h"

namespace engine {
namespace {
constexpr double kEndEpsilon = 1e-6;

// What was played during this engine's run; resets the listener's globals when it ends.
struct AudioBook {
    explicit AudioBook(Engine&) {}
    ~AudioBook() {
        AudioListener::volume = 1.0f;
        AudioListener::pause = false;
    }
    std::map<std::string, int> played;
};

void Count(const AudioClip& c) { ++EngineSystem<AudioBook>().played[c.DisplayName()]; }
}  // namespace

double AudioSource::Position() const {
    if (paused_) return pausedPosition_;
    return Time::timeAsDouble() - startTime_;
}

void AudioSource::Play() {
    if (!clip) return;
    if (!isActiveAndEnabled()) {
        Debug::Log("Can not play a disabled audio source");
        return;
    }
    // Also resumes when just a one-shot was still running at the pause.
    if (paused_ && startedClip_ == clip) {
        UnPause();
        return;
    }
    playing_ = true;
    paused_ = false;
    startTime_ = Time::timeAsDouble();
    startedClip_ = clip;
    ++playCount;
    Count(*clip);
}

void AudioSource::Pause() {
    if (paused_) return;
    // A clip past its end with no one-shot left is not paused, so isPaused() stays false.
    bool mainPlaying = playing_ && startedClip_ && startedClip_ == clip &&
                       (loop || Position() < startedClip_->length - kEndEpsilon);
    double left = oneShotEnd_ - Time::timeAsDouble();
    if (!mainPlaying && left <= kEndEpsilon) return;
    pausedPosition_ = Time::timeAsDouble() - startTime_;
    oneShotLeft_ = std::max(0.0, left);
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    // Started at 5 and paused at 8, the position is 3; resumed at 20, the start moves to 17 and
    // the position is 3 again.
    startTime_ = Time::timeAsDouble() - pausedPosition_;
    oneShotEnd_ = oneShotLeft_ > 0.0 ? Time::timeAsDouble() + oneShotLeft_ : -1.0;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    oneShotEnd_ = -1.0;
    oneShotLeft_ = 0.0;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float) {
    if (!oneShot) {
        Debug::LogError("PlayOneShot was called with a null AudioClip.");
        return;
    }
    if (!isActiveAndEnabled()) {
        Debug::Log("Can not play a disabled audio source");
        return;
    }
    if (paused_) UnPause();
    // One-shots overlap, so the latest end counts: 3 seconds begun at 10 end at 13, and 1 second
    // begun at 11 leaves that unchanged.
    oneShotEnd_ = std::max(oneShotEnd_, Time::timeAsDouble() + oneShot->length);
    ++oneShotCount;
    lastOneShot = oneShot->DisplayName();
    Count(*oneShot);
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    const double now = Time::timeAsDouble();
    if (oneShotEnd_ > now + kEndEpsilon) return true;
    // playing_ stays true after a clip runs out; the length check below is what ends it.
    if (!playing_ || !startedClip_ || startedClip_ != clip) return false;
    if (loop) return true;
    return now - startTime_ < startedClip_->length - kEndEpsilon;
}

float AudioSource::time() const {
    if (!startedClip_ || startedClip_ != clip || (!playing_ && !paused_)) return 0.0f;
    double pos = Position();
    double len = startedClip_->length;
    if (len <= 0.0) return 0.0f;
    // At position 10 in a clip of 4 seconds, a loop reads 2 and a single play stays at 4.
    if (loop) pos = std::fmod(pos, len);
    return static_cast<float>(std::min(pos, len));
}

int AudioSource::PlayedCount(const std::string& clipName) {
    auto* book = ExistingEngineSystem<AudioBook>();
    if (!book) return 0;
    auto it = book->played.find(clipName);
    return it == book->played.end() ? 0 : it->second;
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

// Creates the book even if no sound is ever played, so the listener's globals are still reset when
// the engine ends.
void AudioListener::Awake() { EngineSystem<AudioBook>(); }

}  // namespace engine
