#pragma once
// A sequenced-animation player (a timeline of a machine's moving parts). The state follows game
// time at the root playback speed; at the end it holds, loops, or stops and goes back to the
// start (the default, `WrapMode::None`). Disabling it stops it.
#include "engine/Component.h"

namespace engine {

enum class DirectorWrapMode { Hold, Loop, None };
enum class PlayState { Paused, Playing };

class PlayableDirector : public Component {
public:
    float duration = 1.0f;
    bool playOnAwake = true;
    DirectorWrapMode extrapolationMode = DirectorWrapMode::None;

    int playCount = 0;
    int graphRebuilds = 0;

    void Play();
    void Pause();
    void Resume();
    void Stop();
    void RebuildGraph() { ++graphRebuilds; }
    // The root playable's speed (1 normal; the game's speed-up uses 2).
    void SetSpeed(double s);
    double speed() const { return speed_; }

    PlayState state() const;
    double time() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    double Raw() const;  // seconds of timeline played since Play
    bool playing_ = false;
    bool paused_ = false;
    double speed_ = 1.0;
    double anchorTime_ = 0.0;  // game time at which the timeline position was `anchorPos_`
    double anchorPos_ = 0.0;
};

}  // namespace engine
