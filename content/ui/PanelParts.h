#pragma once
// Builders shared by the check-point, cell, task and settings panel templates: a full-screen
// panel root, buttons bound to a component's handler, pictures, the press flash (particles under
// a button whose own clip plays with them) and a scrolling column of rows.
#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "content/UiBuild.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Slider;
}

namespace content::panels {

inline constexpr glm::vec2 kCentre{0.5f, 0.5f};
inline constexpr glm::vec2 kTop{0.5f, 1.0f};

// One picture per display language (English, simplified Chinese): `path` + "_en" / "_cn".
std::array<std::shared_ptr<engine::Sprite>, 2> FacesAt(const std::string& path);

// The panel's root "name", tagged `tag` when given: fills its layer and covers it, so nothing
// below takes a tap while the panel is open.
engine::GameObject* PanelRoot(const std::string& name, const std::string& tag = {});

// A picture that takes taps (as a button's face does) unless told otherwise.
engine::Image* Picture(const std::string& name, engine::GameObject* parent, glm::vec2 anchor, glm::vec2 offset,
                       glm::vec2 size, bool takesTaps = true);

// A button with its face picture.
engine::Button* ButtonWidget(const std::string& name, engine::GameObject* parent, glm::vec2 anchor, glm::vec2 offset,
                             glm::vec2 size);

// A click on `button` runs `method` on `target` while the target exists (a template binding).
template <class C>
void OnClick(engine::Button* button, C* target, void (C::*method)()) {
    engine::Ref<C> ref(target);
    button->onClick.AddPersistentListener([ref, method] {
        if (C* c = ref.get()) (c->*method)();
    });
}

// The same, building the button.
template <class C>
engine::Button* BoundButton(const std::string& name, engine::GameObject* parent, glm::vec2 anchor, glm::vec2 offset,
                            glm::vec2 size, C* target, void (C::*method)()) {
    engine::Button* button = ButtonWidget(name, parent, anchor, offset, size);
    OnClick(button, target, method);
    return button;
}

// A label filling the button.
engine::Text* ButtonLabel(engine::Button* button, const std::string& name, int fontSize);

// The flash of a press: a particle burst "glowName" under the button's child "fx", and a clip
// on the button, two levels above the burst. Returns the burst's object.
engine::GameObject* PressFlash(engine::GameObject* button, const std::string& glowName);

// A particle effect of its own, played by the panel.
engine::GameObject* Effect(const std::string& name, engine::GameObject* parent, glm::vec2 offset = glm::vec2(0.0f));

// A label centred across the panel, `y` below its top edge (negative).
engine::Text* Heading(const std::string& name, engine::GameObject* panel, float y, glm::vec2 size, int fontSize);

// The panel's close button "btn_close" in its top right corner, bound to `method`.
template <class C>
engine::Button* CloseButton(engine::GameObject* panel, C* target, void (C::*method)(), float y = -120.0f) {
    return BoundButton("btn_close", panel, glm::vec2(1.0f, 1.0f), glm::vec2(-90.0f, y), glm::vec2(120.0f, 120.0f), target,
                       method);
}

// A bar that shows a value (range 0 to 1 until set) in `fillColor`; it takes no drags.
engine::Slider* Bar(const std::string& name, engine::GameObject* parent, glm::vec2 anchor, glm::vec2 offset,
                    glm::vec2 size, glm::vec4 fillColor);

// A vertical list below `top` (distance from the panel's top) down to `bottom`, rows `spacing`
// apart; returns the rows' parent ("content" under "scroll"). Rows scrolled out of view take
// no taps.
engine::Transform* RowColumn(engine::GameObject* panel, float top, float bottom, float rowHeight, int rows,
                             float spacing = 20.0f);

}  // namespace content::panels
