#pragma once
// Components whose state moves on every frame (state machines, skeletal animation) derive from
// AnimatedComponent: the effect clock advances them in the tween phase, after the per-frame
// steps and routines, while they are active and enabled.
#include <vector>

#include "engine/Component.h"
#include "engine/EngineSystem.h"

namespace engine {

class Engine;

class AnimatedComponent : public Component {
public:
    void Awake() override;
    void OnDestroy() override;
    // One frame of `dt` seconds (game time).
    virtual void Advance(float dt) = 0;
};

class EffectClock : public EngineSystemBase {
public:
    explicit EffectClock(Engine& engine);
    void Add(AnimatedComponent* c);
    void Remove(AnimatedComponent* c);
    void Step();

private:
    std::vector<AnimatedComponent*> list_;
    bool dirty_ = false;
};

}  // namespace engine
