/*
 * Apply sets the widget's size from its measured content, and Signature hashes the settings,
 * rectangle and content that sizing depends on, so that a change in them shows as a different
 * number.
 */
#include "engine/ui/ContentSizeFitter.h"

#include <functional>

#include "engine/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::Apply() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    // Horizontal goes first, so a fitted height is measured after the new width has been set.
    for (int axis = 0; axis < 2; ++axis) {
        FitMode m = axis == 0 ? horizontalFit : verticalFit;
        if (m == FitMode::Unconstrained) continue;
        float size = m == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
        rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
    }
}

uint64_t ContentSizeFitter::Signature() {
    uint64_t h = HashMix(static_cast<uint64_t>(horizontalFit), static_cast<uint64_t>(verticalFit));
    RectTransform* rt = rectTransform();
    if (!rt) return h;
    Rect r = rt->rect();
    h = HashFloat(HashFloat(h, r.width), r.height);
    // A disabled group or text is left out, so switching one on or off alters the hash too.
    if (auto* g = gameObject()->GetComponent<LayoutGroup>(); g && g->enabled()) h = HashMix(h, g->Signature());
    if (auto* t = gameObject()->GetComponent<Text>(); t && t->enabled())
        h = HashMix(HashMix(h, std::hash<std::string>()(t->text)), static_cast<uint64_t>(t->fontSize));
    return h;
}

}  // namespace engine
