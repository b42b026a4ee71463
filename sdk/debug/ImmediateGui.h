#pragma once
// A small immediate-mode drawing interface for the SDK's developer screens:
// the screen states its whole layout in code on every pass (groups, rows,
// buttons, a scroll view, text) and keeps no objects of its own. A button
// answers true on the pass in which it was pressed.
//
// Elements are laid out from the top-left corner of the screen, top to
// bottom in a vertical group and left to right in a horizontal one. Sizes
// are screen pixels.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/DrawItem.h"
#include "engine/ui/Text.h"

namespace Veltra {

// How an element's text is drawn.
struct GuiStyle {
    int fontSize = 14;
    eng::Color textColor = eng::Color::white();
    eng::FontStyle fontStyle = eng::FontStyle::Normal;
    eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter;
    bool wordWrap = false;
    int padding = 4;  // inner margin on all four sides
    bool stretchHeight = false;
    bool stretchWidth = false;
};

// The styles a screen copies from: the engine's default look, or a skin of
// its own.
struct GuiSkin {
    GuiStyle textArea;
    GuiStyle button;
    GuiStyle textField;
    GuiStyle label;
    GuiStyle toggle;

    static const GuiSkin& Default();
};

class ImmediateGui {
public:
    virtual ~ImmediateGui() = default;

    virtual void BeginVertical() = 0;
    virtual void EndVertical() = 0;
    virtual void BeginHorizontal() = 0;
    virtual void EndHorizontal() = 0;
    // True on the pass in which it was pressed (never while disabled).
    virtual bool Button(const std::string& label, const GuiStyle& style, float minHeight, float maxWidth) = 0;
    virtual void Label(const std::string& text, const GuiStyle& style, float maxWidth) = 0;
    // The text as edited on this pass.
    virtual std::string TextField(const std::string& text, const GuiStyle& style, float maxWidth) = 0;
    // A text area, stretched in height to its text.
    virtual void TextArea(const std::string& text, const GuiStyle& style, float maxWidth) = 0;
    // A vertical scroll view at `position` (y: pixels scrolled down); returns
    // the position after this pass's scrolling, kept within the content.
    virtual eng::Vector2 BeginScrollView(eng::Vector2 position, float minWidth) = 0;
    virtual void EndScrollView() = 0;
    // Disabled elements are drawn but take no input.
    virtual void SetEnabled(bool enabled) = 0;
};

}  // namespace Veltra
