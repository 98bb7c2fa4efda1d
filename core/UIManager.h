#pragma once
// The root of the game scene's interface: the four layer roots that panels are placed on and
// the display language. For now only what the economy calls: loading a panel at once onto a
// layer, and the language.
#include <string>

#include "engine/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

enum class E_UI_Layer { Bot = 0, Mid = 1, Top = 2, System = 3 };

// Index of every text table.
enum E_LANGUAGE_UDEFINE : int { ENGLISGH = 0, CHINESE = 1, CHINESETRADITION = 2, JAPANESE = 3, KOREAN = 4 };

class UIManager : public engine::Component {
public:
    static inline UIManager* Instance = nullptr;

    // Layer roots, set by the scene.
    engine::Transform* bot = nullptr;
    engine::Transform* mid = nullptr;
    engine::Transform* top = nullptr;
    engine::Transform* system = nullptr;
    E_LANGUAGE_UDEFINE language = ENGLISGH;

    void Awake() override;
    void OnDestroy() override;

    // Loads "UI/" + panelName (or panelName itself when bAbsolutePath) at once and places it on
    // the layer, filling the layer's root. Null when there is no such panel.
    engine::GameObject* ShowPanelSync(const std::string& panelName, E_UI_Layer layer = E_UI_Layer::Mid,
                                      bool bAbsolutePath = false);

private:
    engine::Transform* LayerRoot(E_UI_Layer layer) const;
};
