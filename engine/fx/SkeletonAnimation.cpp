/*
 * Plays named clips on numbered tracks by counting time and reports their start, completion and
 * end through notices. SkeletonComponent passes scaled frame time to AnimationState::Update, which
 * for each track fires a pending Start, moves the track time, fires Complete and then may bring in
 * the next queued entry. Handlers may change the tracks during a notice, so entries are held by
 * shared pointer and the track is looked up again afterwards.
 */
#include "engine/fx/SkeletonAnimation.h"

#include <cmath>

#include "engine/Debug.h"

namespace engine {

AnimationState::Track& AnimationState::At(int track) {
    if (track < 0) track = 0;
    // Growing the vector moves the tracks, so a Track reference must not be kept across a call
    // that may add one.
    if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<size_t>(track) + 1);
    return tracks_[static_cast<size_t>(track)];
}

std::shared_ptr<TrackEntry> AnimationState::Make(int track, const std::string& name, bool loop) {
    const SkeletonClip* clip = nullptr;
    if (clips_)
        for (const auto& c : *clips_)
            if (c.name == name) clip = &c;
    if (!clip) {
        Debug::LogError("Animation not found: " + name);
        return nullptr;
    }
    auto e = std::make_shared<TrackEntry>();
    e->trackIndex = track;
    e->animationName = name;
    e->animationEnd = clip->duration;
    e->loop = loop;
    return e;
}

void AnimationState::Fire(Notice<TrackEntry*> TrackEntry::*own, Notice<TrackEntry*> AnimationState::*all,
                          const std::shared_ptr<TrackEntry>& e) {
    std::shared_ptr<TrackEntry> keep = e;  // a handler may replace it
    ((*keep).*own).Invoke(keep.get());
    (this->*all).Invoke(keep.get());
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    auto e = Make(track, name, loop);
    if (!e) return nullptr;
    Track& t = At(track);
    std::shared_ptr<TrackEntry> old = std::move(t.current);
    t.current = e;
    // The new entry is in place and the queue empty before End fires, so whatever a handler sets
    // on this track is not overwritten here.
    t.queue.clear();
    if (old) Fire(&TrackEntry::End, &AnimationState::End, old);
    return e;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    Track& t = At(track);
    if (!t.current) return SetAnimation(track, name, loop);
    auto e = Make(track, name, loop);
    if (!e) return nullptr;
    const TrackEntry& before = t.queue.empty() ? *t.current : *t.queue.back();
    // After a 2 s entry, delay 0 gives 2, -0.5 gives 1.5 and 3 stays 3. A looping predecessor
    // counts as one loop long.
    e->delay = delay > 0.0f ? delay : std::max(0.0f, before.animationEnd + delay);
    t.queue.push_back(e);
    return e;
}

std::shared_ptr<TrackEntry> AnimationState::SetEmptyAnimation(int track, float) {
    ClearTrack(track);
    return nullptr;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
    Track& t = tracks_[static_cast<size_t>(track)];
    std::shared_ptr<TrackEntry> old = std::move(t.current);
    t.current = nullptr;
    t.queue.clear();
    if (old) Fire(&TrackEntry::End, &AnimationState::End, old);
}

void AnimationState::ClearTracks() {
    for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(track)].current;
}

void AnimationState::Update(float dt) {
    for (size_t ti = 0; ti < tracks_.size(); ++ti) {
        std::shared_ptr<TrackEntry> e = tracks_[ti].current;
        if (!e) continue;
        // Looks the track up by index each time, because a handler may have resized tracks_ or
        // replaced the entry.
        auto stillCurrent = [&] { return ti < tracks_.size() && tracks_[ti].current == e; };
        if (e->startPending) {
            e->startPending = false;
            Fire(&TrackEntry::Start, &AnimationState::Start, e);
            if (!stillCurrent()) continue;
        }
        const float before = e->trackTime;
        e->trackTime += dt * timeScale * e->timeScale;
        const float end = e->animationEnd;
        // A clip without length completes once even when looping, which also keeps the division by
        // `end` below away from zero.
        if (end <= 0.0f) {
            if (!e->completedOnce) {
                e->completedOnce = true;
                Fire(&TrackEntry::Complete, &AnimationState::Complete, e);
            }
        } else if (e->loop) {
            // Counts the loop ends crossed in this frame: with a 1 s clip, going from 0.9 to 2.1
            // takes the count from 0 to 2 and fires Complete twice. A handler that replaces the
            // entry ends the run.
            int loopsBefore = static_cast<int>(std::floor(before / end + 1e-6f));
            int loopsAfter = static_cast<int>(std::floor(e->trackTime / end + 1e-6f));
            for (int k = loopsBefore; k < loopsAfter && stillCurrent(); ++k)
                Fire(&TrackEntry::Complete, &AnimationState::Complete, e);
        } else if (!e->completedOnce && e->trackTime >= end - 1e-6f) {
            e->completedOnce = true;
            Fire(&TrackEntry::Complete, &AnimationState::Complete, e);
        }
        if (!stillCurrent()) continue;
        Track& t = tracks_[ti];
        if (!t.queue.empty() && e->trackTime >= t.queue.front()->delay - 1e-6f) {
            std::shared_ptr<TrackEntry> next = t.queue.front();
            t.queue.erase(t.queue.begin());
            // The overshoot carries over: with a delay of 1 and the old entry at 1.05, the next
            // one begins at 0.05. Its Start fires in the next Update.
            next->trackTime = e->trackTime - next->delay;
            t.current = next;
            Fire(&TrackEntry::End, &AnimationState::End, e);
        }
    }
}

const SkeletonClip* SkeletonComponent::FindAnimation(const std::string& name) const {
    for (const auto& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

void SkeletonComponent::Awake() {
    AnimatedComponent::Awake();
    if (!startingAnimation.empty()) state.SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonComponent::Advance(float dt) { state.Update(dt * timeScale); }

}  // namespace engine
