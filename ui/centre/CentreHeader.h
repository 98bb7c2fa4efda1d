#pragma once
// What the three pages of the prison centre share: the header each page carries and fills at its
// start, the display language the texts are picked by, and the press effect of their buttons.
#include <array>

#include "core/LanguageText.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/fx/Animation.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Text.h"

// A text in English and simplified Chinese.
using CentreText = std::array<const char*, 2>;

inline constexpr CentreText kCentreTitle{"Manage Prison", "监狱管理"};
inline constexpr CentreText kCentreTab1{"Factory Production Line", "工厂生产线"};
inline constexpr CentreText kCentreTab2{"Prison Marketing", "监狱营销"};
inline constexpr CentreText kCentreTab3{"Revenue Data", "营收数据"};

inline int DisplayLanguage() { return UIManager::Instance ? static_cast<int>(UIManager::Instance->language) : 0; }

inline void SetText(const engine::Ref<engine::Text>& label, const CentreText& text, int language) {
    if (label) label->text = ByLanguage(text, language);
}

// The page's header: the shared title and tab labels, and the page's own instruction.
inline void FillCentreHeader(const engine::Ref<engine::Text>& title, const engine::Ref<engine::Text>& ins,
                             const engine::Ref<engine::Text>& tab1, const engine::Ref<engine::Text>& tab2,
                             const engine::Ref<engine::Text>& tab3, const CentreText& instruction, int language) {
    SetText(title, kCentreTitle, language);
    SetText(ins, instruction, language);
    SetText(tab1, kCentreTab1, language);
    SetText(tab2, kCentreTab2, language);
    SetText(tab3, kCentreTab3, language);
}

// Stops and plays again the particles of `effect`.
inline void RestartParticles(engine::GameObject* effect) {
    auto* ps = effect ? effect->GetComponent<engine::ParticleSystem>() : nullptr;
    if (!ps) return;
    ps->Stop();
    ps->Play();
}

// A button's press effect: its glow's particles, and the press clip of the glow's grandparent,
// the button itself.
inline void PlayPressGlow(engine::GameObject* glow) {
    if (!glow) return;
    RestartParticles(glow);
    engine::Transform* fx = glow->transform()->parent();
    engine::Transform* button = fx ? fx->parent() : nullptr;
    if (auto* clip = button ? button->gameObject()->GetComponent<engine::Animation>() : nullptr) clip->Play();
}
