#pragma once
// A group setting over a subtree of widgets: its alpha multiplies into what they draw, and it
// can make the selectables below it not interactable and let rays pass through them. Groups
// nest (all must allow) unless one ignores those above it.
#include "engine/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class CanvasGroup : public Component, public ICanvasRaycastFilter {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    bool IsRaycastLocationValid(glm::vec2) override { return blocksRaycasts; }

    // The alpha of the groups at and above `t`, multiplied.
    static float GroupAlpha(class Transform* t);
    // Whether the groups at and above `t` allow interaction.
    static bool AllowsInteraction(class Transform* t);
};

}  // namespace engine
