#pragma once
// The panels' small effects: restarting a particle burst or a clip animation that the template
// placed, and finding the object a few levels above an effect (the animated frame of a button
// or a ring sits two levels above its particles). A missing object plays nothing.
#include <cmath>
#include <glm/glm.hpp>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/fx/Animation.h"
#include "engine/fx/ParticleSystem.h"

namespace panel_fx {

// Stop, then play: a running burst starts again.
inline void RestartParticles(engine::GameObject* o) {
    if (!o) return;
    if (auto* ps = o->GetComponent<engine::ParticleSystem>()) {
        ps->Stop();
        ps->Play();
    }
}

inline void RestartClip(engine::GameObject* o) {
    if (!o) return;
    if (auto* anim = o->GetComponent<engine::Animation>()) {
        anim->Stop();
        anim->Play();
    }
}

// The object `levels` above `o` (null when the tree is shallower).
inline engine::GameObject* Above(engine::GameObject* o, int levels) {
    engine::Transform* t = o ? o->transform() : nullptr;
    for (int i = 0; i < levels && t; ++i) t = t->parent();
    return t ? t->gameObject() : nullptr;
}

// The press flash: the burst, and the clip of its button two levels above it.
inline void Flash(engine::GameObject* glow) {
    RestartParticles(glow);
    RestartClip(Above(glow, 2));
}

// Where a glow sits on a ring of `radius` that is `fill` full (0 at the top, clockwise).
inline glm::vec3 OnRing(float radius, float fill) {
    const float a = 2.0f * std::numbers::pi_v<float> * fill;
    return glm::vec3(radius * std::sin(a), radius * std::cos(a), 0.0f);
}

}  // namespace panel_fx
