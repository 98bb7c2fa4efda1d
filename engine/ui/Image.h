#pragma once
// A picture on a canvas: a sprite tinted by `color`, drawn whole, sliced, tiled or filled in
// part (fillAmount, 0 to 1, along fillMethod). Without a sprite it is a plain coloured rectangle.
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Sprite> overrideSprite;  // shown instead of `sprite` when set
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    int fillOrigin = 0;
    bool fillCenter = true;
    bool preserveAspect = false;

    // The sprite drawn: overrideSprite, else sprite (may be null).
    Sprite* activeSprite() const { return overrideSprite ? overrideSprite.get() : sprite.get(); }

    float preferredWidth() override;
    float preferredHeight() override;
    // The widget takes the sprite's size in pixels.
    void SetNativeSize() override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
};

// A picture from a texture instead of a sprite, showing the part uvRect of it.
class RawImage : public Graphic {
public:
    std::shared_ptr<Asset> texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
