#pragma once
// Base of the widgets a player works (buttons, toggles, sliders, drop-downs). It takes pointer
// down, up, enter and exit whether or not it is interactable, so the object stays the target of
// the press (a disabled button swallows its click); it only acts when interactable, and the
// CanvasGroups above it allow it.
#include <glm/glm.hpp>
#include <memory>

#include "engine/Component.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Graphic;
class Image;

struct ColorBlock {
    glm::vec4 normalColor{1.0f};
    glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap, Animation };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    Ref<Graphic> targetGraphic;

    bool IsInteractable() const;
    bool IsActive() const { return isActiveAndEnabled(); }
    bool IsPressed() const { return IsActive() && isPointerInside_ && isPointerDown_; }
    bool IsHighlighted() const { return IsActive() && isPointerInside_ && !isPointerDown_; }
    // The look it would show (the tint or sprite the transition applies).
    SelectionState currentSelectionState() const;
    Image* image() const;
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnDisable() override;

protected:
    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;
};

}  // namespace engine
