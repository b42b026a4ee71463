/*
 * Builds scene objects by chained settings and UI elements by plain functions. An ObjectBuilder
 * creates its GameObject in the constructor and each chained call changes that object at once, so
 * the order of a chain matters: Look reads the world scale, and Box and Circle take their default
 * size from Look. The UI functions build on one another: Panel places a rectangle, MakeImage and
 * MakeText put a graphic on it, and MakeButton and MakeToggle add a control to the image's object.
 */
#include "engine/kit/SceneKit.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/kit/WordsOf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/CaptionFit.h"
#include "engine/render/Camera.h"
#include "engine/render/Placeholder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace eng::kit {

namespace {
// How far a drawn shape grows, at the most, to hold its caption.
constexpr float kMostCaptionGrowth = 1.4f;
}  // namespace

ObjectBuilder::ObjectBuilder(std::string name) : go_(GameObject::Create(std::move(name))) {}
ObjectBuilder::ObjectBuilder(std::string name, Transform* parent) : go_(GameObject::Create(std::move(name), parent)) {}
// A null parent is handed on as a null transform instead of being dereferenced; the component
// overload below does the same.
ObjectBuilder::ObjectBuilder(std::string name, GameObject* parent)
    : ObjectBuilder(std::move(name), parent ? parent->transform() : nullptr) {}
ObjectBuilder::ObjectBuilder(std::string name, const Component* parent)
    : ObjectBuilder(std::move(name), parent ? parent->transform() : nullptr) {}
ObjectBuilder::ObjectBuilder(std::string name, const ObjectBuilder& parent) : ObjectBuilder(std::move(name), parent.transform()) {}

ObjectBuilder& ObjectBuilder::At(float x, float y, float z) {
    go_->transform()->SetLocalPosition({x, y, z});
    return *this;
}
ObjectBuilder& ObjectBuilder::Rotate(float degrees) {
    go_->transform()->SetLocalEulerAngles({0, 0, degrees});
    return *this;
}
ObjectBuilder& ObjectBuilder::Scale(Vector2 scale) {
    go_->transform()->SetLocalScale({scale.x, scale.y, 1});
    return *this;
}
ObjectBuilder& ObjectBuilder::Tag(std::string tag) {
    go_->tag = std::move(tag);
    return *this;
}
ObjectBuilder& ObjectBuilder::Layer(int layer) {
    go_->layer = layer;
    return *this;
}
ObjectBuilder& ObjectBuilder::Keep() {
    DontDestroyOnLoad(go_);
    return *this;
}
ObjectBuilder& ObjectBuilder::Hidden() {
    go_->SetActive(false);
    return *this;
}

