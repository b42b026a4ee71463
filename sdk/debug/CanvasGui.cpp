/*
 * Draws an immediate-mode interface with lasting UI objects that are reused from pass to pass.
 * BeginPass resets the use counters and the group stack, each element call claims the next slot of
 * its pool, and EndPass hides the slots left over. An element is measured, given room by Place in
 * the innermost group and then set on screen by Position. Clicks are stored in their slot until a
 * later pass reads them, and the scroll view's content height is likewise carried into the next
 * pass.
 */
#include "sdk/debug/CanvasGui.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/kit/SceneKit.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Veltra {

namespace {

// Above every canvas the game makes.
constexpr int kOverlayOrder = 30000;
// Glyph metrics of the default font, near enough to size elements.
constexpr float kCharWidth = 0.55f;
constexpr float kLineHeight = 1.2f;

const eng::Color kButtonColor{0.25f, 0.25f, 0.25f, 0.9f};
const eng::Color kAreaColor{0, 0, 0, 0.6f};

}  // namespace

const GuiSkin& GuiSkin::Default() {
    // The lambda fills the skin field by field and runs once, on the first call; after that the
    // shared skin is constant.
    static const GuiSkin skin = [] {
        GuiSkin s;
        s.textArea.alignment = eng::TextAnchor::UpperLeft;
        s.textArea.wordWrap = true;
        s.label.alignment = eng::TextAnchor::MiddleLeft;
        s.label.wordWrap = true;
        s.textField.alignment = eng::TextAnchor::MiddleLeft;
        s.toggle.alignment = eng::TextAnchor::MiddleLeft;
        return s;
    }();
    return skin;
}

CanvasGui::CanvasGui(eng::GameObject* host) {
    eng::GameObject* go = eng::GameObject::Create("DebugCanvas", host ? host->transform() : nullptr);
    auto* rect = go->AddComponent<eng::RectTransform>();
    auto* canvas = go->AddComponent<eng::Canvas>();
    canvas->renderMode = eng::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = kOverlayOrder;
    go->AddComponent<eng::GraphicRaycaster>();
    canvas->Refresh();
    root_ = rect;
}

void CanvasGui::BeginPass() {
    // One root group always stays at the bottom of the stack, so groups_.back() is valid for every
    // element call. BeginPass must therefore come before any of them.
    groups_.assign(1, Group{});
    buttonsUsed_ = fieldsUsed_ = textsUsed_ = 0;
    scrollUsed_ = inScroll_ = false;
    enabled_ = true;
}

void CanvasGui::EndPass() {
    // With five slots and three used, slots 3 and 4 are hidden. Clearing their click keeps an
    // unanswered one from firing when the slot is used again much later.
    for (size_t i = buttonsUsed_; i < buttons_.size(); ++i) {
        if (buttons_[i].button) buttons_[i].button->gameObject()->SetActive(false);
        buttons_[i].clicked = false;
    }
    for (size_t i = fieldsUsed_; i < fields_.size(); ++i)
        if (fields_[i].field) fields_[i].field->gameObject()->SetActive(false);
    for (size_t i = textsUsed_; i < texts_.size(); ++i)
        if (texts_[i]) texts_[i]->gameObject()->SetActive(false);
    if (!scrollUsed_ && scroll_.viewport) scroll_.viewport->gameObject()->SetActive(false);
}

eng::RectTransform* CanvasGui::Parent() const {
    return inScroll_ && scroll_.content ? scroll_.content.get() : root_.get();
}

// Moves the cursor along the group's direction and keeps the largest size across it. In a vertical
// group at {0, 0}, sizes 100x20 and 60x30 land at y 0 and 20 and leave an extent of {100, 50}.
eng::Vector2 CanvasGui::Place(eng::Vector2 size) {
    Group& g = groups_.back();
    eng::Vector2 at;
    if (g.horizontal) {
        at = {g.cursor.x, g.origin.y};
        g.cursor.x += size.x;
        g.extent = {g.cursor.x - g.origin.x, std::max(g.extent.y, size.y)};
    } else {
        at = {g.origin.x, g.cursor.y};
        g.cursor.y += size.y;
        g.extent = {std::max(g.extent.x, size.x), g.cursor.y - g.origin.y};
    }
    return at;
}

void CanvasGui::Position(eng::RectTransform* rect, eng::Vector2 topLeft, eng::Vector2 size) const {
    // Layout measures y downward from the top-left corner while the rectangle's y grows upward,
    // hence the sign change: {10, 40} becomes {10, -40}.
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition({topLeft.x, -topLeft.y});
}

// The new group starts where the parent would put its next element, but the parent's cursor moves
// only when the group ends. `parent` refers into groups_, so it must not be used after push_back,
// which may move the elements.
void CanvasGui::BeginVertical() {
    const Group& parent = groups_.back();
    Group g;
    g.origin = g.cursor = parent.cursor;
    if (parent.horizontal) g.origin.y = g.cursor.y = parent.origin.y;
    else g.origin.x = g.cursor.x = parent.origin.x;
    groups_.push_back(g);
}

