#pragma once
// UI text: a string drawn in the rectangle with a font, size, style,
// colour and alignment. Glyphs are drawn by the desktop backend; headless,
// the string, its settings and its placement are kept and can be read back.
// An Outline on the same object draws the text four more times underneath,
// shifted by ±effectDistance, in the effect colour.
#include <string>

#include "engine/math/Color.h"
#include "engine/render/RenderList.h"
#include "engine/ui/Graphic.h"

namespace eng {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
public:
    std::string font;  // a font asset name; empty: the default font
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool richText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    const std::string& text() const { return text_; }
    void SetText(std::string value) { text_ = std::move(value); }

    void Collect(UIDrawContext& context) const override;

private:
    std::string text_;
};

class Outline final : public Component {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};
    // The outline's alpha is multiplied by the text's.
    bool useGraphicAlpha = true;
};

}  // namespace eng
