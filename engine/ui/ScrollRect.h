#pragma once
// A scroll view: dragging moves `content` inside `viewport` (its own rectangle when unset)
// along the axes allowed. Elastic content springs back inside the view after a drag; clamped
// content never leaves it; released content keeps moving with its velocity (inertia) while it
// decelerates. normalizedPosition is 0 at the left / bottom edge of the content, 1 at the
// right / top. onValueChanged is called in the late per-frame step of any frame that moved it.
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    UIEvent<glm::vec2> onValueChanged;

    glm::vec2 normalizedPosition();
    void SetNormalizedPosition(glm::vec2 v);
    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float v);
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float v);
    glm::vec2 velocity() const { return velocity_; }
    void SetVelocity(glm::vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = glm::vec2(0.0f); }
    bool dragging() const { return dragging_; }
    RectTransform* viewRect() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Bounds {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
        glm::vec2 size() const { return max - min; }
        glm::vec2 center() const { return (min + max) * 0.5f; }
        bool operator==(const Bounds&) const = default;
    };
    void UpdateBounds();
    Bounds ContentBoundsInView();
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetContentAnchoredPosition(glm::vec2 p);
    void SetNormalized(float v, int axis);
    float Normalized(int axis);
    void UpdatePrevData();
    static float RubberDelta(float overStretching, float viewSize);

    Bounds view_;
    Bounds content_;
    Bounds prevView_;
    Bounds prevContent_;
    glm::vec2 prevPosition_{0.0f};
    glm::vec2 velocity_{0.0f};
    glm::vec2 pointerStartLocal_{0.0f};
    glm::vec2 contentStartPosition_{0.0f};
    bool dragging_ = false;
    bool scrolling_ = false;
    bool hasPrev_ = false;
};

}  // namespace engine
