/*
 * Moves a content rectangle inside a view by dragging, wheel, normalized position or leftover
 * velocity. Each way computes a new anchored position, and the bounds of view and content, both in
 * the view's local space, decide how far it may go. UpdateBounds must run before those bounds are
 * read, and again after a move. Drag and wheel handlers move the content at once, while LateUpdate
 * applies springing and inertia, samples the drag speed and reports changes against the state it
 * last saved.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {
// Eases current towards target like a critically damped spring, with e approximating exp(-x), and
// updates velocity in place so the next call continues the motion. deltaTime must be above zero
// because the overshoot branch divides by it; LateUpdate returns early otherwise.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = (out - target) / deltaTime;
    }
    return out;
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return gameObject() ? gameObject()->rectTransform() : nullptr;
}

// Makes the first completed LateUpdate after enabling only record a baseline, without calling
// onValueChanged.
void ScrollRect::OnEnable() { hasPrev_ = false; }
void ScrollRect::OnDisable() {
    dragging_ = false;
    scrolling_ = false;
    velocity_ = glm::vec2(0.0f);
}

ScrollRect::Bounds ScrollRect::ContentBoundsInView() {
    RectTransform* c = content.get();
    RectTransform* v = viewRect();
    if (!c || !v) return {};
    glm::vec3 corners[4];
    c->GetWorldCorners(corners);
    v->SyncLayout();
    glm::mat4 toView = glm::inverse(v->localToWorldMatrix());
    Bounds b;
    b.min = b.max = glm::vec2(toView * glm::vec4(corners[0], 1.0f));
    for (int i = 1; i < 4; ++i) {
        glm::vec2 p(toView * glm::vec4(corners[i], 1.0f));
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

void ScrollRect::UpdateBounds() {
    RectTransform* v = viewRect();
    Rect vr = v ? v->rect() : Rect();
    view_.min = vr.min();
    view_.max = vr.max();
    content_ = ContentBoundsInView();
    RectTransform* c = content.get();
    if (!c) return;
    // Content smaller than the view counts as filling it, placed by its pivot.
    glm::vec2 size = content_.size(), center = content_.center();
    glm::vec2 excess = view_.size() - size;
    for (int a = 0; a < 2; ++a) {
        if (excess[a] > 0.0f) {
            // Spare room is split by the pivot. For a view 100 high and content from 0 to 60 with
            // pivot 1, the excess of 40 moves the center from 30 to 10, so the bounds become -40
            // to 60 and the top edge stays put.
            center[a] -= excess[a] * (c->pivot[a] - 0.5f);
            size[a] = view_.size()[a];
        }
    }
    content_.min = center - size * 0.5f;
    content_.max = center + size * 0.5f;
}

// Returns the shift that would bring the content's edge back to the view's after moving by delta.
// With the view at 0 to 100 and content at 0 to 300, a delta of 20 leaves a gap of 20 on the left
// and returns -20. Zero means no gap beyond the 0.001 tolerance on an allowed axis, or
// unrestricted movement.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) return offset;
    glm::vec2 min = content_.min + delta, max = content_.max + delta;
    if (horizontal) {
        float minOffset = view_.min.x - min.x, maxOffset = view_.max.x - max.x;
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical) {
        float minOffset = view_.min.y - min.y, maxOffset = view_.max.y - max.y;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

// Gives the part of an overshoot that is shown, which levels off towards viewSize: pulling 100
// past the edge of a 200 view gives (1 - 1 / 1.275) * 200, about 43.
float ScrollRect::RubberDelta(float over, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::abs(over) * 0.55f / viewSize + 1.0f)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    c->SyncLayout();
    if (!horizontal) p.x = c->anchoredPosition.x;
    if (!vertical) p.y = c->anchoredPosition.y;
    if (p != c->anchoredPosition) {
        c->SetAnchoredPosition(p);
        UpdateBounds();
    }
}

float ScrollRect::Normalized(int axis) {
    UpdateBounds();
    float cs = content_.size()[axis], vs = view_.size()[axis];
    if (cs <= vs || std::abs(cs - vs) < 1e-5f) return view_.min[axis] > content_.min[axis] ? 1.0f : 0.0f;
    return (view_.min[axis] - content_.min[axis]) / (cs - vs);
}

void ScrollRect::SetNormalized(float value, int axis) {
    RectTransform* c = content.get();
    if (!c) return;
    UpdateBounds();
    float hidden = content_.size()[axis] - view_.size()[axis];
    // With 200 hidden, a view starting at 0 and a value of 0.25, the content has to start at -50.
    // Values outside 0 to 1 are not clamped.
    float contentMin = view_.min[axis] - value * hidden;
    c->SyncLayout();
    glm::vec2 p = c->anchoredPosition;
    float target = p[axis] + contentMin - content_.min[axis];
    if (std::abs(p[axis] - target) > 0.01f) {
        p[axis] = target;
        c->SetAnchoredPosition(p);
        velocity_[axis] = 0.0f;
        UpdateBounds();
    }
}

glm::vec2 ScrollRect::normalizedPosition() { return {Normalized(0), Normalized(1)}; }
void ScrollRect::SetNormalizedPosition(glm::vec2 v) {
    SetNormalized(v.x, 0);
    SetNormalized(v.y, 1);
}
float ScrollRect::horizontalNormalizedPosition() { return Normalized(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalized(v, 0); }
float ScrollRect::verticalNormalizedPosition() { return Normalized(1); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalized(v, 1); }

void ScrollRect::OnInitializePotentialDrag(PointerEventData& d) {
    if (d.button != PointerEventData::InputButton::Left) return;
    velocity_ = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& d) {
    if (d.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content) return;
    UpdateBounds();
    pointerStartLocal_ = glm::vec2(0.0f);
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), d.position, pointerStartLocal_);
    content->SyncLayout();
    // Drags are measured from these start values, not from the previous event, so the elastic
    // resistance does not build up from one event to the next.
    contentStartPosition_ = content->anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& d) {
    if (!dragging_ || d.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content) return;
    glm::vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), d.position, local)) return;
    UpdateBounds();
    glm::vec2 position = contentStartPosition_ + (local - pointerStartLocal_);
    content->SyncLayout();
    glm::vec2 offset = CalculateOffset(position - content->anchoredPosition);
    position += offset;
    if (movementType == MovementType::Elastic) {
        // The offset alone would put the content on the edge; taking off the damped part, which
        // has the same sign, leaves it partly outside.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view_.size().x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view_.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& d) {
    if (d.button != PointerEventData::InputButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& d) {
    if (!isActiveAndEnabled() || !content) return;
    UpdateBounds();
    glm::vec2 delta = d.scrollDelta;
    delta.y *= -1.0f;  // the wheel down scrolls the content up
    // With one axis allowed, the stronger of the two wheel directions drives it, so a plain wheel
    // can also move a horizontal list.
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    content->SyncLayout();
    glm::vec2 position = content->anchoredPosition + delta * scrollSensitivity;
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition);
    SetContentAnchoredPosition(position);
}

void ScrollRect::UpdatePrevData() {
    RectTransform* c = content.get();
    prevPosition_ = c ? c->anchoredPosition : glm::vec2(0.0f);
    prevView_ = view_;
    prevContent_ = content_;
    hasPrev_ = true;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    UpdateBounds();
    float dt = Engine::Current().deltaTime();
    if (dt <= 0.0f) return;
    glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    c->SyncLayout();
    if (!dragging_ && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
        glm::vec2 position = c->anchoredPosition;
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && offset[a] != 0.0f) {
                float speed = velocity_[a];
                float smooth = elasticity * (scrolling_ ? 3.0f : 1.0f);
                position[a] = SmoothDamp(c->anchoredPosition[a], c->anchoredPosition[a] + offset[a], speed, smooth, dt);
                if (std::abs(speed) < 1.0f) speed = 0.0f;
                velocity_[a] = speed;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a
                // speed of 1000 is 135 after one second.
                velocity_[a] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[a]) < 1.0f) velocity_[a] = 0.0f;
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            glm::vec2 off = CalculateOffset(position - c->anchoredPosition);
            position += off;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia) {
        // Blends towards the speed measured this frame, by 20% at a dt of 0.02, so one jerky frame
        // does not set the release speed. It needs the position from the previous save, so it must
        // come before UpdatePrevData.
        glm::vec2 now = (c->anchoredPosition - prevPosition_) / dt;
        velocity_ = velocity_ + (now - velocity_) * std::min(1.0f, dt * 10.0f);
    }
    if (!hasPrev_ || !(view_ == prevView_) || !(content_ == prevContent_) || c->anchoredPosition != prevPosition_) {
        bool first = !hasPrev_;
        // Saved before the event is invoked, so if a listener moves the content, the next
        // LateUpdate sees a difference and reports it too.
        UpdatePrevData();
        if (!first) onValueChanged.Invoke(normalizedPosition());
    }
    scrolling_ = false;
}

}  // namespace engine
