#pragma once
// The floating tip that rises over the interface, and the money and diamond bursts.
#include <string>

#include <glm/glm.hpp>

#include "core/BigInteger.h"
#include "engine/Component.h"
#include "engine/fx/Tween.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

class UIEffect : public engine::Component {
public:
    static inline UIEffect* Instance = nullptr;

    // Set by the scene.
    engine::Ref<engine::GameObject> go_bomb_dollar_glow;
    engine::Ref<engine::GameObject> go_bomb_diamond_glow;
    engine::Ref<engine::Transform> Tip;  // inactive when idle; has a child "fx_ui_xiaoxitishi"
    engine::Ref<engine::Text> txt_tip;

    engine::Sequence quence;  // rise, wait, hide; restarted by every tip
    glm::vec3 tipOrgPos{0.0f};

    // Duration of the rise, then of the pause before the tip hides.
    static constexpr float RiseTime = 1.0f;
    static constexpr float HoldTime = 1.0f;
    static constexpr float RiseHeight = 100.0f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Shows `txt` at local (posx, posy); a tip already up is replaced and rises again.
    void ShowTip(const std::string& txt, bool effect, float posx, float posy);
    void PlayBombDollarsEffect();
    void PlayBombDiamondEffect();
    void PlayDollarsEffect() {}
    void PlayDollarsEffectWithNumber(const BigInteger& /*profit*/) {}

private:
    void BuildSequence();
    static void Burst(engine::GameObject* effect);

    float tipBaseY_ = 0.0f;  // where the current tip started its rise
};
