#pragma once
// A value between minValue and maxValue (whole numbers when wholeNumbers), shown by the fill
// and handle rectangles. A press or drag on it while interactable moves the value to the
// pointer, measured across the parent of the handle (else of the fill, else the slider itself);
// there is no drag threshold. SetValue notifies onValueChanged when the value changes.
#include <glm/glm.hpp>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    UIEvent<float> onValueChanged;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    // Changing the range or rounding clamps the value again (and notifies when that moves it).
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool on);

    float value() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float v);

    // Where on screen a press lands on `value` (the middle of the slider's other axis).
    glm::vec2 ScreenPointForValue(float value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void Start() override;

private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void UpdateVisuals();
    void UpdateDrag(glm::vec2 screenPoint);
    bool MayDrag(const PointerEventData& d) const;
    RectTransform* clickRect() const;
    int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    glm::vec2 offset_{0.0f};
};

}  // namespace engine
