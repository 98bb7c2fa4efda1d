#pragma once
// A clip player: named clips with lengths, one playing at a time. The state follows game time:
// a clip is playing for its length (a looping one until stopped). Enabling the object plays the
// default clip when playAutomatically; disabling stops it.
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
};

class Animation : public Component {
public:
    std::vector<AnimationClip> clips;
    std::string clip;  // the default clip's name (empty: the first clip)
    bool playAutomatically = true;
    float speed = 1.0f;

    int playCount = 0;  // clips started, for tests

    void AddClip(AnimationClip c) { clips.push_back(std::move(c)); }
    const AnimationClip* GetClip(const std::string& name) const;
    bool Play();                          // the default clip, from its start
    bool Play(const std::string& name);   // false when there is no such clip
    void Stop();
    void Stop(const std::string& name);
    void Rewind();                        // the playing clip back to its start
    bool isPlaying() const;
    bool IsPlaying(const std::string& name) const;
    const std::string& currentClip() const { return current_; }  // last clip played
    float time() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    const AnimationClip* Current() const { return GetClip(current_); }
    bool playing_ = false;
    double startTime_ = 0.0;
    std::string current_;
};

}  // namespace engine
