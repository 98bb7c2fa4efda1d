#pragma once
// The root of the game scene's interface: the four layer roots that panels are placed on, the
// named shortcuts to the panels the scene and the heads-up display open, and the display
// language every text table is indexed by. Also runs the tutorial's skip, the two one-time
// hints (permanent upgrades, then prison events) and the tip shown once after a renovation.
//
// Panels are only added: the manager keeps no list of open panels; each panel destroys itself
// when closed. A panel counts as open while the middle or system layer has children
// (GameDataMgr::IsUIPanelExist, through the tags "CanvasMid" and "CanvasSystem").
#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "core/BasePanel.h"
#include "core/BigInteger.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

enum class E_UI_Layer { Bot = 0, Mid = 1, Top = 2, System = 3 };

// Index of every text table: 0 English and 1 simplified Chinese everywhere, 2 in a few tables.
enum E_LANGUAGE_UDEFINE : int { ENGLISGH = 0, CHINESE = 1, CHINESETRADITION = 2, JAPANESE = 3, KOREAN = 4 };

class UIManager : public engine::Component {
public:
    static inline UIManager* Instance = nullptr;

    // Set by the scene.
    engine::Ref<engine::GameObject> ReConstructTip;  // inactive until shown; has a child "Tips"
    engine::Ref<engine::Text> txt_rtip1;             // "Upgrade to" + the stage's title + "profit"
    engine::Ref<engine::Text> txt_rtip2;             // "x" + the stage's multiplier
    engine::Ref<engine::Transform> bot;
    engine::Ref<engine::Transform> mid;
    engine::Ref<engine::Transform> top;
    engine::Ref<engine::Transform> system;

    // Read from the stored "AppLanguage" or the phone when the manager is created; may hold a
    // value no table has texts for (see core/LanguageText.h).
    E_LANGUAGE_UDEFINE language = ENGLISGH;
    std::array<std::string, 2> strUpgrades{"Upgrade to ", "已升级为"};
    std::array<std::string, 2> strProfit{"profit ", "利润"};

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ---- panels ("UI/" + panelName)
    // Loads in the background and places the panel when it arrives; tells nobody.
    void ShowPanel(const std::string& panelName, E_UI_Layer layer = E_UI_Layer::Mid);
    // The same, then calls the panel's T::OnShowMe(tabId) and the callback, if given, with it.
    template <class T>
    void ShowPanel(const std::string& panelName, int tabId, std::function<void(T*)> callback = {},
                   E_UI_Layer layer = E_UI_Layer::Mid);
    // Loads "UI/" + panelName (or panelName itself when bAbsolutePath) at once and places it on
    // the layer. Null, with a log line, when there is no such panel.
    engine::GameObject* ShowPanelSync(const std::string& panelName, E_UI_Layer layer = E_UI_Layer::Mid,
                                      bool bAbsolutePath = false);

    // ---- shortcuts
    void ShowGatePanel();
    void ShowJailCeilPanel();
    void ShowProductLineMgrPanel();  // the prison centre on its line tab
    void ShowJiJianPanel();          // ... on its marketing tab
    void ShowYinShouPanel();         // ... on its revenue tab
    void ShowGuideGatePanel();
    void ShowGuideCeilPanel();
    void ShowPrisonIdlePanel();
    void ShowProductLineDetailPanel(int lineNo);
    // Once per installation ("HasShowGuidePermanent").
    void ShowGuidePermanetPanel();
    // Once per installation ("HasShowGuideActivity"), after the permanent-upgrade hint, and only
    // with 1.5 times the first prison event's cost in the wallet.
    void ShowGuideJailActivityPanel();

    // ---- game flow
    // The skip buttons of the tutorial steps: the tutorial counts as done and line 0 is built.
    void SkipNewUserGuide();
    // The tip after a renovation: the new stage and its multiplier, shaken, gone 2 s later.
    void ShowReconstructAnimationTip();
    void HideReConstructTip();

    void OnPlayerDollarsChange(const BigInteger& dollars);

private:
    engine::Transform* LayerRoot(E_UI_Layer layer) const;
    // Makes the panel fill its layer's root.
    void Place(engine::GameObject* panel, E_UI_Layer layer) const;
    // Background load of "UI/" + panelName; `arrived` runs with the placed panel.
    void LoadPanel(const std::string& panelName, E_UI_Layer layer, std::function<void(engine::GameObject*)> arrived);
};

template <class T>
void UIManager::ShowPanel(const std::string& panelName, int tabId, std::function<void(T*)> callback,
                          E_UI_Layer layer) {
    static_assert(std::is_base_of_v<BasePanel, T>);
    LoadPanel(panelName, layer, [tabId, callback = std::move(callback), panelName](engine::GameObject* panel) {
        T* shown = panel->GetComponent<T>();
        if (!shown) throw std::runtime_error("UI/" + panelName + " has no " + panel->name + " panel component");
        shown->OnShowMe(tabId);
        if (callback) callback(shown);
    });
}
