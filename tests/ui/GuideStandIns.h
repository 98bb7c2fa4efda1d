/*
 * Builds two small UI panels in code and registers them as templates, so that opening either by
 * its resource path runs the builder. Each builder gets a root with a close button and a take-over
 * component from a shared helper, then adds its own upgrade button. When the panel starts, the
 * component swaps the waiting tutorial step for the next one. A press on the upgrade button
 * changes the level and the wallet through GameDataMgr.
 */
#pragma once
// Stand-ins for the check-point panel ("UI/GatePanel") and the cell panel ("UI/CeilPanel") while
// the build has none: only what the tutorial relies on. Each carries its tag, its close button
// "btn_close", its upgrade button ("go_sj"/"btn_sj" in its first row, "Ceil"/"btn_sj") paying
// the table's price, and takes over from the step tagged "GuidePanel5" / "GuidePanel7" when it
// starts, as the real panels do. Registered only where no real template is.
#include <string>

#include "core/AudioMgr.h"
#include "core/BigInteger.h"
#include "core/UIManager.h"
#include "economy/GameDataMgr.h"
#include "economy/GateConfig.h"
#include "economy/JailCellConfig.h"
#include "engine/Analytics.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/guide/GuideSceneSteps.h"

namespace guide_test {

class TakeOverStandIn : public engine::Component {
public:
    // Read only in Start, so whoever adds the component must fill these in before it starts.
    std::string stepTag, nextStep, token;
    void Start() override {
        engine::GameObject* step = engine::GameObject::FindWithTag(stepTag);
        // With no such step present, the panel opens on its own: no token is counted and no
        // further step appears.
        if (!step) return;
        engine::Analytics::TrackEvent(token);
        UIManager::Instance->ShowPanelSync(nextStep, E_UI_Layer::System);
        // The tweens are stopped while the step still exists. A tagged object without a
        // GuideSceneStep is still destroyed.
        if (auto* scene = step->GetComponent<GuideSceneStep>()) scene->killAllTweens();
        engine::Destroy(step);
    }
};

inline engine::GameObject* Part(const std::string& name, engine::Transform* parent) {
    return engine::GameObject::CreateUI(name, parent);
}

inline engine::Button* PanelButton(const std::string& name, engine::Transform* parent, glm::vec2 at,
                                   std::function<void()> onClick) {
    engine::GameObject* o = Part(name, parent);
    o->rectTransform()->sizeDelta = glm::vec2(200.0f, 120.0f);
    o->rectTransform()->anchoredPosition = at;
    auto* button = o->AddComponent<engine::Button>();
    // The Image is the button's target graphic, added to the same object as the Button.
    button->targetGraphic = o->AddComponent<engine::Image>();
    button->onClick.AddPersistentListener(std::move(onClick));
    return button;
}

inline engine::GameObject* StandInPanel(const std::string& tag, const std::string& stepTag, const std::string& next,
                                        const std::string& token) {
    engine::GameObject* root = engine::GameObject::CreateUI(tag);
    root->tag = tag;
    engine::RectTransform* rt = root->rectTransform();
    // Anchors on opposite corners with a zero sizeDelta stretch the panel over its whole parent.
    rt->anchorMin = glm::vec2(0.0f);
    rt->anchorMax = glm::vec2(1.0f);
    rt->sizeDelta = glm::vec2(0.0f);
    root->AddComponent<engine::Image>();
    auto* takeOver = root->AddComponent<TakeOverStandIn>();
    takeOver->stepTag = stepTag;
    takeOver->nextStep = next;
    takeOver->token = token;
    // The handler keeps a Ref and tests it at the press, so it destroys the panel only while the
    // Ref still yields it.
    engine::Ref<engine::GameObject> self(root);
    PanelButton("btn_close", root->transform(), glm::vec2(400.0f, 800.0f), [self] {
        AudioMgr::getInstance()->PlaySound("btnClicked");
        if (self) engine::Destroy(self.get());
    });
    return root;
}

inline void RegisterStandIns() {
    // Tested on every call, so calling this before each test doesn't replace a template already
    // registered.
    if (!engine::Resources::HasTemplate("UI/GatePanel"))
        engine::Resources::RegisterTemplate("UI/GatePanel", [] {
            engine::GameObject* root = StandInPanel("GatePanel", "GuidePanel5", "Guide/GuidePanel6", "rq6m4y");
            engine::GameObject* upgrade = Part("go_sj", Part("row0", root->transform())->transform());
            PanelButton("btn_sj", upgrade->transform(), glm::vec2(200.0f, 300.0f), [] {
                GameDataMgr* game = GameDataMgr::Instance;
                // Read before the upgrade, because the price is indexed by the level being left:
                // at level 0 the press raises the gate to 1 and pays upgradeGateCost[0].
                const int lv = game->GetLvOfGate(0);
                game->UpgradeGateLv(0, lv + 1);
                game->AddPlayerDollars(-BigFromDouble(GateConfig::gates()[0].upgradeGateCost[static_cast<size_t>(lv)]));
            });
            return root;
        });
    if (!engine::Resources::HasTemplate("UI/CeilPanel"))
        engine::Resources::RegisterTemplate("UI/CeilPanel", [] {
            engine::GameObject* root = StandInPanel("CeilPanel", "GuidePanel7", "Guide/GuidePanel8", "63jv8b");
            engine::GameObject* ceil = Part("Ceil", root->transform());
            PanelButton("btn_sj", ceil->transform(), glm::vec2(-200.0f, 0.0f), [] {
                GameDataMgr* game = GameDataMgr::Instance;
                // Taken before JailCeilUpgrade, so the first upgrade, from level 0, costs
                // upgradeCost()[0].
                const size_t lv = static_cast<size_t>(game->GetLvOfCeil());
                game->AddPlayerDollars(-BigFromDouble(JailCellConfig::upgradeCost()[lv]));
                game->JailCeilUpgrade();
            });
            return root;
        });
}

}  // namespace guide_test
