#pragma once
// Scene-building kit: what a scene builder writes, one statement per object.
//
//   Camera* cam = MainCamera(5, Color::FromBytes(38, 104, 138));
//   GameObject* cup = Make("Cup", table).At(1.5f, 0.2f)
//                         .Look({.size = {1, 1.2f}, .shape = PlaceholderShape::Circle, .order = 3})
//                         .Box().Body(RigidbodyType2D::Kinematic);
//   Canvas* canvas = MakeCanvas("Canvas", {.scaleWithScreen = true});
//   Button* play = MakeButton(Root(canvas), "Play", {.pos = {0, -360}, .size = {280, 90}}, orange);
//   play->onClick.AddCall(*menu, &Menu::OnPlay);
//
// It knows no game type. Objects made here are ordinary objects: what the kit
// does not cover is set on them directly.
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"

namespace eng {

class Camera;
class Canvas;
class Collider2D;
class Image;
class Button;
class RectTransform;
class SpriteRenderer;
class Text;
class Toggle;

namespace kit {

// A placeholder picture: its shape, size in world units, colour (chosen
// from the label when none), label (the object's name when none; an empty
// label shows no caption), sorting layer and order.
struct Look {
    Vector2 size{1, 1};
    PlaceholderShape shape = PlaceholderShape::RoundedRectangle;
    std::optional<Color> color = std::nullopt;
    std::optional<std::string> label = std::nullopt;
    std::string layer{};  // the sorting layer's name; empty: the default layer
    int order = 0;
};

// A new object under `parent` (or a root of the scene being built), with
// chained settings; made by Make below. Converts to the GameObject it made.
class ObjectBuilder {
public:
    explicit ObjectBuilder(std::string name);
    ObjectBuilder(std::string name, Transform* parent);
    ObjectBuilder(std::string name, GameObject* parent);
    // Under the object of a component, or one made by the kit.
    ObjectBuilder(std::string name, const Component* parent);
    ObjectBuilder(std::string name, const ObjectBuilder& parent);

    // Local placement.
    ObjectBuilder& At(float x, float y, float z = 0);
    ObjectBuilder& At(Vector2 p) { return At(p.x, p.y); }
    ObjectBuilder& Rotate(float degrees);
    ObjectBuilder& Scale(float uniform) { return Scale(Vector2{uniform, uniform}); }
    ObjectBuilder& Scale(Vector2 scale);
    ObjectBuilder& Tag(std::string tag);
    ObjectBuilder& Layer(int layer);
    // Made inactive (its components wake when it is first activated).
    ObjectBuilder& Hidden();
    // Kept across scene loads (a root object).
    ObjectBuilder& Keep();

    ObjectBuilder& Look(const kit::Look& look);
    // A box collider of that size (the look's size when none).
    ObjectBuilder& Box(std::optional<Vector2> size = std::nullopt);
    // A circle collider of that radius (half the look's width when none).
    ObjectBuilder& Circle(std::optional<float> radius = std::nullopt);
    // The last collider added becomes a trigger.
    ObjectBuilder& Trigger();
    ObjectBuilder& Body(RigidbodyType2D type = RigidbodyType2D::Dynamic);

    template <class T, class... A>
    T* Add(A&&... args) {
        return go_->AddComponent<T>(std::forward<A>(args)...);
    }

    GameObject* go() const { return go_; }
    Transform* transform() const { return go_->transform(); }
    SpriteRenderer* sprite() const { return sprite_; }
    operator GameObject*() const { return go_; }
    operator Transform*() const { return go_->transform(); }

private:
    GameObject* go_;
    SpriteRenderer* sprite_ = nullptr;
    Collider2D* collider_ = nullptr;
    Vector2 lookSize_{1, 1};
};

// Make("Cup") makes a root object; Make("Cup", parent) one under a
// transform, an object, a component's object or another Make.
template <class... Parent>
ObjectBuilder Make(std::string name, Parent&&... parent) {
    return ObjectBuilder(std::move(name), std::forward<Parent>(parent)...);
}

// The main camera (tagged "MainCamera") at z -10.
Camera* MainCamera(float orthographicSize = 5, std::optional<Color> background = std::nullopt,
                   std::string name = "Main Camera");

// ---- UI ----

struct CanvasSettings {
    int sortingOrder = 0;
    // Scales with the screen's height against a 540 x 960 reference, as the
    // game's canvases do; otherwise one canvas unit is one screen pixel.
    bool scaleWithScreen = false;
};
Canvas* MakeCanvas(std::string name = "Canvas", const CanvasSettings& settings = {});
RectTransform* Root(Canvas* canvas);

// Where a UI element sits: its anchored position and size, its anchor (both
// corners at one point unless anchorMax is given: then anchor is the lower
// corner and the element stretches) and its pivot.
struct Place {
    Vector2 pos{0, 0};
    Vector2 size{100, 100};
    Vector2 anchor{0.5f, 0.5f};
    std::optional<Vector2> anchorMax = std::nullopt;
    Vector2 pivot{0.5f, 0.5f};
};
// Fills its parent.
inline const Place kStretch{.pos = {0, 0}, .size = {0, 0}, .anchor = {0, 0}, .anchorMax = Vector2{1, 1}};

RectTransform* Panel(RectTransform* parent, std::string name, const Place& place);
Image* MakeImage(RectTransform* parent, std::string name, const Place& place, Color color = Color::white());
// Centred text that does not catch the pointer.
Text* MakeText(RectTransform* parent, std::string name, std::string value, const Place& place, int fontSize = 30,
               Color color = Color::white());
Button* MakeButton(RectTransform* parent, std::string name, const Place& place, Color color = Color::white());
Toggle* MakeToggle(RectTransform* parent, std::string name, const Place& place, bool isOn = true);

// The rectangle of a UI component.
RectTransform* RectOf(const Component* c);

}  // namespace kit
}  // namespace eng
