#pragma once
// Clips the widgets below it to its own rectangle. Headless nothing is drawn, but hits follow the
// clip: a point outside the mask's rectangle never reaches what lies below it (the rows of a
// scroll view that are scrolled out of sight cannot be tapped).
#include "engine/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class Mask : public Component, public ICanvasRaycastFilter {
public:
    bool showMaskGraphic = true;
    bool IsRaycastLocationValid(glm::vec2 screenPoint) override;
};

// The same clip by rectangle, without a graphic.
class RectMask2D : public Mask {};

}  // namespace engine
