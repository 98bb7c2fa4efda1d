#pragma once
// Builders shared by the check-point, cell, task and settings panel templates, beside the widgets
// of content/ui/WidgetBuild.h: a full-screen panel root, effects, headings, bars and a scrolling
// column of rows.
#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "content/UiBuild.h"
#include "content/ui/WidgetBuild.h"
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

// A particle effect of its own, played by the panel.
engine::GameObject* Effect(const std::string& name, engine::GameObject* parent, glm::vec2 offset = glm::vec2(0.0f));

// A label centred across the panel, `y` below its top edge (negative).
engine::Text* Heading(const std::string& name, engine::GameObject* panel, float y, glm::vec2 size, int fontSize);

// The panel's close button "btn_close" in its top right corner, bound to `method`.
template <class C>
engine::Button* CloseButton(engine::GameObject* panel, C* target, void (C::*method)(), float y = -120.0f) {
    return ButtonWidget("btn_close", panel, glm::vec2(1.0f, 1.0f), glm::vec2(-90.0f, y), glm::vec2(120.0f, 120.0f), target,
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
