#pragma once
// Builders for the panels' working widgets: buttons bound to a panel's handler, pictures, and the
// placeholder sprites the panels show until real art is registered under the same paths.
#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "content/UiBuild.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/fx/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace content {

// One face per display language (English, simplified Chinese): `path` + "_en" / "_cn".
inline std::array<std::shared_ptr<engine::Sprite>, 2> FacesAt(const std::string& path) {
    return {SpriteAt(path + "_en"), SpriteAt(path + "_cn")};
}

// A picture that takes taps (as the face of a button does) unless told otherwise.
inline engine::Image* Picture(const std::string& name, engine::GameObject* parent, glm::vec2 anchor, glm::vec2 offset,
                              glm::vec2 size, bool takesTaps = true) {
    engine::Image* image = Widget(name, parent, anchor, offset, size)->AddComponent<engine::Image>();
    image->raycastTarget = takesTaps;
    return image;
}

// A click on `button` runs `method` on `target`, while the target exists (a template binding).
template <class C>
void OnClick(engine::Button* button, C* target, void (C::*method)()) {
    engine::Ref<C> ref(target);
    button->onClick.AddPersistentListener([ref, method] {
        if (C* c = ref.get()) (c->*method)();
    });
}

// A button with its face picture, bound to `method` of `target` when one is given.
template <class C = engine::Component>
engine::Button* ButtonWidget(const std::string& name, engine::GameObject* parent, glm::vec2 anchor, glm::vec2 offset,
                             glm::vec2 size, C* target = nullptr, void (C::*method)() = nullptr) {
    engine::Image* face = Picture(name, parent, anchor, offset, size);
    auto* button = face->gameObject()->template AddComponent<engine::Button>();
    button->targetGraphic = face;
    if (target && method) OnClick(button, target, method);
    return button;
}

// A label as the child of a button, filling it.
inline engine::Text* ButtonLabel(engine::Button* button, const std::string& name, int fontSize = 40) {
    engine::GameObject* o = engine::GameObject::CreateUI(name, button->gameObject()->transform());
    Stretch(o);
    return AddLabelText(o, fontSize);
}

// A particle burst of its own, played by the panel or scene that holds it.
inline engine::GameObject* Effect(const std::string& name, engine::GameObject* parent, float lifetime = 0.5f) {
    engine::GameObject* o = engine::GameObject::CreateUI(name, parent->transform());
    AddBurst(o, lifetime);
    return o;
}

// The flash of a press: a particle burst "glowName" under the button's child "fx", and a press
// clip on the button, two levels above the burst, both restarted by the panel. Returns the
// burst's object.
inline engine::GameObject* PressGlow(engine::GameObject* button, const std::string& glowName) {
    engine::GameObject* fx = engine::GameObject::CreateUI("fx", button->transform());
    Stretch(fx);
    engine::GameObject* glow = Effect(glowName, fx);
    Stretch(glow);
    auto* clip = button->AddComponent<engine::Animation>();
    clip->playAutomatically = false;
    clip->AddClip(engine::AnimationClip{"press", 0.3f});
    return glow;
}

}  // namespace content
