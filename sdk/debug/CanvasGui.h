#pragma once
// The immediate-mode interface drawn with the game's own UI: an overlay
// canvas under a host object holds one pooled element per call of a pass.
// Each pass re-places and re-labels the elements in call order and hides the
// ones it did not use, so the screen looks as its code says and nothing
// outlives the host. A click on a button, delivered by the UI's event
// system, is answered by that button's call on the next pass (the one of the
// same frame, since passes run after input).
#include <vector>

#include "engine/core/Ref.h"
#include "sdk/debug/ImmediateGui.h"

namespace eng {
class Button;
class GameObject;
class InputField;
class RectTransform;
class Text;
}  // namespace eng

namespace Veltra {

class CanvasGui final : public ImmediateGui {
public:
    // The canvas is made under `host` and drawn above every other canvas.
    explicit CanvasGui(eng::GameObject* host);
    CanvasGui(const CanvasGui&) = delete;
    CanvasGui& operator=(const CanvasGui&) = delete;

    void BeginPass();
    void EndPass();

    void BeginVertical() override;
    void EndVertical() override;
    void BeginHorizontal() override;
    void EndHorizontal() override;
    bool Button(const std::string& label, const GuiStyle& style, float minHeight, float maxWidth) override;
    void Label(const std::string& text, const GuiStyle& style, float maxWidth) override;
    std::string TextField(const std::string& text, const GuiStyle& style, float maxWidth) override;
    void TextArea(const std::string& text, const GuiStyle& style, float maxWidth) override;
    eng::Vector2 BeginScrollView(eng::Vector2 position, float minWidth) override;
    void EndScrollView() override;
    void SetEnabled(bool enabled) override { enabled_ = enabled; }

    // The pooled button of that label drawn on the last pass, or none.
    eng::Button* FindButton(const std::string& label) const;
    // The texts drawn on the last pass (text areas and labels), in call order.
    std::vector<const eng::Text*> DrawnTexts() const;

private:
    struct Group {
        bool horizontal = false;
        eng::Vector2 origin;  // top-left, y down from the screen's top
        eng::Vector2 cursor;  // where the next element goes
        eng::Vector2 extent;  // size taken so far
    };
    struct ButtonSlot {
        eng::Ref<eng::Button> button;
        eng::Ref<eng::Text> text;
        std::string label;
        bool clicked = false;
    };
    struct FieldSlot {
        eng::Ref<eng::InputField> field;
        eng::Ref<eng::Text> text;
    };
    struct Scroll {
        eng::Ref<eng::RectTransform> viewport;
        eng::Ref<eng::RectTransform> content;
        eng::Vector2 topLeft;
        float width = 0;
        float contentHeight = 0;  // measured on the last pass
        float scrolled = 0;
    };

    // Room for an element of that size in the current group: its top-left
    // corner, in the coordinates of the rectangle it is placed in.
    eng::Vector2 Place(eng::Vector2 size);
    void Position(eng::RectTransform* rect, eng::Vector2 topLeft, eng::Vector2 size) const;
    eng::RectTransform* Parent() const;
    eng::Text* NextText();
    void DrawText(const std::string& value, const GuiStyle& style, eng::Vector2 size);
    static void Apply(eng::Text* text, const GuiStyle& style);
    static eng::Vector2 TextSize(const std::string& text, const GuiStyle& style, float maxWidth);

    eng::Ref<eng::RectTransform> root_;
    std::vector<Group> groups_;
    std::vector<ButtonSlot> buttons_;
    std::vector<FieldSlot> fields_;
    std::vector<eng::Ref<eng::Text>> texts_;
    Scroll scroll_;
    bool inScroll_ = false;
    bool scrollUsed_ = false;
    size_t buttonsUsed_ = 0, fieldsUsed_ = 0, textsUsed_ = 0;
    bool enabled_ = true;
};

}  // namespace Veltra
