#pragma once
// A label on a canvas. `text` is kept exactly as written, rich-text markup included
// ("<color=#fffffd>Lv</color> 2"); PlainText() gives what a reader would see.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
public:
    std::string text;
    std::string font = "Arial";
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

    // The text without rich-text tags (when rich text is on).
    std::string PlainText() const;
    static std::string StripRichText(const std::string& s);
    // The same into `out`, reusing its room.
    static void StripRichText(const std::string& s, std::string& out);

    // Headless estimates: half the font size per character, fontSize x lineSpacing per line.
    float preferredWidth() override;
    float preferredHeight() override;
};

}  // namespace engine
