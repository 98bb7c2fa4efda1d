/*
 * Gives an image its size from the active sprite and builds its quad, cut down to the filled part
 * for horizontal and vertical fills.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

// Zero without a sprite, which LayoutUtility takes as no wish and replaces with the current size.
float Image::preferredWidth() {
    Sprite* s = activeSprite();
    return s ? s->rect.width : 0.0f;
}

float Image::preferredHeight() {
    Sprite* s = activeSprite();
    return s ? s->rect.height : 0.0f;
}

void Image::SetNativeSize() {
    Sprite* s = activeSprite();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    // The anchors are joined first, so that sizeDelta stands for the whole size and not a
    // difference from the parent's.
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = s->rect.size();
    SetVerticesDirty();
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    if (type != Type::Filled || fillMethod == FillMethod::Radial90 || fillMethod == FillMethod::Radial180 ||
        fillMethod == FillMethod::Radial360) {
        // Radial fills keep the whole quad headless; fillAmount is the state that counts.
        if (type == Type::Filled && fillAmount <= 0.0f) return;
        Graphic::OnPopulateMesh(vh);
        return;
    }
    // Linear fills: the filled part of the rectangle.
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect();
    float f = std::clamp(fillAmount, 0.0f, 1.0f);
    if (f <= 0.0f) return;
    if (fillMethod == FillMethod::Horizontal) {
        float w = r.width * f;
        // Origin 1 fills from the far edge: width 200 at fillAmount 0.25 gives a strip 50 wide
        // starting at xMax - 50.
        r = fillOrigin == 1 ? Rect(r.xMax() - w, r.y, w, r.height) : Rect(r.x, r.y, w, r.height);
    } else {
        float h = r.height * f;
        r = fillOrigin == 1 ? Rect(r.x, r.yMax() - h, r.width, h) : Rect(r.x, r.y, r.width, h);
    }
    AddQuad(vh, r, color);
}

}  // namespace engine
