#pragma once
// What the rewarded-video panels do besides the panels' texts (ui/panels/PanelText.h): show an
// object that the template may leave out, raise the interface's tip.
#include <string>

#include "core/UIEffect.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/panels/PanelText.h"

inline void SetShown(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (engine::GameObject* g = o.get()) g->SetActive(shown);
}

// The interface's floating tip where the rewarded-video panels raise it.
inline void ShowRewardTip(const std::string& text) {
    if (UIEffect::Instance) UIEffect::Instance->ShowTip(text, true, 0.0f, 450.0f);
}
