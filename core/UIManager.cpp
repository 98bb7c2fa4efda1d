#include "core/UIManager.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"

void UIManager::Awake() { Instance = this; }

void UIManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

engine::Transform* UIManager::LayerRoot(E_UI_Layer layer) const {
    switch (layer) {
        case E_UI_Layer::System: return system;
        case E_UI_Layer::Mid: return mid;
        case E_UI_Layer::Bot: return bot;
        default: return top;
    }
}

engine::GameObject* UIManager::ShowPanelSync(const std::string& panelName, E_UI_Layer layer, bool bAbsolutePath) {
    engine::GameObject* panel =
        engine::Resources::Instantiate(bAbsolutePath ? panelName : "UI/" + panelName, LayerRoot(layer));
    if (!panel) return nullptr;
    panel->transform()->localPosition = glm::vec3(0.0f);
    panel->transform()->localScale = glm::vec3(1.0f);
    if (auto* rect = panel->rectTransform()) {  // both offsets zero: fills the layer's root
        rect->sizeDelta = glm::vec2(0.0f);
        rect->anchoredPosition = glm::vec2(0.0f);
    }
    return panel;
}
