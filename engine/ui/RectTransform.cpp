// The layout half of RectTransform (declared in engine/Transform.h).
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

Canvas* RectTransform::canvasHere() const { return canvas_.get(); }

// Reconciles the two ways to place a rectangle, localPosition and anchoredPosition, by comparing
// both with the copies kept at the last sync. The one written since then wins and the other is
// recomputed from it; when both were written, anchoredPosition is tested first and wins. The
// caller must have synced the parent already, since its size and pivot come in as arguments.
void RectTransform::SyncSelf(bool hasParentRect, glm::vec2 parentSize, glm::vec2 parentPivot) {
    glm::vec2 local(localPosition.x, localPosition.y);
    Canvas* c = canvas_.get();
    if (c && c->enabled() && c->isRootCanvas()) {
        c->DriveRoot(*this);
        size_ = sizeDelta;
        lastLocal_ = glm::vec2(localPosition);
        lastAnchored_ = anchoredPosition;
        lastRef_ = glm::vec2(0.0f);
        lastParent_ = parent();
        placed_ = true;
        return;
    }
    if (!hasParentRect) parentSize = glm::vec2(0.0f);
    // With a parent 200 wide, anchors at 0.25 and 0.75 and a sizeDelta of 10, the width is 200 *
    // 0.5 + 10 = 110.
    size_ = parentSize * (anchorMax - anchorMin) + sizeDelta;
    glm::vec2 ref(0.0f);
    // The anchor point, measured from the parent's pivot: in a parent 200 wide with pivot 0.5,
    // both anchors at 1 give -100 + 200 = 100.
    if (hasParentRect) ref = -parentPivot * parentSize + parentSize * (anchorMin + (anchorMax - anchorMin) * pivot);

    if (!placed_) {
        // Placed by position before its first layout (game code, or a parent change keeping the
        // world place), or, the usual case, by anchoredPosition.
        if (local != glm::vec2(0.0f)) anchoredPosition = local - ref;
        else local = ref + anchoredPosition;
    } else if (anchoredPosition != lastAnchored_) {
        local = ref + anchoredPosition;
    } else if (local != lastLocal_) {
        anchoredPosition = local - ref;
    } else if (ref != lastRef_ || parent() != lastParent_) {
        local = ref + anchoredPosition;  // the parent changed: the anchored place is kept
    }
    localPosition.x = local.x;
    localPosition.y = local.y;
    lastLocal_ = local;
    lastAnchored_ = anchoredPosition;
    lastRef_ = ref;
    lastParent_ = parent();
    placed_ = true;
}

void RectTransform::SyncLayout() {
    // Top-down along every transform above: each rectangle needs only its parent's size and
    // pivot (none when the parent is a plain transform).
    static bool syncing = false;
    if (syncing) return;  // the root canvas places itself through world writes
    syncing = true;
    // This transform and its nearest ancestors, 32 in all, fit a fixed array, and only deeper
    // hierarchies allocate. `deep` holds the ones closest to the top, so it is replayed first,
    // backwards, to keep parents ahead of children.
    const Transform* stack[32];
    std::vector<const Transform*> deep;
    int n = 0;
    for (const Transform* t = this; t; t = t->parent()) {
        if (n < 32) stack[n++] = t;
        else deep.push_back(t);
    }
    bool hasParent = false;
    glm::vec2 ps(0.0f), pp(0.5f);
    auto step = [&](const Transform* t) {
        if (!t->isRect_) {
            hasParent = false;
            return;
        }
        auto* r = static_cast<RectTransform*>(const_cast<Transform*>(t));
        r->SyncSelf(hasParent, ps, pp);
        hasParent = true;
        ps = r->size_;
        pp = r->pivot;
    };
    for (auto it = deep.rbegin(); it != deep.rend(); ++it) step(*it);
    for (int i = n - 1; i >= 0; --i) step(stack[i]);
    syncing = false;
}

Rect RectTransform::rect() {
    SyncLayout();
    return Rect(-pivot * size_, size_);
}

glm::vec2 RectTransform::offsetMin() {
    SyncLayout();
    return anchoredPosition - sizeDelta * pivot;
}

glm::vec2 RectTransform::offsetMax() {
    SyncLayout();
    return anchoredPosition + sizeDelta * (glm::vec2(1.0f) - pivot);
}

// Moves the lower-left corner and leaves offsetMax alone. From anchored 0, size 100 and pivot 0.5,
// a value of -30 gives an offset of 20, size 80 and anchored 10, so the upper end stays at 10 + 40
// = 50.
void RectTransform::SetOffsetMin(glm::vec2 value) {
    SyncLayout();
    glm::vec2 offset = value - (anchoredPosition - sizeDelta * pivot);
    sizeDelta -= offset;
    anchoredPosition += offset * (glm::vec2(1.0f) - pivot);
    SyncLayout();
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
    SyncLayout();
    glm::vec2 offset = value - (anchoredPosition + sizeDelta * (glm::vec2(1.0f) - pivot));
    sizeDelta += offset;
    anchoredPosition += offset * pivot;
    SyncLayout();
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
    // Folds in a pending localPosition write first. Otherwise a value equal to the last synced
    // anchoredPosition would look unchanged, and the localPosition write would win.
    SyncLayout();
    anchoredPosition = value;
    SyncLayout();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    SyncLayout();
    int i = axis == Axis::Horizontal ? 0 : 1;
    float fromAnchors = size_[i] - sizeDelta[i];  // the parent's share between the anchors
    sizeDelta[i] = size - fromAnchors;
    SyncLayout();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    SyncLayout();
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float a = end ? 1.0f : 0.0f;
    anchorMin[axis] = a;
    anchorMax[axis] = a;
    sizeDelta[axis] = size;
    // For the right edge, inset 10, size 50 and pivot 0.5 give -10 - 25 = -35, which puts the
    // right side 10 inside the parent's edge.
    anchoredPosition[axis] = end ? -inset - size * (1.0f - pivot[axis]) : inset + size * pivot[axis];
    SyncLayout();
}

void RectTransform::GetLocalCorners(glm::vec3 corners[4]) {
    Rect r = rect();
    corners[0] = glm::vec3(r.xMin(), r.yMin(), 0.0f);
    corners[1] = glm::vec3(r.xMin(), r.yMax(), 0.0f);
    corners[2] = glm::vec3(r.xMax(), r.yMax(), 0.0f);
    corners[3] = glm::vec3(r.xMax(), r.yMin(), 0.0f);
}

void RectTransform::GetWorldCorners(glm::vec3 corners[4]) {
    // Goes first because it runs the layout, which may change localPosition and so the matrix read
    // next.
    GetLocalCorners(corners);
    glm::mat4 m = localToWorldMatrix();
    for (int i = 0; i < 4; ++i) corners[i] = glm::vec3(m * glm::vec4(corners[i], 1.0f));
}

Rect RectTransform::screenRect() {
    glm::vec3 c[4];
    GetWorldCorners(c);
    glm::vec2 lo(c[0]), hi(c[0]);
    for (int i = 1; i < 4; ++i) {
        lo = glm::min(lo, glm::vec2(c[i]));
        hi = glm::max(hi, glm::vec2(c[i]));
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

}  // namespace engine
