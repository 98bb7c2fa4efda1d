#pragma once
// Screen points and widget rectangles. Headless canvases are all screen overlays, so a screen
// point is a world point on the canvas plane (pixels, origin at the lower left).
#include <glm/glm.hpp>

#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;

class RectTransformUtility {
public:
    // Where the screen point falls on the widget's plane, in its local coordinates (relative to
    // its pivot). False when the widget is turned edge-on to the screen.
    static bool ScreenPointToLocalPointInRectangle(RectTransform* rect, glm::vec2 screenPoint, glm::vec2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(RectTransform* rect, glm::vec2 screenPoint, glm::vec3& worldPoint);
    static bool RectangleContainsScreenPoint(RectTransform* rect, glm::vec2 screenPoint);
    static glm::vec2 WorldToScreenPoint(const glm::vec3& worldPoint) { return glm::vec2(worldPoint); }
    // The bounds of `child`'s corners in `root`'s local coordinates (its corners' lowest and
    // highest x and y); an empty rectangle when either is missing.
    static Rect CalculateRelativeRectTransformBounds(RectTransform* root, RectTransform* child);
};

}  // namespace engine
