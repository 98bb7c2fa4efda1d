#pragma once
// What a widget asks of the layout: a LayoutElement's wish when it has one, else its own layout
// group's need, else its graphic's (a text's or image's size), else its current size.
namespace engine {

class RectTransform;

class LayoutUtility {
public:
    static float GetPreferredSize(RectTransform* rect, int axis);
    static float GetPreferredWidth(RectTransform* rect) { return GetPreferredSize(rect, 0); }
    static float GetPreferredHeight(RectTransform* rect) { return GetPreferredSize(rect, 1); }
    static float GetMinSize(RectTransform* rect, int axis);
    static float GetFlexibleSize(RectTransform* rect, int axis);
};

}  // namespace engine
