/*
 * Gives developer screens their sizes, styles and scene navigation, and runs one drawing pass per
 * update. Update makes the CanvasGui on demand and hands it to the derived screen's OnGUI, which
 * can draw through helpers such as Button and LabelAndTextField. These take their look from styles
 * built on first use with FontSize, which itself rests on the cached ScaleFactor, so a change of
 * font scale or colour shows up after Clear. Screen sizes and the menu stack are shared by all
 * screens.
 */
#include "sdk/debug/ConsoleBase.h"

#include <optional>

#include "engine/core/Scene.h"
#include "engine/core/Teardown.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "sdk/debug/CanvasGui.h"

namespace Veltra {

namespace {

struct Sizes {
    int buttonHeight;
    int mainWindowWidth;
    int mainWindowFullWidth;
};

// Read from the screen once per run, at the first use.
std::optional<Sizes>& SizesSlot() {
    // Teardown empties the slot, so the next use measures the screen again. `teardown` is a static
    // so that the callback is registered once and not at each call.
    static std::optional<Sizes> sizes;
    static const int teardown = eng::AtTeardown([] { sizes.reset(); });
    (void)teardown;
    return sizes;
}

const Sizes& StaticSizes() {
    auto& sizes = SizesSlot();
    // Integer division drops the remainder: a screen 1080 wide and 1925 high gives a button height
    // of 192 and both widths 1080.
    if (!sizes) sizes = Sizes{eng::Screen::Height() / 10, eng::Screen::Width(), eng::Screen::Width()};
    return *sizes;
}

}  // namespace

const std::array<eng::Color, 5> ConsoleBase::fontColor = {
    eng::Color{1, 1, 1, 1}, eng::Color{0, 1, 0, 1}, eng::Color{1, 235.0f / 255.0f, 4.0f / 255.0f, 1},
    eng::Color{1, 0, 0, 1}, eng::Color{0, 1, 1, 1},
};

// The constant exists for its initialiser, which registers the emptying of the stack; otherwise
// screens left in one run could be returned to in the next.
const int ConsoleBase::menuStackTeardown_ = eng::AtTeardown([] { menuStack = {}; });

int ConsoleBase::ButtonHeight() { return StaticSizes().buttonHeight; }
int ConsoleBase::MainWindowWidth() { return StaticSizes().mainWindowWidth; }
int ConsoleBase::MainWindowFullWidth() { return StaticSizes().mainWindowFullWidth; }

// The unique_ptr in gui_ rules out a default copy, so a new field has to be added here by hand.
// The copy starts without styles or gui_ and builds its own, but keeps a scale factor already
// computed.
ConsoleBase::ConsoleBase(const ConsoleBase& other)
    : eng::Component(other),
      GUISkin(other.GUISkin),
      DpiScalingFactor(other.DpiScalingFactor),
      DpiScalingFactorEditor(other.DpiScalingFactorEditor),
      FontScaleEditor(other.FontScaleEditor),
      FontScale(other.FontScale),
      LastResponseTexture(other.LastResponseTexture),
      status(other.status),
      lastResponse(other.lastResponse),
      scrollPosition(other.scrollPosition),
      scaleFactor(other.scaleFactor),
      _color(other._color) {}

// Defined here, where CanvasGui is a complete type, because the unique_ptr member needs that to
// destroy it.
ConsoleBase::ConsoleBase() = default;
ConsoleBase::~ConsoleBase() = default;

float ConsoleBase::ScaleFactor() {
    // At 160 dpi and a DpiScalingFactor of 80 the factor is 2. A zero divisor gives 0, which makes
    // the font size and the minimum button height 0 too.
    if (!scaleFactor)
        scaleFactor = DpiScalingFactor != 0 ? eng::Screen::Dpi() / static_cast<float>(DpiScalingFactor) : 0.0f;
    return *scaleFactor;
}

int ConsoleBase::FontSize() {
    return static_cast<int>(eng::Mathf::RoundHalfEven(static_cast<double>(ScaleFactor() * 16.0f * FontScale)));
}

// Copies from the default skin whatever GUISkin holds; TextStyle is the one that reads GUISkin.
GuiStyle ConsoleBase::SkinCopy(GuiStyle GuiSkin::*member) {
    GuiStyle style = GuiSkin::Default().*member;
    style.fontSize = FontSize();
    return style;
}

const GuiStyle& ConsoleBase::TextStyle() {
    // The returned reference points into the cached optional, so it must not be kept across Clear.
    if (!textStyle) {
        const bool ownSkin = GUISkin.has_value();
        GuiStyle style = ownSkin ? GUISkin->textArea : GuiSkin::Default().textArea;
        style.alignment = eng::TextAnchor::UpperLeft;
        style.wordWrap = true;
        style.padding = 10;
        style.stretchHeight = true;
        style.stretchWidth = false;
        style.fontSize = FontSize();
        // A skin of the screen's own keeps its text colour.
        if (!ownSkin) style.textColor = fontColor[_color];
        textStyle = style;
    }
    return *textStyle;
}

const GuiStyle& ConsoleBase::ButtonStyle() {
    if (!buttonStyle) buttonStyle = SkinCopy(&GuiSkin::button);
    return *buttonStyle;
}

const GuiStyle& ConsoleBase::TextInputStyle() {
    if (!textInputStyle) textInputStyle = SkinCopy(&GuiSkin::textField);
    return *textInputStyle;
}

const GuiStyle& ConsoleBase::LabelStyle() {
    if (!labelStyle) labelStyle = SkinCopy(&GuiSkin::label);
    return *labelStyle;
}

const GuiStyle& ConsoleBase::ToggleStyle() {
    if (!toggleStyle) toggleStyle = SkinCopy(&GuiSkin::toggle);
    return *toggleStyle;
}

bool ConsoleBase::Button(ImmediateGui& gui, const std::string& label) {
    return gui.Button(label, ButtonStyle(), static_cast<float>(ButtonHeight()) * ScaleFactor(),
                      static_cast<float>(MainWindowWidth()));
}

void ConsoleBase::Clear() {
    textStyle.reset();
    buttonStyle.reset();
    textInputStyle.reset();
    labelStyle.reset();
    toggleStyle.reset();
}

// Steps from 0 to 4 and then back to 0. A text style already cached keeps its colour until Clear.
void ConsoleBase::Nextcolor() { _color = (_color + 1) % static_cast<int>(fontColor.size()); }

void ConsoleBase::LabelAndTextField(ImmediateGui& gui, const std::string& label, std::string& text) {
    gui.BeginHorizontal();
    gui.Label(label, LabelStyle(), 200 * ScaleFactor());
    text = gui.TextField(text, TextInputStyle(), static_cast<float>(MainWindowWidth() - 150));
    gui.EndHorizontal();
}

bool ConsoleBase::IsHorizontalLayout() const {
    return eng::Screen::Orientation() == eng::ScreenOrientation::LandscapeLeft;
}

void ConsoleBase::SwitchMenu(const std::string& menuClassName) {
    // ClassName is virtual, so the derived screen's name is stored. GoBack loads it as a scene
    // name, so the two must match.
    menuStack.push(ClassName());
    eng::SceneManager::LoadScene(menuClassName);
}

void ConsoleBase::GoBack() {
    if (menuStack.empty()) return;
    // Copied first, because the pop destroys the string on the stack. Nothing is pushed on the way
    // back: after A to B to C, two calls load B and then A.
    std::string previous = menuStack.top();
    menuStack.pop();
    eng::SceneManager::LoadScene(previous);
}

void ConsoleBase::Update() {
    if (!gui_) gui_ = std::make_unique<CanvasGui>(gameObject());
    gui_->BeginPass();
    OnGUI(*gui_);
    gui_->EndPass();
}

}  // namespace Veltra
