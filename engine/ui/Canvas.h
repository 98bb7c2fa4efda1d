#pragma once
// A canvas: the root of a tree of UI widgets, drawn over the screen. Canvases draw in order of
// their sorting layer, then their sorting order (higher on top), then creation (later on top).
// A canvas inside another is part of it unless it overrides the sorting.
//
// A root canvas covers the screen: its rectangle is the screen size divided by the scale
// factor, and one canvas unit is `scaleFactor()` screen pixels. With scaleWithScreenSize the
// factor follows the screen against the reference resolution (blended between width and height
// by matchWidthOrHeight, in log space); otherwise it is constantScaleFactor.
#include <glm/glm.hpp>
#include <string>

#include "engine/Component.h"

namespace engine {

class RectTransform;
class Transform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;  // headless: every canvas is an overlay
    int sortingOrder = 0;
    int sortingLayerOrder = 0;  // position of the sorting layer; later layers draw on top
    std::string sortingLayerName = "Default";
    bool overrideSorting = false;  // nested canvases only

    bool scaleWithScreenSize = true;
    glm::vec2 referenceResolution{1080.0f, 2160.0f};
    float matchWidthOrHeight = 0.0f;  // 0: width, 1: height
    float constantScaleFactor = 1.0f;

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The canvas whose draw order this one takes part in: itself when root or overriding.
    Canvas* sortingRoot();
    int effectiveSortingOrder();
    int effectiveSortingLayer();
    float scaleFactor() const;
    RectTransform* rectTransform() const;

    // Lays out every canvas now (layout groups, size fitters, rectangles).
    static void ForceUpdateCanvases();
    // The nearest enabled canvas on `t` or above it.
    static Canvas* NearestAt(Transform* t);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RectTransform;
    void DriveRoot(RectTransform& rt) const;
    Canvas* parentCanvas() const;
};

}  // namespace engine
