#pragma once
// Base of the layout groups: they place (and may size) the active children of their widget that
// do not ignore layout, inside the padding, aligned by childAlignment. A child is pinned to the
// left and top edges of the group as it is placed.
#include <glm/glm.hpp>
#include <vector>

#include "engine/ui/LayoutController.h"
#include "engine/ui/Text.h"

namespace engine {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

class LayoutGroup : public LayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // What the group needs for its children as it places them, padding included.
    virtual glm::vec2 CalculatePreferredSize() = 0;
    // Places and sizes the children now.
    virtual void SetLayout() = 0;

    uint64_t Signature() override;

    // Children taking part, in order.
    const std::vector<RectTransform*>& rectChildren();

protected:
    virtual uint64_t SettingsDigest() = 0;
    float AlignmentOnAxis(int axis) const;
    float PaddingOnAxis(int axis) const { return static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical()); }
    float StartPadding(int axis) const { return static_cast<float>(axis == 0 ? padding.left : padding.top); }
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    static float CurrentSize(RectTransform* child, int axis);

    std::vector<RectTransform*> children_;
};

// Digest helpers.
inline uint64_t HashMix(uint64_t h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}
uint64_t HashFloat(uint64_t h, float f);

}  // namespace engine
