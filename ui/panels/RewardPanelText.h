#pragma once
// What the rewarded-video panels do with their labels: pick a text by the display language, write a
// label or show an object that the template may leave out, raise the interface's tip.
#include <string>

#include "core/UIEffect.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

// The display language (English when there is no interface).
inline int PanelLanguage() { return UIManager::Instance ? static_cast<int>(UIManager::Instance->language) : 0; }

inline void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->text = text;
}

inline void SetShown(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (engine::GameObject* g = o.get()) g->SetActive(shown);
}

// The interface's floating tip where the rewarded-video panels raise it.
inline void ShowRewardTip(const std::string& text) {
    if (UIEffect::Instance) UIEffect::Instance->ShowTip(text, true, 0.0f, 450.0f);
}
