#pragma once
// Skeletal animation stand-in: a skeleton's named animations with their lengths, played on
// numbered tracks. Nothing is drawn; the track times move with game time (times the state's
// and the component's time scales) and the notices fire as they would:
//   Start     when an entry begins (at the next frame after it was set, so handlers added right
//             after SetAnimation hear it)
//   Complete  each time an entry reaches the end of its animation (every loop when looping;
//             a one-off entry then holds its last pose and stays current)
//   End       when an entry is replaced or its track cleared
// Handlers added to an entry run before those added to the whole state.
#include <memory>
#include <string>
#include <vector>

#include "engine/fx/EffectClock.h"
#include "engine/fx/Notice.h"

namespace engine {

struct SkeletonClip {
    std::string name;
    float duration = 1.0f;
};

class TrackEntry {
public:
    int trackIndex = 0;
    std::string animationName;
    float animationEnd = 0.0f;  // the animation's length
    bool loop = false;
    float trackTime = 0.0f;
    float timeScale = 1.0f;
    float delay = 0.0f;  // queued entries: when to begin, in the previous entry's track time
    Notice<TrackEntry*> Start, Complete, End;

    bool IsComplete() const { return trackTime >= animationEnd; }

private:
    friend class AnimationState;
    bool startPending = true;
    bool completedOnce = false;
};

class AnimationState {
public:
    float timeScale = 1.0f;
    Notice<TrackEntry*> Start, Complete, End;

    // Unknown animation names are logged as errors and give null.
    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
    // Queued after the track's current entry (delay <= 0: at its end plus delay).
    std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& name, bool loop, float delay = 0.0f);
    std::shared_ptr<TrackEntry> SetEmptyAnimation(int track, float mixDuration = 0.0f);
    void ClearTrack(int track);
    void ClearTracks();
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;

    void Update(float dt);

private:
    friend class SkeletonComponent;
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::vector<std::shared_ptr<TrackEntry>> queue;
    };
    std::shared_ptr<TrackEntry> Make(int track, const std::string& name, bool loop);
    Track& At(int track);
    void Fire(Notice<TrackEntry*> TrackEntry::*own, Notice<TrackEntry*> AnimationState::*all,
              const std::shared_ptr<TrackEntry>& e);
    const std::vector<SkeletonClip>* clips_ = nullptr;
    std::vector<Track> tracks_;
};

// Shared by the scene and UI forms of a skeleton.
class SkeletonComponent : public AnimatedComponent {
public:
    std::vector<SkeletonClip> animations;
    float timeScale = 1.0f;
    std::string startingAnimation;  // played on track 0 when created, if set
    bool startingLoop = false;

    SkeletonComponent() { state.clips_ = &animations; }
    AnimationState state;
    AnimationState& animationState() { return state; }
    const SkeletonClip* FindAnimation(const std::string& name) const;

    void Awake() override;
    void Advance(float dt) override;
};

class SkeletonAnimation : public SkeletonComponent {};  // in the scene
class SkeletonGraphic : public SkeletonComponent {};    // on a UI canvas

}  // namespace engine