void CanvasGui::BeginHorizontal() {
    BeginVertical();
    groups_.back().horizontal = true;
}

void CanvasGui::EndVertical() {
    // An end without a matching begin is ignored, which protects the root group.
    if (groups_.size() < 2) return;
    eng::Vector2 extent = groups_.back().extent;
    groups_.pop_back();
    // The finished group takes room in its parent as one element. The returned corner is not
    // needed, because the children were already laid out from that same point.
    Place(extent);
}

void CanvasGui::EndHorizontal() { EndVertical(); }

// Estimates the size from character counts, with no real font measuring. With font size 20,
// padding 4, maxWidth 118 and wrapping, 25 characters are 275 wide against an inner width of 110,
// so they count as 3 lines and give 118 by 80. Empty text still counts as one line.
eng::Vector2 CanvasGui::TextSize(const std::string& text, const GuiStyle& style, float maxWidth) {
    const float charWidth = kCharWidth * style.fontSize;
    // The floor of 1 keeps the later division valid when the padding uses up the whole width.
    const float inner = std::max(1.0f, maxWidth - 2.0f * style.padding);
    float longest = 0;
    int lines = 0;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        size_t length = (end == std::string::npos ? text.size() : end) - start;
        float width = length * charWidth;
        longest = std::max(longest, width);
        lines += style.wordWrap && width > inner ? static_cast<int>(std::ceil(width / inner)) : 1;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    float w = std::min(maxWidth, longest + 2.0f * style.padding);
    float h = lines * kLineHeight * style.fontSize + 2.0f * style.padding;
    return {w, h};
}

void CanvasGui::Apply(eng::Text* text, const GuiStyle& style) {
    text->fontSize = style.fontSize;
    text->color = style.textColor;
    text->fontStyle = style.fontStyle;
    text->alignment = style.alignment;
    text->horizontalOverflow = style.wordWrap ? eng::HorizontalWrapMode::Wrap : eng::HorizontalWrapMode::Overflow;
    text->verticalOverflow = eng::VerticalWrapMode::Overflow;
}

bool CanvasGui::Button(const std::string& label, const GuiStyle& style, float minHeight, float maxWidth) {
    eng::Vector2 size = TextSize(label, style, maxWidth);
    // Capped again because the added 16 could push the width past maxWidth.
    size.x = std::min(maxWidth, size.x + 16);
    size.y = std::max(minHeight, size.y);
    eng::Vector2 at = Place(size);

    if (buttonsUsed_ == buttons_.size()) buttons_.emplace_back();
    // The click listener captures this index, not the slot: growing buttons_ can move the slots
    // and leave a reference dangling.
    const size_t index = buttonsUsed_++;
    ButtonSlot& slot = buttons_[index];
    if (!slot.button) {
        eng::Button* button = eng::kit::MakeButton(Parent(), "Button", {}, kButtonColor);
        slot.text = eng::kit::MakeText(eng::kit::RectOf(button), "Text", "", eng::kit::kStretch);
        // Pooled slots outlive no pass of this interface: the button is a
        // child of the canvas this object made.
        button->onClick.AddListener([this, index] { buttons_[index].clicked = true; });
        slot.button = button;
    }
    eng::Button* button = slot.button.get();
    button->gameObject()->SetActive(true);
    // The same slot may be drawn inside the scroll view on one pass and outside it on the next, so
    // the parent is checked each time.
    if (button->transform()->parent() != Parent()->transform())
        eng::kit::RectOf(button)->SetParent(Parent(), false);
    button->gameObject()->name = label;
    Position(eng::kit::RectOf(button), at, size);
    button->SetInteractable(enabled_);
    Apply(slot.text.get(), style);
    slot.text->SetText(label);

    // The click belongs to the label the slot showed when it was pressed, so the comparison must
    // come before the label is overwritten. If the slot showed "Close" and this call draws
    // "Reset", the answer is false. The click is cleared either way and never counts twice.
    const bool pressed = slot.clicked && slot.label == label && enabled_;
    slot.clicked = false;
    slot.label = label;
    return pressed;
}

eng::Text* CanvasGui::NextText() {
    if (textsUsed_ == texts_.size()) texts_.emplace_back();
    auto& ref = texts_[textsUsed_++];
    if (!ref) ref = eng::kit::MakeText(Parent(), "Text", "", {});
    eng::Text* text = ref.get();
    text->gameObject()->SetActive(true);
    if (text->transform()->parent() != Parent()->transform()) eng::kit::RectOf(text)->SetParent(Parent(), false);
    return text;
}

void CanvasGui::DrawText(const std::string& value, const GuiStyle& style, eng::Vector2 size) {
    eng::Text* text = NextText();
    Apply(text, style);
    text->SetText(value);
    Position(eng::kit::RectOf(text), Place(size), size);
}

void CanvasGui::Label(const std::string& value, const GuiStyle& style, float maxWidth) {
    DrawText(value, style, TextSize(value, style, maxWidth));
}

