/*
 * Holds what the layout groups share: choosing the children that take part, digesting the state a
 * layout depends on, and turning alignment into a factor for spare room. Signature reads the same
 * filtered child list that the concrete groups place, so a child joining or leaving also changes
 * the digest.
 */
#include "engine/ui/LayoutGroup.h"

#include <cstring>

#include "engine/GameObject.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

uint64_t HashFloat(uint64_t h, float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return HashMix(h, bits);
}

// Refills one member list on each call, so the returned reference shows new contents after the
// next call; copy it to keep or reorder it.
const std::vector<RectTransform*>& LayoutGroup::rectChildren() {
    children_.clear();
    Transform* t = transform();
    if (!t) return children_;
    for (Transform* c : t->children()) {
        GameObject* o = c->gameObject();
        if (!o->activeInHierarchy() || o->destroyed()) continue;
        auto* r = c->asRect();
        if (!r) continue;
        auto* le = o->GetComponent<LayoutElement>();
        if (le && le->enabled() && le->ignoreLayout) continue;
        children_.push_back(r);
    }
    return children_;
}

uint64_t LayoutGroup::Signature() {
    uint64_t h = 1469598103934665603ULL;
    RectTransform* rt = rectTransform();
    if (!rt) return h;
    Rect r = rt->rect();
    h = HashFloat(h, r.width);
    h = HashFloat(h, r.height);
    h = HashMix(h, static_cast<uint64_t>(padding.left) | (static_cast<uint64_t>(padding.right) << 16) |
                       (static_cast<uint64_t>(padding.top) << 32) | (static_cast<uint64_t>(padding.bottom) << 48));
    h = HashMix(h, static_cast<uint64_t>(childAlignment));
    h = HashMix(h, SettingsDigest());
    for (RectTransform* c : rectChildren()) {
        // Ids are mixed in child order, so swapping two children of equal size still changes the
        // digest.
        h = HashMix(h, c->GetInstanceID());
        Rect cr = c->rect();
        h = HashFloat(h, cr.width);
        h = HashFloat(h, cr.height);
    }
    return h;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment);
    // Reads the alignment as a cell of a 3x3 table, row by row: value 5 gives 5 % 3 = 2, factor
    // 1.0 across, and 5 / 3 = 1, factor 0.5 down.
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::CurrentSize(RectTransform* child, int axis) { return child->rect().size()[axis]; }

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

}  // namespace engine
