// The timer ring shown over a check, a work cycle or a stay, and the money bubble shown after
// a cycle. Both are pooled under their paths.
#include <glm/glm.hpp>

#include "content/UiBuild.h"
#include "content/prison/Prison.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace content::prison {
namespace {
using engine::GameObject;

// A small world-space canvas floating over the object it is spawned under.
GameObject* FloatingCanvas(GameObject* root, float height) {
    GameObject* canvas = GameObject::CreateUI("Canvas", root->transform());
    canvas->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    canvas->rectTransform()->sizeDelta = glm::vec2(2.0f, 2.0f);
    canvas->transform()->localPosition = glm::vec3(0.0f, height, 0.0f);
    return canvas;
}

GameObject* BuildTimer() {
    GameObject* root = GameObject::Create("EffectTimer_1");
    root->transform()->localPosition = glm::vec3(0.0f, 3.0f, 0.0f);
    GameObject* canvas = FloatingCanvas(root, 0.0f);
    GameObject* back = GameObject::CreateUI("background", canvas->transform());
    content::Stretch(back);
    back->AddComponent<engine::Image>()->color = glm::vec4(0.0f, 0.0f, 0.0f, 0.5f);
    GameObject* fore = GameObject::CreateUI("foreground", canvas->transform());
    content::Stretch(fore);
    auto* image = fore->AddComponent<engine::Image>();
    image->sprite = engine::Resources::Load<engine::Sprite>(kTimerSprite);
    image->type = engine::Image::Type::Filled;
    image->fillMethod = engine::Image::FillMethod::Radial360;
    image->fillAmount = 0.0f;
    return root;
}

GameObject* BuildMoney() {
    GameObject* root = GameObject::Create("Effect_money");
    root->transform()->localPosition = glm::vec3(0.0f, 4.0f, 0.0f);
    GameObject* canvas = FloatingCanvas(root, 0.0f);
    content::AddLabelText(GameObject::CreateUI("txt_money", canvas->transform()), 1);
    return root;
}
}  // namespace

void RegisterEffectTemplates() {
    engine::Sprite::Register(kTimerSprite, 64.0f, 64.0f);
    engine::Sprite::Register(kTimerSpriteFast, 64.0f, 64.0f);
    engine::Resources::RegisterTemplate(kTimerPath, BuildTimer);
    engine::Resources::RegisterTemplate(kMoneyPath, BuildMoney);
}

}  // namespace content::prison
