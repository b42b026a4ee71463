#pragma once
// Draws a sprite at its object's placement: colour, flip, a draw mode
// (Simple draws the sprite at its own size; Sliced stretches it to `size`
// keeping its borders; Tiled repeats it over `size`), mask interaction.
#include <cstring>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace eng {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer&) = default;

    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr s);

    // Tint, flips and mask interaction. A setter that writes the value
    // already held tells the render list nothing.
    Color color() const { return color_; }
    void SetColor(Color c) {
        // Compared bit for bit: the item's colour is, so a zero of the other
        // sign is a change too.
        if (std::memcmp(&c, &color_, sizeof(Color)) == 0) return;
        color_ = c;
        MarkTintChanged(c);
    }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool on);
    bool flipY() const { return flipY_; }
    void SetFlipY(bool on);
    SpriteMaskInteraction maskInteraction() const { return maskInteraction_; }
    void SetMaskInteraction(SpriteMaskInteraction m);

    SpriteDrawMode drawMode() const { return drawMode_; }
    // Switching to Sliced or Tiled keeps the current size (the sprite's
    // own size when none was set).
    void SetDrawMode(SpriteDrawMode mode);
    // World units; the drawn size in Sliced and Tiled modes (in Simple mode
    // it reads the sprite's size).
    Vector2 size() const;
    void SetSize(Vector2 s);

    // The drawn rectangle in local units, around the pivot; zero without
    // a sprite.
    Bounds localBounds() const override;
    Bounds bounds() const override;
    void Collect(RenderList& list) const override;

private:
    SpritePtr sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    SpriteMaskInteraction maskInteraction_ = SpriteMaskInteraction::None;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vector2 size_{0, 0};
    bool sizeSet_ = false;
};

}  // namespace eng
