#pragma once
// Builders shared by the two line detail templates ("UI/PLinePanel", "UI/PLinePanelSE") and
// their permanent-upgrade page: the widgets they are made of and the blocks both panels have.
#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"

class PLinePanelBase;
class PLYongJiuPanel;

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace line_panel_parts {

using LanguageSprites = std::array<std::shared_ptr<engine::Sprite>, 2>;

// Sprites by language ("<path>_en", "<path>_cn"), registered on first use.
LanguageSprites SpritesByLanguage(const std::string& path);

// A centred label on the parent's centre, `offset` away.
engine::Text* Text(const std::string& name, engine::GameObject* parent, glm::vec2 offset, glm::vec2 size, int fontSize);
// A tappable picture with a Button (and a clip to restart when `withClip`).
engine::GameObject* ButtonWidget(const std::string& name, engine::GameObject* parent, glm::vec2 offset,
                                 glm::vec2 size, bool withClip = false);
// A particle burst that plays only when restarted.
engine::GameObject* Burst(const std::string& name, engine::GameObject* parent, glm::vec2 offset = glm::vec2(0.0f));
// A frame with a clip (restarted by its effects) holding a radial fill named `fillName` and an
// "fx" holder, whose effects sit two levels below the frame.
struct Ring {
    engine::GameObject* frame;
    engine::Image* fill;
    engine::GameObject* fx;
};
Ring RingWidget(const std::string& name, const std::string& fillName, engine::GameObject* parent, glm::vec2 offset,
                float diameter);
// A hidden "all bought" mark where a purchase button stands.
engine::GameObject* DoneMark(const std::string& name, engine::GameObject* parent, glm::vec2 offset, glm::vec2 size);

// Calls `method` of `target` on a click, as a template binding; nothing once the target is gone.
template <class T>
void Bind(engine::GameObject* button, T* target, void (T::*method)()) {
    engine::Ref<T> ref(target);
    button->GetComponent<engine::Button>()->onClick.AddPersistentListener([ref, method] {
        if (T* t = ref.get()) (t->*method)();
    });
}

// What a line panel's own build goes on from.
struct LinePanelFrame {
    engine::GameObject* board;       // the panel's card; the pages fill it
    engine::GameObject* levelBlock;  // the level button stands here; the milestone display is the kind's
    engine::GameObject* timeBlock;   // the time button stands here; the clocks and times are the kind's
    engine::GameObject* permanentTab;  // the normal page's button to the permanent page
};

// The panel root's look, the header, the normal page with its tabs, level button, units, time
// button and looks, and the bottom bar; sets the shared fields of `panel`.
LinePanelFrame BuildLinePanelFrame(engine::GameObject* root, PLinePanelBase* panel);

// The permanent-upgrade page on the board, linked to the panel (content/ui/PLYongJiuPanel.cpp).
// `ordinary`: the page and its Trader button carry the hint tags, and the page knows its
// ordinary panel.
PLYongJiuPanel* BuildPermanentPage(engine::GameObject* board, PLinePanelBase* panel, bool ordinary);

}  // namespace line_panel_parts