void CanvasGui::TextArea(const std::string& value, const GuiStyle& style, float maxWidth) {
    eng::Vector2 size = TextSize(value, style, maxWidth);
    // A wrapping text area fills the full width, whereas a label shrinks to its text.
    if (style.wordWrap) size.x = maxWidth;
    DrawText(value, style, size);
}

std::string CanvasGui::TextField(const std::string& value, const GuiStyle& style, float maxWidth) {
    // The height follows the caller's value, so newly typed text affects it only once the caller
    // passes it back.
    eng::Vector2 size = TextSize(value.empty() ? std::string(" ") : value, style, maxWidth);
    size.x = maxWidth;
    eng::Vector2 at = Place(size);
    if (fieldsUsed_ == fields_.size()) fields_.emplace_back();
    FieldSlot& slot = fields_[fieldsUsed_++];
    if (!slot.field) {
        eng::Image* back = eng::kit::MakeImage(Parent(), "TextField", {}, kAreaColor);
        auto* field = back->gameObject()->AddComponent<eng::InputField>();
        slot.text = eng::kit::MakeText(eng::kit::RectOf(back), "Text", "", eng::kit::kStretch);
        field->textComponent = slot.text.get();
        field->SetTextWithoutNotify(value);
        slot.field = field;
    }
    eng::InputField* field = slot.field.get();
    field->gameObject()->SetActive(true);
    if (field->transform()->parent() != Parent()->transform()) eng::kit::RectOf(field)->SetParent(Parent(), false);
    Position(eng::kit::RectOf(field), at, size);
    field->SetInteractable(enabled_);
    Apply(slot.text.get(), style);
    // The caller's text wins unless the player is typing into the field.
    if (!field->isFocused() && field->text() != value) field->SetTextWithoutNotify(value);
    slot.text->SetText(field->text());
    // Callers must keep this result and pass it in on the next pass; otherwise their old value
    // replaces the typed text when the field loses focus.
    return field->text();
}

// The view takes the screen height left below its top edge. On a screen 1080 high with the top at
// 200 it is 880 high; content of 1500 then allows 620 of scrolling, so a position of 700 comes
// back as 620. There is a single scroll slot, so a pass has room for one scroll view.
eng::Vector2 CanvasGui::BeginScrollView(eng::Vector2 position, float minWidth) {
    const Group& g = groups_.back();
    const float top = g.horizontal ? g.origin.y : g.cursor.y;
    const float viewHeight = std::max(0.0f, static_cast<float>(eng::Screen::Height()) - top);
    eng::Vector2 at = Place({minWidth, viewHeight});
    if (!scroll_.viewport) {
        scroll_.viewport = eng::kit::Panel(root_.get(), "ScrollView", {});
        scroll_.viewport->gameObject()->AddComponent<eng::RectMask2D>();
        scroll_.content = eng::kit::Panel(scroll_.viewport.get(), "Content", {});
    }
    scroll_.viewport->gameObject()->SetActive(true);
    Position(scroll_.viewport.get(), at, {minWidth, viewHeight});
    // Uses the height measured on the previous pass, since this pass's content is not laid out
    // yet. On the first pass it is 0 and so is the scroll.
    const float most = std::max(0.0f, scroll_.contentHeight - viewHeight);
    scroll_.scrolled = std::clamp(position.y, 0.0f, most);
    scrollUsed_ = inScroll_ = true;
    // Starts at {0, 0} because elements in the view are placed relative to the content rectangle,
    // not the screen.
    groups_.push_back(Group{});
    return {0, scroll_.scrolled};
}

// Groups opened inside the view must be closed first, as the top of the stack is taken to be the
// view's own group. No room is reserved here; BeginScrollView already did that.
void CanvasGui::EndScrollView() {
    if (!inScroll_ || groups_.size() < 2) return;
    scroll_.contentHeight = groups_.back().extent.y;
    const float width = scroll_.viewport->sizeDelta().x;
    // Position flips the sign, so a scroll of 120 gives an anchored y of +120 and moves the
    // content up.
    Position(scroll_.content.get(), {0, -scroll_.scrolled}, {width, scroll_.contentHeight});
    groups_.pop_back();
    inScroll_ = false;
}

// Hidden slots keep their old labels, so the search stops at the used count. Of several buttons
// with one label, the first drawn is returned.
eng::Button* CanvasGui::FindButton(const std::string& label) const {
    for (size_t i = 0; i < buttonsUsed_ && i < buttons_.size(); ++i)
        if (buttons_[i].label == label && buttons_[i].button) return buttons_[i].button.get();
    return nullptr;
}

// The pointers are borrowed from the pool, and the next pass may rewrite or hide those texts.
std::vector<const eng::Text*> CanvasGui::DrawnTexts() const {
    std::vector<const eng::Text*> out;
    for (size_t i = 0; i < textsUsed_ && i < texts_.size(); ++i)
        if (texts_[i]) out.push_back(texts_[i].get());
    return out;
}

}  // namespace Veltra
