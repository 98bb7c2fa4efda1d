/*
 * Keeps a value within a range and shows it by moving a fill and a handle. Pointer input becomes a
 * 0 to 1 fraction along the click rectangle, and SetNormalizedValue turns that into a value; Set
 * clamps a new value, redraws and notifies. Drawing goes back from value to fraction, so pointer,
 * fill and handle share one mapping.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

float Slider::Clamp(float v) const {
    // The minimum may be above the maximum, and std::clamp needs its bounds in order.
    float c = std::clamp(v, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    if (wholeNumbers_) c = std::round(c);
    return c;
}

float Slider::value() const { return wholeNumbers_ ? std::round(value_) : value_; }

void Slider::Set(float v, bool notify) {
    float n = Clamp(v);
    // No change means no redraw and no event, which also keeps a listener that sets the same value
    // from looping.
    if (n == value_) return;
    value_ = n;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(n);
}

void Slider::SetMinValue(float v) {
    if (minValue_ == v) return;
    minValue_ = v;
    Set(value_, true);
    // Needed even when Set returned early: value 5 in 0 to 10 sits at 0.5, but with the minimum
    // raised to 4 it sits at 1 / 6.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    if (maxValue_ == v) return;
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    if (wholeNumbers_ == on) return;
    wholeNumbers_ = on;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    if (std::abs(maxValue_ - minValue_) < 1e-6f) return 0.0f;
    return std::clamp((value() - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) { SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(v, 0.0f, 1.0f)); }

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int a = axis();
    if (RectTransform* f = fillRect.get()) {
        auto* img = f->gameObject()->GetComponent<Image>();
        if (img && img->type == Image::Type::Filled) {
            img->fillAmount = n;
            img->SetVerticesDirty();
        } else {
            glm::vec2 lo(0.0f), hi(1.0f);
            // At 0.3, a reversed fill spans anchors 0.7 to 1 and a normal one 0 to 0.3.
            if (reversed()) lo[a] = 1.0f - n;
            else hi[a] = n;
            f->anchorMin = lo;
            f->anchorMax = hi;
        }
    }
    if (RectTransform* h = handleRect.get()) {
        glm::vec2 lo(0.0f), hi(1.0f);
        float p = reversed() ? 1.0f - n : n;
        lo[a] = hi[a] = p;
        h->anchorMin = lo;
        h->anchorMax = hi;
    }
}

void Slider::Start() { UpdateVisuals(); }

RectTransform* Slider::clickRect() const {
    auto parentRect = [](RectTransform* r) -> RectTransform* {
        return r && r->parent() ? dynamic_cast<RectTransform*>(r->parent()) : nullptr;
    };
    // The handle's anchors are fractions of its parent, so measuring the pointer against that same
    // parent makes the handle follow the pointer.
    if (RectTransform* r = parentRect(handleRect.get())) return r;
    if (RectTransform* r = parentRect(fillRect.get())) return r;
    return gameObject()->rectTransform();
}

bool Slider::MayDrag(const PointerEventData& d) const {
    return IsActive() && IsInteractable() && d.button == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(glm::vec2 screenPoint) {
    RectTransform* r = clickRect();
    if (!r) return;
    Rect rr = r->rect();
    int a = axis();
    if (rr.size()[a] <= 0.0f) return;
    glm::vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(r, screenPoint, local)) return;
    // From pivot-relative to corner-relative: in a rectangle 200 wide with pivot 0.5, a local x of
    // 50 becomes 150, a fraction of 0.75 when offset_ is zero.
    local -= rr.position();
    float v = std::clamp((local - offset_)[a] / rr.size()[a], 0.0f, 1.0f);
    SetNormalizedValue(reversed() ? 1.0f - v : v);
}

// Runs UpdateDrag's mapping backwards for a zero offset_, clamping and rounding the value first,
// and picks the middle of the rectangle across the axis.
glm::vec2 Slider::ScreenPointForValue(float v) {
    RectTransform* r = clickRect();
    if (!r) return glm::vec2(0.0f);
    float span = maxValue_ - minValue_;
    float n = std::abs(span) < 1e-6f ? 0.0f : std::clamp((Clamp(v) - minValue_) / span, 0.0f, 1.0f);
    if (reversed()) n = 1.0f - n;
    Rect rr = r->rect();
    glm::vec2 local = rr.center();
    local[axis()] = rr.position()[axis()] + rr.size()[axis()] * n;
    return glm::vec2(r->TransformPoint(glm::vec3(local, 0.0f)));
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    offset_ = glm::vec2(0.0f);
    // Pressing on the handle keeps the grip where it was taken; elsewhere the value jumps there.
    RectTransform* h = handleRect.get();
    if (h && RectTransformUtility::RectangleContainsScreenPoint(h, eventData.position)) {
        glm::vec2 local;
        // offset_ is the grip's distance from the handle's pivot, which UpdateDrag subtracts; the
        // value stays as it is until a drag arrives.
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(h, eventData.position, local)) offset_ = local;
        return;
    }
    UpdateDrag(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    UpdateDrag(eventData.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

}  // namespace engine
