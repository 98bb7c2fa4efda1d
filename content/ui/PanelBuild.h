#pragma once
// Builders the boost, welcome-back, laboratory and renovation panel templates share: the
// full-screen root that keeps taps off the layers below, a centred window, boxes, buttons,
// sliders and the placeholder sprites each panel shows by language.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "content/UiBuild.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/panels/AdsTipPanel.h"

namespace content::ui {

// The sprite under `path`, registered as a placeholder the first time it is asked for.
inline std::shared_ptr<engine::Sprite> PanelSprite(const std::string& path, float w = 320.0f, float h = 120.0f) {
    if (auto s = engine::Resources::Load<engine::Sprite>(path)) return s;
    return engine::Sprite::Register(path, w, h);
}

// One picture per language: `path` + "_en" and `path` + "_cn".
inline std::array<std::shared_ptr<engine::Sprite>, 2> LanguageSprites(const std::string& path) {
    return {PanelSprite(path + "_en"), PanelSprite(path + "_cn")};
}

// A panel's root: fills its layer and takes every tap that misses the window.
inline engine::GameObject* PanelRoot(const std::string& name) {
    engine::GameObject* root = engine::GameObject::CreateUI(name);
    Stretch(root);
    root->AddComponent<engine::Image>()->color = glm::vec4(0.0f, 0.0f, 0.0f, 0.5f);
    return root;
}

// A plain rectangle centred `offset` from the middle of `parent`.
inline engine::GameObject* Box(const std::string& name, engine::GameObject* parent, glm::vec2 offset, glm::vec2 size,
                               glm::vec4 color = glm::vec4(0.2f, 0.24f, 0.3f, 1.0f)) {
    engine::GameObject* o = Widget(name, parent, glm::vec2(0.5f), offset, size);
    o->AddComponent<engine::Image>()->color = color;
    return o;
}

// A centred line of text.
inline engine::Text* Text(const std::string& name, engine::GameObject* parent, glm::vec2 offset,
                          glm::vec2 size = glm::vec2(860.0f, 70.0f), int fontSize = 40) {
    return Label(name, parent, glm::vec2(0.5f), offset, size, fontSize);
}

// A button on its own picture; `onClick` (if any) is the template's binding.
inline engine::Button* Button(const std::string& name, engine::GameObject* parent, glm::vec2 offset, glm::vec2 size,
                              std::function<void()> onClick) {
    engine::GameObject* o = Box(name, parent, offset, size, glm::vec4(1.0f));
    auto* button = o->AddComponent<engine::Button>();
    button->targetGraphic = o->GetComponent<engine::Image>();
    if (onClick) button->onClick.AddPersistentListener(std::move(onClick));
    return button;
}

// A horizontal slider from 0 to 1 with a fill and a handle; `interactable` false for a bar.
inline engine::Slider* Slider(const std::string& name, engine::GameObject* parent, glm::vec2 offset, glm::vec2 size,
                              bool interactable) {
    engine::GameObject* o = Box(name, parent, offset, size, glm::vec4(0.1f, 0.1f, 0.1f, 1.0f));
    engine::GameObject* fillArea = engine::GameObject::CreateUI("Fill Area", o->transform());
    Stretch(fillArea);
    engine::GameObject* fill = engine::GameObject::CreateUI("Fill", fillArea->transform());
    Stretch(fill);
    fill->AddComponent<engine::Image>()->color = glm::vec4(0.98f, 0.75f, 0.2f, 1.0f);
    fill->GetComponent<engine::Image>()->raycastTarget = false;
    engine::GameObject* handleArea = engine::GameObject::CreateUI("Handle Slide Area", o->transform());
    Stretch(handleArea);
    engine::GameObject* handle = engine::GameObject::CreateUI("Handle", handleArea->transform());
    handle->rectTransform()->sizeDelta = glm::vec2(size.y, size.y);
    handle->AddComponent<engine::Image>()->color = glm::vec4(1.0f);
    auto* slider = o->AddComponent<engine::Slider>();
    slider->fillRect = fill->rectTransform();
    slider->handleRect = handle->rectTransform();
    slider->targetGraphic = handle->GetComponent<engine::Image>();
    slider->interactable = interactable;
    return slider;
}

// The panel's own tip for a missing video: placed over the window, its text transparent until
// it rises.
inline void AddAdsTip(AdsTipPanel* panel, engine::GameObject* window, glm::vec2 offset) {
    engine::GameObject* tip = Widget("adsTip", window, glm::vec2(0.5f), offset, glm::vec2(860.0f, 90.0f));
    engine::Text* text = Text("txt_adsTip", tip, glm::vec2(0.0f), glm::vec2(860.0f, 90.0f), 40);
    text->color.a = 0.0f;
    panel->adsTip = tip->transform();
    panel->txt_adsTip = text;
}

}  // namespace content::ui
