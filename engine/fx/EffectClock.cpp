/*
 * Keeps a list of animated components and advances the active ones in the tween phase. Components
 * join it in Awake and leave it in OnDestroy; Step walks the list by index and sweeps out removed
 * entries once the walk is over.
 */
#include "engine/fx/EffectClock.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/EngineSystem.h"
#include "engine/GameObject.h"

namespace engine {

void AnimatedComponent::Awake() { EngineSystem<EffectClock>().Add(this); }

void AnimatedComponent::OnDestroy() {
    if (auto* clock = ExistingEngineSystem<EffectClock>()) clock->Remove(this);
}

EffectClock::EffectClock(Engine& engine) {
    engine.AddPhaseHook(FramePhase::Tweens, WhileAlive([this] { Step(); }));
}

void EffectClock::Add(AnimatedComponent* c) {
    if (std::find(list_.begin(), list_.end(), c) == list_.end()) list_.push_back(c);
}

void EffectClock::Remove(AnimatedComponent* c) {
    // The slot is nulled, not erased, because an Advance may destroy a component while Step is
    // still indexing this list.
    std::replace(list_.begin(), list_.end(), c, static_cast<AnimatedComponent*>(nullptr));
    dirty_ = true;
}

void EffectClock::Step() {
    const float dt = Engine::Current().deltaTime();
    for (size_t i = 0, n = list_.size(); i < n; ++i) {
        AnimatedComponent* c = list_[i];
        if (!c || !c->isActiveAndEnabled()) continue;
        Engine::GuardCall([c, dt] { c->Advance(dt); });
    }
    if (dirty_) {
        std::erase(list_, static_cast<AnimatedComponent*>(nullptr));
        dirty_ = false;
    }
}

}  // namespace engine
