#include "ui/panels/GuideHandOver.h"

#include "core/UIManager.h"
#include "engine/Analytics.h"
#include "engine/GameObject.h"
#include "engine/fx/Tweens.h"

namespace {
// The step's hand points by tweens on its own objects; they go before the step does.
void KillTweensBelow(engine::Transform* t) {
    engine::Tweens::KillTweensOf(t);
    for (engine::Transform* child : t->children()) KillTweensBelow(child);
}
}  // namespace

bool HandOverGuideStep(const std::string& stepTag, const std::string& token, const std::string& nextStep) {
    engine::GameObject* step = engine::GameObject::FindWithTag(stepTag);
    if (!step) return false;
    engine::Analytics::TrackEvent(token);
    if (UIManager::Instance) UIManager::Instance->ShowPanelSync(nextStep, E_UI_Layer::System);
    KillTweensBelow(step->transform());
    engine::Destroy(step);
    return true;
}
