/*
 * Keeps two corner points as the only link between measuring and drawing. Update and SetTarget
 * both go through RefreshView, which measures the target relative to the overlay's own rectangle
 * and stores the corners; OnPopulateMesh later builds the mesh from them. Awake has to cache that
 * rectangle before a target is measured.
 */
#include "ui/guide/HollowOutMask.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransformUtility.h"

void HollowOutMask::Awake() { _cacheTrans = rectTransform(); }

void HollowOutMask::Update() {
    _canRefresh = true;
    RefreshView();
}

void HollowOutMask::SetTarget(engine::RectTransform* target) {
    _target = target;
    _canRefresh = true;
    RefreshView();
}

void HollowOutMask::RefreshView() {
    if (!_canRefresh) return;
    _canRefresh = false;
    // Two zero corners are the mark for "no hole", which OnPopulateMesh tests for.
    if (!_target) {
        _targetMin = _targetMax = glm::vec2(0.0f);
        SetVerticesDirty();
        return;
    }
    const engine::Rect bounds = engine::RectTransformUtility::CalculateRelativeRectTransformBounds(
        _cacheTrans.get(), _target.get());
    SetHoleCorners(bounds.min(), bounds.max());
}

void HollowOutMask::SetHoleCorners(glm::vec2 min, glm::vec2 max) {
    // The comparison is exact: a target at rest costs no rebuild, while the smallest movement
    // causes one.
    if (min == _targetMin && max == _targetMax) return;
    _targetMin = min;
    _targetMax = max;
    SetVerticesDirty();
}

bool HollowOutMask::IsRaycastLocationValid(glm::vec2 screenPoint) {
    if (!_target) return true;
    // Asks about the target itself, not the stored corners, so the answer does not depend on the
    // last refresh.
    return !engine::RectTransformUtility::RectangleContainsScreenPoint(_target.get(), screenPoint);
}

void HollowOutMask::OnPopulateMesh(engine::VertexHelper& vh) {
    if (_targetMin == glm::vec2(0.0f) && _targetMax == glm::vec2(0.0f)) {
        Graphic::OnPopulateMesh(vh);
        return;
    }
    vh.Clear();
    engine::RectTransform* own = rectTransform();
    const glm::vec2 size = own->rect().size();
    const glm::vec2 pivot = own->pivot;
    // The edges are measured from the pivot: a width of 200 with pivot.x 0.25 gives left -50 and
    // right 150.
    const float left = -pivot.x * size.x;
    const float right = (1.0f - pivot.x) * size.x;
    const float bottom = -pivot.y * size.y;
    const float top = (1.0f - pivot.y) * size.y;
    // Vertices 0 to 3 are the outer corners clockwise from the top left, 4 to 7 the hole's in the
    // same order. The triangle indices below depend on this: (4, 0, 1) and (4, 1, 5) make the top
    // side.
    const glm::vec2 corners[8] = {{left, top},
                                  {right, top},
                                  {right, bottom},
                                  {left, bottom},
                                  {_targetMin.x, _targetMax.y},
                                  {_targetMax.x, _targetMax.y},
                                  {_targetMax.x, _targetMin.y},
                                  {_targetMin.x, _targetMin.y}};
    for (glm::vec2 c : corners) vh.AddVert(glm::vec3(c, 0.0f), color, glm::vec2(0.0f));
    // A frame of eight triangles around the hole: each side joins an outer and an inner edge.
    vh.AddTriangle(4, 0, 1);
    vh.AddTriangle(4, 1, 5);
    vh.AddTriangle(5, 1, 2);
    vh.AddTriangle(5, 2, 6);
    vh.AddTriangle(6, 2, 3);
    vh.AddTriangle(6, 3, 7);
    vh.AddTriangle(7, 3, 0);
    vh.AddTriangle(7, 0, 4);
}
