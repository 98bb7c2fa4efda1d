/*
 * Finds the size a widget wants on one axis by asking its components in a fixed order and taking
 * the first usable answer. Groups call GetPreferredSize for children they control, and it may call
 * a nested group in turn, so wishes are gathered from the inside out.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

float LayoutUtility::GetPreferredSize(RectTransform* rect, int axis) {
    if (!rect) return 0.0f;
    GameObject* o = rect->gameObject();
    if (auto* le = o->GetComponent<LayoutElement>(); le && le->enabled()) {
        float v = axis == 0 ? le->preferredWidth : le->preferredHeight;
        // Zero is a real wish here; only a negative value passes the question on.
        if (v >= 0) return v;
    }
    if (auto* g = o->GetComponent<LayoutGroup>(); g && g->enabled()) return g->CalculatePreferredSize()[axis];
    if (auto* gr = o->GetComponent<Graphic>(); gr && gr->enabled()) {
        float v = axis == 0 ? gr->preferredWidth() : gr->preferredHeight();
        // Unlike above, zero means no wish here, so an image without a sprite keeps its current
        // size.
        if (v > 0) return v;
    }
    return rect->rect().size()[axis];
}

float LayoutUtility::GetMinSize(RectTransform* rect, int axis) {
    if (!rect) return 0.0f;
    if (auto* le = rect->gameObject()->GetComponent<LayoutElement>(); le && le->enabled()) {
        float v = axis == 0 ? le->minWidth : le->minHeight;
        if (v >= 0) return v;
    }
    return 0.0f;
}

float LayoutUtility::GetFlexibleSize(RectTransform* rect, int axis) {
    if (!rect) return 0.0f;
    if (auto* le = rect->gameObject()->GetComponent<LayoutElement>(); le && le->enabled()) {
        float v = axis == 0 ? le->flexibleWidth : le->flexibleHeight;
        if (v >= 0) return v;
    }
    return 0.0f;
}

}  // namespace engine
