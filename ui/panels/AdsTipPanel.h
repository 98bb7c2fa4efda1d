#pragma once
// Base of the panels that raise their own tip when no video is ready (double revenue, salesman,
// welcome back): the tip fades in while it rises 100 over 1 s, then goes back, unseen, to where
// it was first placed. The template places the tip with its text transparent.
#include <string>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/fx/Tween.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

class AdsTipPanel : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::Transform> adsTip;
    engine::Ref<engine::Text> txt_adsTip;

    glm::vec3 adsOrgPos{0.0f};
    glm::vec4 adsOrgColor{1.0f};
    engine::Sequence quence;

protected:
    // At the start step: remembers where the tip is and its colour, and builds the rise, paused.
    void PrepareAdsTip();
    // Shows `text` and raises the tip from its first place again.
    void ShowAdsTip(const std::string& text);

private:
    void PutAdsTipBack();
};
