/*
 * Animates the floating tip with one reusable tween sequence and restarts particle systems for the
 * bursts. The sequence is built paused, in Start or in a ShowTip that comes earlier. ShowTip then
 * sets the text, position and base height, and restarts the sequence, whose last step hides the
 * tip again.
 */
#include "core/UIEffect.h"

#include "core/AudioMgr.h"
#include "engine/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/Tweens.h"
#include "engine/ui/Text.h"

void UIEffect::Awake() { Instance = this; }

void UIEffect::OnDestroy() {
    // An instance that has since taken over the static pointer must not be cleared by the old
    // one's destruction.
    if (Instance == this) Instance = nullptr;
}

void UIEffect::Start() {
    if (!quence.IsActive()) BuildSequence();
}

void UIEffect::BuildSequence() {
    engine::Transform* tip = Tip.get();
    if (!tip) return;
    // The callbacks hold this reference instead of the raw pointer and check it at each use,
    // because they run long after this method returns.
    engine::Ref<engine::Transform> tipRef = Tip;
    // The rise is an offset from where this tip was placed, read at every restart through
    // tipBaseY_, so a tip shown at another height than the previous one rises from its own place.
    engine::Tween rise = engine::Tweens::To<float>(
        [] { return 0.0f; },
        [this, tipRef](const float& dy) {
            if (engine::Transform* t = tipRef.get()) t->localPosition.y = tipBaseY_ + dy;
        },
        RiseHeight, RiseTime, tip);
    quence = engine::Sequence::Create();
    quence.Append(rise).AppendInterval(HoldTime).AppendCallback([tipRef] {
        if (engine::Transform* t = tipRef.get()) {
            t->localPosition = glm::vec3(0.0f);
            t->gameObject()->SetActive(false);
        }
    });
    // The rise callback reads tipBaseY_ through this, so the sequence is tied to the component's
    // lifetime.
    quence.SetLink(this);
    // Building must not start the animation; only the Restart in ShowTip does.
    quence.Pause();
}

void UIEffect::ShowTip(const std::string& txt, bool effect, float posx, float posy) {
    engine::Transform* tip = Tip.get();
    if (!tip) return;
    tip->gameObject()->SetActive(true);
    if (engine::Text* text = txt_tip.get()) text->text = txt;
    if (!quence.IsActive()) BuildSequence();  // a tip asked for before the start step
    // Keeps the finished sequence alive so that the next tip can restart it instead of building
    // another.
    quence.SetAutoKill(false);
    tip->localPosition = (posx == 0.0f && posy == 0.0f) ? glm::vec3(0.0f) : glm::vec3(posx, posy, 0.0f);
    // Must be set before Restart, since the rise adds its offset to it: with posy 50 the tip
    // climbs from 50 to 150 in one second.
    tipBaseY_ = tip->localPosition.y;
    if (engine::Transform* fx = tip->Find("fx_ui_xiaoxitishi")) fx->gameObject()->SetActive(effect);
    quence.Restart();
}

void UIEffect::Burst(engine::GameObject* effect) {
    if (!effect) return;
    auto* ps = effect->GetComponent<engine::ParticleSystem>();
    if (!ps) return;
    // Stopping first makes a burst that is still playing begin again.
    ps->Stop();
    ps->Play();
}

void UIEffect::PlayBombDollarsEffect() {
    AudioMgr::getInstance()->PlaySound("baoQian");
    Burst(go_bomb_dollar_glow.get());
}

void UIEffect::PlayBombDiamondEffect() {
    AudioMgr::getInstance()->PlaySound("baoQian");
    Burst(go_bomb_diamond_glow.get());
}
