#pragma once
// Sprites: a rectangle of a texture with a pivot and a pixels-per-unit
// scale. Sprites are shared (std::shared_ptr) and compared by identity, as
// scripts compare "the current sprite" with a field.
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture2D.h"

namespace eng {

struct ImageData;

// The outline of a placeholder picture.
enum class PlaceholderShape { Rectangle, RoundedRectangle, Circle, Ellipse };

// Border widths in texels for sliced drawing: left, bottom, right, top.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool operator==(const SpriteBorder&) const = default;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

class Sprite {
public:
    // `rect` in texels of `texture`; `pivot` normalised over the rect
    // ((0.5, 0.5) is the centre); 100 texels per world unit by default.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, const Rect& rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                                          SpriteBorder border = {});
    // The whole texture, pivot at the centre, 100 texels per unit.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);
    // A sprite from a decoded picture (content store), pivot at the centre,
    // 100 texels per unit. The same picture gives the same sprite while it
    // lives, so sprites loaded twice by path compare equal.
    static std::shared_ptr<Sprite> FromImage(const std::shared_ptr<const ImageData>& image);
    // Resources::LoadSprite(path) as a sprite; none when the path gives no
    // picture.
    static std::shared_ptr<Sprite> Load(std::string_view path);

    std::string name;

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // In texels of the texture.
    const Rect& rect() const { return rect_; }
    // Normalised over the rect.
    Vector2 pivot() const { return pivot_; }
    // In texels from the rect's lower-left corner.
    Vector2 pivotPixels() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const SpriteBorder& border() const { return border_; }
    // The rect as texture coordinates (0..1).
    Rect uvRect() const;
    // Size in world units (rect / pixels per unit).
    Vector2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    // Local bounds in world units, around the pivot (z size 0).
    Bounds bounds() const;

    // Placeholder pictures keep what they stand for, so the desktop can
    // label them and tests can read it back.
    bool isPlaceholder = false;
    PlaceholderShape placeholderShape = PlaceholderShape::Rectangle;
    Color placeholderColor = Color::white();
    std::string label;  // drawn as a small caption; empty: none

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100;
    SpriteBorder border_;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace eng
