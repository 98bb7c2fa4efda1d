/*
 * Converts screen points into a widget's plane and local space, and measures one widget in
 * another's space. The local conversion builds on the world one, and the containment test on the
 * local one, so a failure at the bottom passes up as false with the output left unwritten. The
 * point conversions sync the layout before reading the matrix, because syncing can move the
 * widget.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/Transform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(RectTransform* rect, glm::vec2 screenPoint,
                                                              glm::vec3& worldPoint) {
    if (!rect) return false;
    rect->SyncLayout();
    glm::mat4 m = rect->localToWorldMatrix();
    glm::vec3 origin(m[3]);
    glm::vec3 normal = glm::vec3(m * glm::vec4(0.0f, 0.0f, 1.0f, 0.0f));
    // A ray into the screen through the point, met with the widget's plane.
    glm::vec3 rayOrigin(screenPoint, 0.0f);
    // The ray runs along z, so the hit keeps the screen point's x and y and only its z is worked
    // out.
    glm::vec3 dir(0.0f, 0.0f, 1.0f);
    float denom = glm::dot(dir, normal);
    if (std::abs(denom) < 1e-6f) return false;
    float t = glm::dot(origin - rayOrigin, normal) / denom;
    worldPoint = rayOrigin + dir * t;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform* rect, glm::vec2 screenPoint,
                                                              glm::vec2& localPoint) {
    glm::vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, world)) return false;
    localPoint = glm::vec2(rect->InverseTransformPoint(world));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform* rect, glm::vec2 screenPoint) {
    glm::vec2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) return false;
    return rect->rect().Contains(local);
}

Rect RectTransformUtility::CalculateRelativeRectTransformBounds(RectTransform* root, RectTransform* child) {
    if (!root || !child) return Rect();
    glm::vec3 corners[4];
    child->GetWorldCorners(corners);
    glm::mat4 toRoot = glm::inverse(root->localToWorldMatrix());
    // Starts from a real corner, since starting from zero would stretch the bounds to include the
    // root's pivot.
    glm::vec2 lo(toRoot * glm::vec4(corners[0], 1.0f)), hi = lo;
    for (int i = 1; i < 4; ++i) {
        glm::vec2 p(toRoot * glm::vec4(corners[i], 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

}  // namespace engine
