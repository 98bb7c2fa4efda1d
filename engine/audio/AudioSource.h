#pragma once
// A player of one clip (plus any number of one-shots). Nothing is heard headless, but the state
// follows game time: a played clip counts as playing for its length (a looped one until it is
// stopped), a one-shot keeps the source playing for the one-shot's length.
//
// Play restarts the clip from its beginning, or resumes it when it was paused on the same clip.
// Disabling the source or its object stops it; enabling it plays the clip when playOnAwake.
// Giving the source another clip stops what it was playing.
// A source that is not active and enabled does not play.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/audio/AudioClip.h"

namespace engine {

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;

    // Counters for tests: clips started by Play and one-shots started on this source.
    int playCount = 0;
    int oneShotCount = 0;
    std::string lastOneShot;  // name of the last one-shot

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);

    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    float time() const;  // seconds into the clip (within the current loop)

    // Clips of this name started anywhere (Play or one-shot) since the engine started.
    static int PlayedCount(const std::string& clipName);

    void OnEnable() override;
    void OnDisable() override;

private:
    double Position() const;
    bool playing_ = false;
    bool paused_ = false;
    double startTime_ = 0.0;
    double pausedPosition_ = 0.0;
    double oneShotEnd_ = -1.0;
    double oneShotLeft_ = 0.0;
    std::shared_ptr<AudioClip> startedClip_;  // kept: the clip field may be replaced while it plays
};

// The ear of the scene. Disabling it silences everything the player hears (plain state here).
class AudioListener : public Component {
public:
    static inline float volume = 1.0f;
    static inline bool pause = false;
    void Awake() override;
};

}  // namespace engine
