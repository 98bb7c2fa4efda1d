/*
 * Restarts particle bursts and, for a press flash, the button's clip as well; each parent step is
 * checked for null, so in a shallow tree the burst still plays without a clip.
 */
#include "ui/panels/PanelFx.h"

#include "engine/fx/Animation.h"
#include "engine/fx/ParticleSystem.h"

namespace panel_fx {

void RestartParticles(engine::GameObject* effect) {
    if (!effect) return;
    if (auto* ps = effect->GetComponent<engine::ParticleSystem>()) {
        ps->Stop();
        ps->Play();
    }
}

void Flash(engine::GameObject* glow) {
    if (!glow) return;
    RestartParticles(glow);
    engine::Transform* t = glow->transform()->parent();
    t = t ? t->parent() : nullptr;
    if (auto* clip = t ? t->gameObject()->GetComponent<engine::Animation>() : nullptr) {
        clip->Stop();
        clip->Play();
    }
}

}  // namespace panel_fx