// Walks the name once, looking at the character before each one. "Plate12" loses both digits,
// since the last character written is still a letter when the 2 is reached. "Plate_2" becomes
// "Plate 2", because its digit follows an underscore, and "2048" keeps its digits, because nothing
// but digits has been written before them.
std::string WordsOf(std::string_view name) {
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        // The character tests of <cctype> are undefined for negative values, which a plain char
        // can hold, hence the casts to unsigned char.
        const unsigned char ch = static_cast<unsigned char>(name[i]);
        const unsigned char before = i > 0 ? static_cast<unsigned char>(name[i - 1]) : 0;
        // Leading underscores write nothing and a run of them writes one space.
        if (ch == '_') {
            if (!out.empty() && out.back() != ' ') out += ' ';
            continue;
        }
        // A number run into a word tells copies apart.
        if (std::isdigit(ch) && (std::isalpha(before) || std::isdigit(before)) && !out.empty() &&
            !std::isdigit(static_cast<unsigned char>(out.back())))
            continue;
        // Only a capital straight after a small letter starts a new word, so a run of capitals
        // such as "HUD" stays whole.
        if (std::isupper(ch) && std::islower(before)) {
            out += ' ';
            out += static_cast<char>(std::tolower(ch));
            continue;
        }
        out += static_cast<char>(ch);
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Set the parent and Scale before this call: the caption is fitted against the world scale as it
// stands now, and a later change does not refit it.
ObjectBuilder& ObjectBuilder::Look(const kit::Look& look) {
    // A label that is given but empty stays empty and so shows no caption; only a missing one
    // falls back to the name.
    const std::string label = look.label ? *look.label : WordsOf(go_->name);
    // The colour chosen from the label as given (or the name), so a name's
    // colour stays whatever its caption reads.
    const std::string& colourKey = look.label && !look.label->empty() ? *look.label : go_->name;
    const Color color = look.color ? *look.color : Placeholder::ColorFor(colourKey);
    // A caption that does not fit its shape at the smallest size that reads
    // gets a drawn shape grown until it does, by two fifths at the most; the
    // collider the builder adds (Box, Circle) keeps the asked size, so
    // what the play measures stays as it is.
    const Vector3 scale = go_->transform()->lossyScale();
    // With a scale near zero on either axis no caption could fit, so both the growing and the
    // warning are skipped.
    const bool sized = std::abs(scale.x * scale.y) > 1e-6f;
    auto fits = [&](Vector2 size) {
        return CaptionFit::FitOnScreen(label, size.x * scale.x, size.y * scale.y).pixels != 0;
    };
    // The least growth that does: wider, else taller, else both; a circle
    // (drawn in its size's smaller side) only grows both ways.
    Vector2 drawn = look.size;
    const bool round = look.shape == PlaceholderShape::Circle;
    // Tries growths from 1.02 to 1.40 in steps of 0.02, the small tolerance keeping the last step
    // despite float rounding. For a 1 x 1 box the first candidates are 1.02 x 1, then 1 x 1.02,
    // then 1.02 x 1.02.
    if (!label.empty() && sized && !fits(drawn))
        for (float grow = 1.02f; grow <= kMostCaptionGrowth + 1e-4f && drawn == look.size; grow += 0.02f)
            for (Vector2 size : {Vector2{look.size.x * grow, look.size.y}, Vector2{look.size.x, look.size.y * grow},
                                 look.size * grow})
                if ((!round || size == look.size * grow) && fits(size)) {
                    // The break leaves only the list of three candidates; the outer loop stops
                    // because drawn no longer equals look.size.
                    drawn = size;
                    break;
                }
    sprite_ = Placeholder::Attach(*go_, label, drawn, look.shape, color);
    if (!label.empty()) {
        // A caption too long for its shape even grown, at the smallest size
        // that reads, is drawn past its shape: the scene wants a bigger
        // shape or a shorter caption.
        // (A shape shrunk to nothing grows in later, at a size not known here.)
        if (sized && !fits(drawn)) {
            char size[48];
            // snprintf cuts the text at the buffer's size, so very large numbers are shortened in
            // the message.
            std::snprintf(size, sizeof size, "%.2f x %.2f", std::abs(look.size.x * scale.x), std::abs(look.size.y * scale.y));
            Log::Warning("The caption \"" + label + "\" of " + go_->name + " does not fit its " + size +
                         " shape at " + std::to_string(CaptionFit::kMinPixels) + " px");
        }
    }
    if (!look.layer.empty()) sprite_->SetSortingLayerName(look.layer);
    sprite_->SetSortingOrder(look.order);
    // Box and Circle read this when given no size. Called before Look, they would use the initial
    // 1 x 1.
    lookSize_ = look.size;
    return *this;
}

ObjectBuilder& ObjectBuilder::Box(std::optional<Vector2> size) {
    collider_ = go_->AddComponent<BoxCollider2D>(size ? *size : lookSize_);
    return *this;
}
// The default radius comes from the width alone: a look of 2 x 3 gives a radius of 1.
ObjectBuilder& ObjectBuilder::Circle(std::optional<float> radius) {
    collider_ = go_->AddComponent<CircleCollider2D>(radius ? *radius : lookSize_.x / 2);
    return *this;
}
// Does nothing when no collider has been added through Box or Circle. With both in the chain, only
// the later one becomes a trigger.
ObjectBuilder& ObjectBuilder::Trigger() {
    if (collider_) collider_->SetIsTrigger(true);
    return *this;
}
ObjectBuilder& ObjectBuilder::Body(RigidbodyType2D type) {
    go_->AddComponent<Rigidbody2D>(type);
    return *this;
}

Camera* MainCamera(float orthographicSize, std::optional<Color> background, std::string name) {
    GameObject* go = GameObject::Create(std::move(name));
    go->tag = "MainCamera";
    // Ten units back from z = 0, the depth At gives objects by default.
    go->transform()->SetLocalPosition({0, 0, -10});
    Camera* cam = go->AddComponent<Camera>();
    cam->orthographicSize = orthographicSize;
    if (background) cam->backgroundColor = *background;
    return cam;
}

// ---- UI ----

Canvas* MakeCanvas(std::string name, const CanvasSettings& settings) {
    // The rectangle and the optional scaler are added before the Canvas, and Refresh runs last,
    // when the scaler's settings and the sorting order are already set.
    GameObject* go = GameObject::Create(std::move(name));
    go->AddComponent<RectTransform>();
    if (settings.scaleWithScreen) {
        auto* scaler = go->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {540, 960};
        // 1 matches the height alone: on a screen 1920 pixels high one canvas unit covers two
        // pixels, whatever the width.
        scaler->matchWidthOrHeight = 1;
    }
    Canvas* canvas = go->AddComponent<Canvas>();
    canvas->sortingOrder = settings.sortingOrder;
    canvas->Refresh();
    return canvas;
}

RectTransform* Root(Canvas* canvas) { return canvas->gameObject()->GetComponent<RectTransform>(); }

// With both anchors at one point the size delta is the element's own size. With anchors apart it
// is added to the span between them, which is why kStretch has size zero.
RectTransform* Panel(RectTransform* parent, std::string name, const Place& place) {
    RectTransform* rt = RectTransform::Create(std::move(name), parent);
    rt->SetAnchors(place.anchor, place.anchorMax ? *place.anchorMax : place.anchor);
    rt->SetPivot(place.pivot);
    rt->SetSizeDelta(place.size);
    rt->SetAnchoredPosition(place.pos);
    return rt;
}

Image* MakeImage(RectTransform* parent, std::string name, const Place& place, Color color) {
    Image* image = Panel(parent, std::move(name), place)->gameObject()->AddComponent<Image>();
    image->color = color;
    return image;
}

Text* MakeText(RectTransform* parent, std::string name, std::string value, const Place& place, int fontSize,
               Color color) {
    Text* text = Panel(parent, std::move(name), place)->gameObject()->AddComponent<Text>();
    text->SetText(std::move(value));
    text->fontSize = fontSize;
    text->color = color;
    text->alignment = TextAnchor::MiddleCenter;
    // Text laid over a button must not take the pointer from it.
    text->raycastTarget = false;
    return text;
}

// The button shares the image's object, so the image is the area that is pressed.
Button* MakeButton(RectTransform* parent, std::string name, const Place& place, Color color) {
    return MakeImage(parent, std::move(name), place, color)->gameObject()->AddComponent<Button>();
}

Toggle* MakeToggle(RectTransform* parent, std::string name, const Place& place, bool isOn) {
    // The name is copied here, not moved, and the checkmark gets a fixed name of its own.
    Image* background = MakeImage(parent, name, place);
    Toggle* toggle = background->gameObject()->AddComponent<Toggle>();
    Image* mark = MakeImage(RectOf(background), "Checkmark", kStretch, Color(0.2f, 0.2f, 0.2f));
    mark->raycastTarget = false;
    toggle->graphic = mark;
    // The mark is assigned before the state, so the toggle already has its graphic when the state
    // is set.
    toggle->SetIsOnWithoutNotify(isOn);
    return toggle;
}

RectTransform* RectOf(const Component* c) { return c->gameObject()->GetComponent<RectTransform>(); }

}  // namespace eng::kit
