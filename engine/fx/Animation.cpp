/*
 * Keeps the name and start time of one current clip and computes its progress from game time
 * whenever asked. playing_ means started and not stopped; it stays true after a clip runs out, so
 * isPlaying() also checks the length.
 */
#include "engine/fx/Animation.h"

#include <cmath>

#include "engine/Engine.h"

namespace engine {
namespace {
constexpr double kEndEpsilon = 1e-6;
}  // namespace

const AnimationClip* Animation::GetClip(const std::string& name) const {
    for (const auto& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

bool Animation::Play() {
    if (!clip.empty()) return Play(clip);
    if (clips.empty()) return false;
    return Play(clips.front().name);
}

bool Animation::Play(const std::string& name) {
    // Checked before any change, so a refused call leaves the current clip playing.
    if (!GetClip(name) || !isActiveAndEnabled()) return false;
    current_ = name;
    playing_ = true;
    startTime_ = Time::timeAsDouble();
    ++playCount;
    return true;
}

void Animation::Stop() { playing_ = false; }

void Animation::Stop(const std::string& name) {
    if (current_ == name) playing_ = false;
}

void Animation::Rewind() {
    if (playing_) startTime_ = Time::timeAsDouble();
}

bool Animation::isPlaying() const {
    const AnimationClip* c = Current();
    if (!playing_ || !c) return false;
    if (c->loop) return true;
    // Speed scales all the time since the start: a clip of 2 seconds at speed 2 ends after 1, and
    // changing speed midway makes the position jump.
    return (Time::timeAsDouble() - startTime_) * speed < c->length - kEndEpsilon;
}

bool Animation::IsPlaying(const std::string& name) const { return current_ == name && isPlaying(); }

float Animation::time() const {
    const AnimationClip* c = Current();
    if (!playing_ || !c || c->length <= 0.0f) return 0.0f;
    double t = (Time::timeAsDouble() - startTime_) * speed;
    return static_cast<float>(c->loop ? std::fmod(t, static_cast<double>(c->length)) : std::min(t, static_cast<double>(c->length)));
}

void Animation::OnEnable() {
    if (playAutomatically) Play();
}

void Animation::OnDisable() { playing_ = false; }

}  // namespace engine
