#pragma once
// The base of the SDK's immediate-mode developer screens: sizes scaled by
// the screen's density, cached text and button styles, a cycle of text
// colours and the operations of menu screens (a stack of screens left, a
// label with a text field).
//
// A screen draws itself in OnGUI, given the drawing interface; the
// component runs one pass per frame (after input) on the game's own UI
// while its object is active and it is enabled, and a test may run passes
// on an interface of its own.
#include <array>
#include <memory>
#include <optional>
#include <stack>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "sdk/debug/ImmediateGui.h"

namespace eng {
class Texture2D;
}

namespace Veltra {

class CanvasGui;

class ConsoleBase : public eng::Component {
public:
    // Set from the screen when the class is first used in a run.
    static int ButtonHeight();         // screen height / 10
    static int MainWindowWidth();      // screen width
    static int MainWindowFullWidth();  // screen width
    static inline int MarginFix = 0;
    static std::stack<std::string>& MenuStack() { return menuStack; }
    static const std::array<eng::Color, 5> fontColor;

    // The skin whose text-area style the text style copies; none: the
    // default look.
    std::optional<GuiSkin> GUISkin;
    int DpiScalingFactor = 80;
    float DpiScalingFactorEditor = 50;
    float FontScaleEditor = 1;
    float FontScale = 1;
    std::shared_ptr<eng::Texture2D> LastResponseTexture;

    const std::string& Status() const { return status; }
    void SetStatus(std::string value) { status = std::move(value); }
    const std::string& LastResponse() const { return lastResponse; }
    void SetLastResponse(std::string value) { lastResponse = std::move(value); }
    eng::Vector2 ScrollPosition() const { return scrollPosition; }
    void SetScrollPosition(eng::Vector2 value) { scrollPosition = value; }
    int ColorIndex() const { return _color; }

    // The screen's dpi over DpiScalingFactor, computed at the first read and
    // kept: later changes of DpiScalingFactor do not change it.
    float ScaleFactor();
    // ScaleFactor x 16 x FontScale, rounded half to even.
    int FontSize();

    // Made on first use and kept until Clear.
    const GuiStyle& TextStyle();
    const GuiStyle& ButtonStyle();
    const GuiStyle& TextInputStyle();
    const GuiStyle& LabelStyle();
    const GuiStyle& ToggleStyle();

    // A button at least ButtonHeight x ScaleFactor high and at most
    // MainWindowWidth wide.
    bool Button(ImmediateGui& gui, const std::string& label);
    // Drops the cached styles, so the next use rebuilds them with the
    // current font size and colour.
    void Clear();
    void Nextcolor();
    // One row: the label and an editable field whose edit is written back.
    void LabelAndTextField(ImmediateGui& gui, const std::string& label, std::string& text);
    bool IsHorizontalLayout() const;
    // Leaves this screen for the scene named after `menuClassName`,
    // remembering this screen's own class.
    void SwitchMenu(const std::string& menuClassName);
    // Back to the screen last left, if any.
    void GoBack();

    // The screen's layout for one pass.
    virtual void OnGUI(ImmediateGui& gui) {}
    // The name of the screen's class, as SwitchMenu remembers it.
    virtual std::string ClassName() const { return "ConsoleBase"; }

    // The drawing on the game's own UI, once the first pass has run.
    CanvasGui* DrawnGui() const { return gui_.get(); }

    void Awake() override { OnAwake(); }
    void Update() override;

    ConsoleBase();
    ConsoleBase(const ConsoleBase& other);
    ~ConsoleBase() override;

protected:
    // Runs when the component is created.
    virtual void OnAwake() {}

    std::string status = "Ready";
    std::string lastResponse;
    eng::Vector2 scrollPosition{0, 0};
    std::optional<float> scaleFactor;
    std::optional<GuiStyle> textStyle, buttonStyle, textInputStyle, labelStyle, toggleStyle;
    int _color = 0;

private:
    static inline std::stack<std::string> menuStack;
    static const int menuStackTeardown_;
    GuiStyle SkinCopy(GuiStyle GuiSkin::*member);

    // The drawing on the game's own UI, made at the first pass; a copy of
    // the screen makes its own.
    std::unique_ptr<CanvasGui> gui_;
};

}  // namespace Veltra
