/*
 * Lays children out in a line along the main axis, picked by vertical_, and aligns or stretches
 * them on the other. ChildSize supplies the sizes for both CalculatePreferredSize and SetLayout,
 * so measuring and placing agree until SetLayout hands out spare room.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

uint64_t HorizontalOrVerticalLayoutGroup::SettingsDigest() {
    uint64_t flags = (childForceExpandWidth ? 1u : 0u) | (childForceExpandHeight ? 2u : 0u) | (childControlWidth ? 4u : 0u) |
                     (childControlHeight ? 8u : 0u) | (reverseArrangement ? 16u : 0u) | (vertical_ ? 32u : 0u);
    return HashFloat(flags, spacing);
}

float HorizontalOrVerticalLayoutGroup::ChildSize(RectTransform* child, int axis) {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    return control ? LayoutUtility::GetPreferredSize(child, axis) : CurrentSize(child, axis);
}

glm::vec2 HorizontalOrVerticalLayoutGroup::CalculatePreferredSize() {
    int mainAxis = vertical_ ? 1 : 0;
    glm::vec2 out(0.0f);
    std::vector<RectTransform*> kids = rectChildren();
    for (int axis = 0; axis < 2; ++axis) {
        float v = 0.0f;
        for (RectTransform* c : kids) {
            float s = ChildSize(c, axis);
            // Sizes add up along the line, and the largest one counts across it: in a row,
            // children of 50x20 and 70x30 with spacing 10 need 130x30 before padding.
            v = axis == mainAxis ? v + s : std::max(v, s);
        }
        if (axis == mainAxis && kids.size() > 1) v += spacing * static_cast<float>(kids.size() - 1);
        out[axis] = v + PaddingOnAxis(axis);
    }
    return out;
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    glm::vec2 size = rt->rect().size();
    int mainAxis = vertical_ ? 1 : 0;
    std::vector<RectTransform*> kids = rectChildren();
    // Reverses a local copy; the list kept by rectChildren stays in child order.
    if (reverseArrangement) std::reverse(kids.begin(), kids.end());
    // Width is set before heights are measured, because a child's preferred height can depend on
    // its width, as with a nested flexible grid.
    for (int axis = 0; axis < 2; ++axis) {
        bool control = axis == 0 ? childControlWidth : childControlHeight;
        bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
        float inner = size[axis] - PaddingOnAxis(axis);
        float start = StartPadding(axis);
        if (axis != mainAxis) {
            for (RectTransform* c : kids) {
                float s = control && expand ? inner : ChildSize(c, axis);
                // A child larger than the room makes the offset negative, so a centred one sticks
                // out equally on both sides.
                SetChildAlongAxis(c, axis, start + (inner - s) * AlignmentOnAxis(axis), s);
            }
            continue;
        }
        std::vector<float> sizes;
        float total = 0.0f;
        for (RectTransform* c : kids) {
            sizes.push_back(ChildSize(c, axis));
            total += sizes.back();
        }
        if (kids.size() > 1) total += spacing * static_cast<float>(kids.size() - 1);
        float extra = 0.0f, pos = start;
        // With room 300, children of 80 and 100 and spacing 20, total is 200 and each child grows
        // by 50, to 130 and 150. Without expansion a centred line starts 50 further in instead. A
        // line too long for the room starts at the padding and runs over the far end.
        if (control && expand && !kids.empty() && inner > total) extra = (inner - total) / static_cast<float>(kids.size());
        else if (total < inner) pos += (inner - total) * AlignmentOnAxis(axis);
        for (size_t i = 0; i < kids.size(); ++i) {
            float s = sizes[i] + extra;
            SetChildAlongAxis(kids[i], axis, pos, s);
            pos += s + spacing;
        }
    }
}

}  // namespace engine
