/*
 * Works out, from the enabled canvases found on the way up the transform tree, which one sets draw
 * order and which one sets scale. Awake ties the canvas to its RectTransform, while enabling and
 * disabling add it to the UI system and remove it. DriveRoot turns the scale factor into a
 * rectangle's size, scale and position.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace engine {

RectTransform* Canvas::rectTransform() const { return gameObject() ? gameObject()->rectTransform() : nullptr; }

void Canvas::Awake() {
    RectTransform* rt = rectTransform();
    if (!rt) {
        Debug::LogError("Canvas on '" + name() + "' needs a UI object (RectTransform)");
        return;
    }
    rt->canvas_ = this;
}

void Canvas::OnEnable() { UiSystem::Get().AddCanvas(this); }
void Canvas::OnDisable() {
    if (UiSystem* u = UiSystem::Existing()) u->RemoveCanvas(this);
}

Canvas* Canvas::NearestAt(Transform* t) {
    for (; t; t = t->parent()) {
        auto* r = t->asRect();
        if (!r) continue;
        Canvas* c = r->canvasHere();
        // A disabled canvas does not end the search, so what lies below it counts as part of the
        // next enabled one above.
        if (c && c->enabled()) return c;
    }
    return nullptr;
}

Canvas* Canvas::parentCanvas() const { return NearestAt(transform() ? transform()->parent() : nullptr); }

bool Canvas::isRootCanvas() const { return parentCanvas() == nullptr; }

Canvas* Canvas::rootCanvas() {
    Canvas* c = this;
    while (Canvas* p = c->parentCanvas()) c = p;
    return c;
}

Canvas* Canvas::sortingRoot() {
    Canvas* c = this;
    // Stops at the first canvas that overrides sorting, else at the root, whose own flag then
    // makes no difference.
    while (!c->overrideSorting) {
        Canvas* p = c->parentCanvas();
        if (!p) break;
        c = p;
    }
    return c;
}

int Canvas::effectiveSortingOrder() { return sortingRoot()->sortingOrder; }
int Canvas::effectiveSortingLayer() { return sortingRoot()->sortingLayerOrder; }

float Canvas::scaleFactor() const {
    if (!isRootCanvas()) {
        Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
        return root->scaleFactor();
    }
    if (!scaleWithScreenSize) return constantScaleFactor;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || Screen::width <= 0 || Screen::height <= 0)
        return 1.0f;
    float logW = std::log2(static_cast<float>(Screen::width) / referenceResolution.x);
    float logH = std::log2(static_cast<float>(Screen::height) / referenceResolution.y);
    // With a 1080x2160 reference, a 2160x2160 screen gives logs 1 and 0; a match of 0.5 blends
    // them to 0.5, a factor of about 1.41.
    return std::exp2(logW + (logH - logW) * matchWidthOrHeight);
}

void Canvas::DriveRoot(RectTransform& rt) const {
    float s = scaleFactor();
    // The size below is divided by this factor, so zero must not get through.
    if (s <= 0) s = 1.0f;
    float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
    rt.anchorMin = glm::vec2(0.0f);
    rt.anchorMax = glm::vec2(0.0f);
    rt.pivot = glm::vec2(0.5f);
    // At factor 2 a 2160-pixel width becomes 1080 units, which the local scale stretches back over
    // the whole screen.
    rt.sizeDelta = glm::vec2(w / s, h / s);
    rt.localScale = glm::vec3(s);
    if (rt.parent()) {
        rt.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        rt.SetPosition(glm::vec3(w * 0.5f, h * 0.5f, 0.0f));
    } else {
        rt.localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        rt.localPosition = glm::vec3(w * 0.5f, h * 0.5f, 0.0f);
    }
    rt.anchoredPosition = glm::vec2(rt.localPosition);
}

void Canvas::ForceUpdateCanvases() { UiSystem::Get().LayoutPass(); }

}  // namespace engine
