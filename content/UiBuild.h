#pragma once
// Small builders shared by the scene and template builders: widget rectangles and labels.
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace content {

// The picture at `path`; a placeholder of the given size is registered there first when there
// is none, so real art registered under the same path wins.
inline std::shared_ptr<engine::Sprite> SpriteAt(const std::string& path, float width = 160.0f, float height = 160.0f) {
    if (auto s = engine::Resources::Load<engine::Sprite>(path)) return s;
    return engine::Sprite::Register(path, width, height);
}

// A one-off particle burst on `o` (half a second of emission), played by whoever owns it.
inline engine::ParticleSystem* AddBurst(engine::GameObject* o, float particleLifetime) {
    auto* ps = o->AddComponent<engine::ParticleSystem>();
    ps->loop = false;
    ps->playOnAwake = false;
    ps->duration = 0.5f;
    ps->startLifetime = particleLifetime;
    return ps;
}

// Fills the parent's rectangle.
inline void Stretch(engine::GameObject* o) {
    engine::RectTransform* rt = o->rectTransform();
    rt->anchorMin = glm::vec2(0.0f);
    rt->anchorMax = glm::vec2(1.0f);
    rt->sizeDelta = glm::vec2(0.0f);
    rt->anchoredPosition = glm::vec2(0.0f);
}

// A full-screen canvas of its own under `parent`, drawn in `sortingOrder` above or below its
// siblings. It takes no taps unless a raycaster is added.
inline engine::GameObject* SortedLayer(const std::string& name, engine::Transform* parent, int sortingOrder) {
    engine::GameObject* o = engine::GameObject::CreateUI(name, parent);
    Stretch(o);
    auto* canvas = o->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortingOrder;
    return o;
}

// Centred text on `o` that never stands in the way of a tap.
inline engine::Text* AddLabelText(engine::GameObject* o, int fontSize) {
    engine::Text* t = o->AddComponent<engine::Text>();
    t->fontSize = fontSize;
    t->alignment = engine::TextAnchor::MiddleCenter;
    t->raycastTarget = false;
    return t;
}

// A widget of the given size centred `offset` away from the parent's point `anchor`.
inline engine::GameObject* Widget(const std::string& name, engine::GameObject* parent, glm::vec2 anchor,
                                  glm::vec2 offset, glm::vec2 size) {
    engine::GameObject* o = engine::GameObject::CreateUI(name, parent->transform());
    engine::RectTransform* rt = o->rectTransform();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->sizeDelta = size;
    rt->anchoredPosition = offset;
    return o;
}

// A centred line of text that never stands in the way of a tap.
inline engine::Text* Label(const std::string& name, engine::GameObject* parent, glm::vec2 anchor, glm::vec2 offset,
                           glm::vec2 size, int fontSize) {
    return AddLabelText(Widget(name, parent, anchor, offset, size), fontSize);
}

// A one-shot particle burst under `parent` that plays only when asked.
inline engine::ParticleSystem* Burst(const std::string& name, engine::Transform* parent) {
    return AddBurst(engine::GameObject::CreateUI(name, parent), 1.0f);
}

}  // namespace content
