/*
 * Holds a sprite's drawing state and writes it into a draw item when the render list collects it.
 * The setters here store a value and call MarkDrawChanged, which is how a change is reported, so
 * code that writes these fields directly must do the same. size() decides between the sprite's own
 * size and the stored one, and both Collect and localBounds rely on it, which keeps the drawn
 * rectangle and the bounds in step.
 */
#include "engine/render/SpriteRenderer.h"

#include <cstring>

#include "engine/core/Transform.h"
#include "engine/render/RenderList.h"
#include "engine/render/SortingLayer.h"

namespace eng {

void SpriteRenderer::SetSprite(SpritePtr s) {
    sprite_ = std::move(s);
    MarkDrawChanged();
}

void SpriteRenderer::SetFlipX(bool on) {
    if (on == flipX_) return;
    flipX_ = on;
    MarkDrawChanged();
}

void SpriteRenderer::SetFlipY(bool on) {
    if (on == flipY_) return;
    flipY_ = on;
    MarkDrawChanged();
}

void SpriteRenderer::SetMaskInteraction(SpriteMaskInteraction m) {
    if (m == maskInteraction_) return;
    maskInteraction_ = m;
    MarkDrawChanged();
}

void SpriteRenderer::SetDrawMode(SpriteDrawMode mode) {
    // Adopts the sprite's size once, on leaving Simple. From then on a new sprite does not alter
    // the stored size, and returning to Simple hides it without clearing it. With no sprite yet,
    // size() keeps following whichever sprite is set.
    if (mode != SpriteDrawMode::Simple && !sizeSet_ && sprite_) {
        size_ = sprite_->size();
        sizeSet_ = true;
    }
    drawMode_ = mode;
    MarkDrawChanged();
}

Vector2 SpriteRenderer::size() const {
    if (drawMode_ == SpriteDrawMode::Simple || !sizeSet_) return sprite_ ? sprite_->size() : Vector2{0, 0};
    return size_;
}

void SpriteRenderer::SetSize(Vector2 s) {
    size_ = s;
    sizeSet_ = true;
    MarkDrawChanged();
}

Bounds SpriteRenderer::localBounds() const {
    if (!sprite_) return Bounds();
    Vector2 s = size();
    Vector2 p = sprite_->pivot();
    float cx = (0.5f - p.x) * s.x, cy = (0.5f - p.y) * s.y;
    // Flipping mirrors around the pivot, not the centre: a pivot of (0, 0) and a width of 2 put
    // the centre at x = 1, or at -1 when flipped.
    if (flipX_) cx = -cx;
    if (flipY_) cy = -cy;
    return Bounds(Vector3(cx, cy, 0), Vector3(s.x, s.y, 0));
}

Bounds SpriteRenderer::bounds() const {
    float z = 0;
    Affine2D m = WorldPlacement(*transform(), &z);
    // Without a sprite the bounds shrink to a point at the object's position.
    if (!sprite_) return Bounds(Vector3(m.tx, m.ty, z), Vector3());
    return WorldBounds(m, z, localBounds());
}

void SpriteRenderer::Collect(RenderList& list) const {
    if (!sprite_) return;
    DrawItem& item = list.NewWorld();
    // Must come first: the tint below multiplies the colour already in the item, and the kind set
    // here is replaced further down where needed.
    FillItem(item, DrawKind::Sprite);
    Vector2 s = size();
    Vector2 p = sprite_->pivot();
    item.localRect = Rect(-p.x * s.x, -p.y * s.y, s.x, s.y);
    item.color = color_ * item.color;
    item.flipX = flipX_;
    item.flipY = flipY_;
    if (const Texture* t = sprite_->texture().get()) {
        item.texture = t;
        item.textureVersion = t->version();
    }
    item.uv = sprite_->uvRect();
    item.spriteSize = sprite_->size();
    // A placeholder takes precedence over the draw mode. A Sliced sprite with no border matches
    // none of these branches and stays a plain Sprite item covering the chosen size.
    if (sprite_->isPlaceholder) {
        item.kind = DrawKind::Shape;
        item.shape = sprite_->placeholderShape;
        if (!sprite_->label.empty()) item.text = &sprite_->label;
    } else if (drawMode_ == SpriteDrawMode::Sliced && !sprite_->border().IsZero()) {
        item.kind = DrawKind::Sliced;
        const SpriteBorder& b = sprite_->border();
        float ppu = sprite_->pixelsPerUnit();
        // Borders are needed in two scales. A 16-texel border at 100 texels per unit is 0.16 units
        // in the world, and 0.25 in texture coordinates on a texture 64 wide.
        item.border = {b.left / ppu, b.bottom / ppu, b.right / ppu, b.top / ppu};
        if (item.texture) {
            float tw = static_cast<float>(item.texture->width()), th = static_cast<float>(item.texture->height());
            item.uvBorder = {b.left / tw, b.bottom / th, b.right / tw, b.top / th};
        }
    } else if (drawMode_ == SpriteDrawMode::Tiled) {
        item.kind = DrawKind::Tiled;
    }
    item.maskInteraction = maskInteraction_;
}

}  // namespace eng
