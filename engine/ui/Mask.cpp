/*
 * Lets a point through only inside the mask's rectangle; an inactive mask or one without a
 * RectTransform filters nothing.
 */
#include "engine/ui/Mask.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

bool Mask::IsRaycastLocationValid(glm::vec2 screenPoint) {
    if (!isActiveAndEnabled()) return true;
    RectTransform* rt = gameObject()->rectTransform();
    return !rt || RectTransformUtility::RectangleContainsScreenPoint(rt, screenPoint);
}

}  // namespace engine
