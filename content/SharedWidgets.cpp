#include "content/SharedWidgets.h"

#include <string>

#include "content/UiBuild.h"
#include "core/UIEffect.h"
#include "core/UIResMgr.h"
#include "core/Zhuangchang_GZ.h"
#include "economy/GameDataMgr.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

using content::SpriteAt;
using content::Stretch;
using engine::GameObject;

namespace {

// Both versions of the renovation transition run a little past the scene reload that follows
// the renovation, so the new scene appears behind the end of the animation.
constexpr float kTransitionLength = 4.8f;
// Above the system layer's panels (30), below the renovation tip (40).
constexpr int kEffectSortingOrder = 35;

std::string SkinPath(int line, int look) {
    return "Sprites/ProductLine/line" + std::to_string(line) + "_" + std::to_string(look);
}
std::string LineIconPath(int line) { return "Sprites/ProductLine/icon_line" + std::to_string(line); }

// Every picture of the lines, registered under its path when not there yet: each look of a line
// (`look` 0 up), then its icon (`look` -1).
template <class F>
void ForEachLinePicture(F&& f) {
    for (int line = 0; line < UIResMgr::LineCount; ++line) {
        for (int look = 0; look < UIResMgr::SkinCount(line); ++look)
            f(line, look, SpriteAt(SkinPath(line, look), 256, 256));
        f(line, -1, SpriteAt(LineIconPath(line), 128, 128));
    }
}

engine::ParticleSystem* Burst(const std::string& name, engine::Transform* parent) {
    return content::AddBurst(GameObject::CreateUI(name, parent), 1.0f);
}

void BuildUIEffect(engine::Transform* uiRoot) {
    // Drawn over the panels, tutorial included, and never in the way of a tap (no raycaster).
    GameObject* root = content::SortedLayer("UIEffect", uiRoot, kEffectSortingOrder);
    auto* fx = root->AddComponent<UIEffect>();

    fx->go_bomb_dollar_glow = Burst("go_bomb_dollar_glow", root->transform())->gameObject();
    fx->go_bomb_diamond_glow = Burst("go_bomb_diamond_glow", root->transform())->gameObject();

    GameObject* tip = GameObject::CreateUI("Tip", root->transform());
    tip->rectTransform()->sizeDelta = glm::vec2(900.0f, 120.0f);
    auto* back = tip->AddComponent<engine::Image>();
    back->color = glm::vec4(0.0f, 0.0f, 0.0f, 0.6f);
    back->raycastTarget = false;  // a tip never stands in the way of a tap

    GameObject* glow = GameObject::CreateUI("fx_ui_xiaoxitishi", tip->transform());
    Stretch(glow);
    auto* glowPs = glow->AddComponent<engine::ParticleSystem>();
    glowPs->duration = 1.0f;
    glowPs->startLifetime = 0.5f;

    GameObject* label = GameObject::CreateUI("txt_tip", tip->transform());
    Stretch(label);
    engine::Text* text = content::AddLabelText(label, 40);

    fx->Tip = tip->transform();
    fx->txt_tip = text;
    tip->SetActive(false);
}

void BuildUIResMgr(engine::Transform* uiRoot) {
    GameObject* o = GameObject::CreateUI("UIResMgr", uiRoot);
    auto* res = o->AddComponent<UIResMgr>();
    ForEachLinePicture([res](int line, int look, UIResMgr::SpriteRef sprite) {
        if (look < 0) res->linesIcons[static_cast<size_t>(line)] = std::move(sprite);
        else *res->SkinSlot(line, look) = std::move(sprite);
    });
}

GameObject* BuildTransition() {
    GameObject* root = GameObject::CreateUI("Zhuangchang");
    Stretch(root);
    // Covers the screen, so the prison takes no taps while the scene is rebuilt.
    root->AddComponent<engine::Image>()->color = glm::vec4(0.0f, 0.0f, 0.0f, 0.0f);

    GameObject* anim = GameObject::CreateUI("sg", root->transform());
    Stretch(anim);
    auto* sg = anim->AddComponent<engine::SkeletonGraphic>();
    sg->animations = {{"add", kTransitionLength}, {"add2", kTransitionLength}};

    root->AddComponent<Zhuangchang_GZ>()->sg = sg;
    return root;
}

}  // namespace

void BuildSharedWidgets(engine::Transform* uiRoot) {
    // Creation steps run once everything is built and set, as for a loaded template.
    engine::Engine& e = engine::Engine::Current();
    e.BeginBatch();
    BuildUIEffect(uiRoot);
    BuildUIResMgr(uiRoot);
    e.EndBatch();
}

void RegisterSharedWidgetTemplates() {
    ForEachLinePicture([](int, int, const UIResMgr::SpriteRef&) {});
    engine::Resources::RegisterTemplate(GameDataMgr::ReconstructTransitionPath, BuildTransition);
}
