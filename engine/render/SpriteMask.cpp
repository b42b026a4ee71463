/*
 * Turns a mask's sprite, placement and sorting range into a draw item, and answers whether a world
 * point is covered. Collect and Covers both build the item through MaskItem, so the hit test works
 * on the same rectangle and texture coordinates as the mask handed to the render list.
 */
#include "engine/render/SpriteMask.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderList.h"
#include "engine/render/SortingLayer.h"

namespace eng {
namespace {

// Needs a sprite, as it is dereferenced unchecked; both callers test for one first.
DrawItem MaskItem(const SpriteMask& m) {
    DrawItem item;
    item.kind = DrawKind::Mask;
    float z = 0;
    item.transform = WorldPlacement(*m.transform(), &z);
    item.z = z;
    const Sprite& s = *m.sprite();
    Vector2 size = s.size(), p = s.pivot();
    // The pivot lands on the local origin: a pivot of (0.5, 0) and a size of 2 x 4 give a rect at
    // (-1, 0).
    item.localRect = Rect(-p.x * size.x, -p.y * size.y, size.x, size.y);
    if (const Texture* t = s.texture().get()) {
        item.texture = t;
        item.textureVersion = t->version();
    }
    item.uv = s.uvRect();
    item.alphaCutoff = m.alphaCutoff;
    item.customRange = m.isCustomRangeActive;
    // Layer ids become draw places here, at collection time, so a later change of layer order is
    // picked up by the next item built.
    item.rangeBack = SortKey(SortingLayer::GetLayerValueFromID(m.backSortingLayerID), m.backSortingOrder);
    item.rangeFront = SortKey(SortingLayer::GetLayerValueFromID(m.frontSortingLayerID), m.frontSortingOrder);
    item.sortingLayerValue = SortingLayer::GetLayerValueFromID(m.sortingLayerID());
    item.sortingOrder = m.sortingOrder();
    item.source = &m;
    return item;
}

}  // namespace

void SpriteMask::SetFrontSortingLayerName(std::string_view name) { frontSortingLayerID = SortingLayer::NameToID(name); }
void SpriteMask::SetBackSortingLayerName(std::string_view name) { backSortingLayerID = SortingLayer::NameToID(name); }

bool SpriteMask::Covers(Vector2 world) const {
    if (!sprite_ || !isActiveAndEnabled()) return false;
    DrawItem item = MaskItem(*this);
    Affine2D inv;
    // A placement squashed to zero scale has no inverse and covers nothing.
    if (!item.transform.Invert(inv)) return false;
    Vector2 l = inv.Apply(world);
    const Rect& r = item.localRect;
    if (r.width <= 0 || r.height <= 0) return false;
    float s = (l.x - r.x) / r.width, t = (l.y - r.y) / r.height;
    // The range is half open, so a point on the shared edge of two adjoining masks belongs to one
    // of them.
    if (s < 0 || s >= 1 || t < 0 || t >= 1) return false;
    if (!item.texture) return true;
    // (s, t) runs 0..1 over the sprite and is mapped into its part of the texture. Alpha equal to
    // the cut-off does not count as covered.
    return item.texture->Sample(item.uv.x + s * item.uv.width, item.uv.y + t * item.uv.height).a > alphaCutoff;
}

Bounds SpriteMask::localBounds() const { return sprite_ ? sprite_->bounds() : Bounds(); }

Bounds SpriteMask::bounds() const {
    float z = 0;
    Affine2D m = WorldPlacement(*transform(), &z);
    return WorldBounds(m, z, localBounds());
}

void SpriteMask::Collect(RenderList& list) const {
    if (!sprite_) return;
    list.AddMask(MaskItem(*this));
}

}  // namespace eng
