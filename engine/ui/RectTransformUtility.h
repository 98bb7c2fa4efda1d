#pragma once
// Screen points and widget rectangles. Headless canvases are all screen overlays, so a screen
// point is a world point on the canvas plane (pixels, origin at the lower left).
#include <glm/glm.hpp>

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
};

}  // namespace engine
