#pragma once
// Placeholder looks: pictures generated from a name, a size in world
// units, a shape and a colour, so scenes are visible and playable without
// their art. The sprite keeps the name as its label, which the desktop
// draws as a small caption. The skeleton stand-in is captioned with what
// it is and shows the animation it plays by a tint and a small mark
// (SkeletonPlaceholder).
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace eng {

class GameObject;
class SpriteRenderer;

namespace Placeholder {

// At most this many texels along the longer side of a generated picture.
inline constexpr int kMaxTexels = 256;

// A sprite of `size` world units (pivot at the centre; the height within
// one texel of the picture, at most kMaxTexels along the longer side)
// showing `shape`
// filled with `color`, with soft edges, labelled `name`. Pictures of the
// same shape, colour and texel size are shared.
SpritePtr MakeSprite(std::string_view name, Vector2 size, PlaceholderShape shape, const Color& color);
// The same picture with a colour chosen from the name.
SpritePtr MakeSprite(std::string_view name, Vector2 size, PlaceholderShape shape = PlaceholderShape::RoundedRectangle);
// Gives the object a sprite renderer (its own, when it has one) showing
// that sprite.
SpriteRenderer* Attach(GameObject& object, std::string_view name, Vector2 size, PlaceholderShape shape,
                       const Color& color);
// A stable, clearly visible colour for a name.
Color ColorFor(std::string_view name);
// Whether texel (x, y) of a w x h picture of that shape is inside it, as a
// coverage from 0 to 1 (for tests and the backend's outlines).
float Coverage(PlaceholderShape shape, int w, int h, int x, int y);

}  // namespace Placeholder

class SkeletonAnimation;

// Draws the skeleton stand-in of its object as a placeholder shape
// captioned with what the thing is (`label`, or the object's name when
// none; an empty label shows no caption), the same whatever it plays. The animation playing on
// track 0 shows in the drawing instead: the shape takes a shade of its
// colour and a small mark in its upper corner takes a colour, both chosen
// from the animation's name, so each state looks different and a change
// of state is seen. Nothing animated shows no mark and the plain colour.
class SkeletonPlaceholder final : public Renderer {
public:
    SkeletonPlaceholder() = default;
    SkeletonPlaceholder(const SkeletonPlaceholder&) = default;

    Vector2 size{1, 1};
    Color color = Color(0.55f, 0.75f, 0.95f, 1);
    PlaceholderShape shape = PlaceholderShape::Ellipse;
    std::optional<std::string> label;  // what a player calls it; none: the object's name

    // The caption it shows (never the animation).
    std::string CurrentLabel() const;
    // The animation playing on track 0 ("" while none plays).
    std::string CurrentAnimation() const;
    // The shade of `color` the shape shows for an animation.
    static Color ShadeFor(const Color& color, std::string_view animation);
    // The colour of the state mark for an animation.
    static Color MarkColorFor(std::string_view animation);

    Bounds localBounds() const override;
    Bounds bounds() const override;
    void Collect(RenderList& list) const override;

private:
    mutable std::string label_;
    mutable SpritePtr sprite_;
    mutable Vector2 madeFor_;
    mutable SpritePtr mark_;
    mutable float markMadeFor_ = 0;
};

}  // namespace eng
