#pragma once
// A sprite mask: the opaque part of its sprite (alpha above alphaCutoff)
// is where renderers with VisibleInsideMask show and where renderers with
// VisibleOutsideMask do not. Without a custom range it acts on every such
// renderer; with one, only on those whose sorting (layer, order) lies in
// (back, front].
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace eng {

class SpriteMask final : public Renderer {
public:
    SpriteMask() = default;
    SpriteMask(const SpriteMask&) = default;

    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr s) { sprite_ = std::move(s); }
    float alphaCutoff = 0.2f;

    bool isCustomRangeActive = false;
    int frontSortingLayerID = 0;
    int frontSortingOrder = 0;
    int backSortingLayerID = 0;
    int backSortingOrder = 0;
    void SetFrontSortingLayerName(std::string_view name);
    void SetBackSortingLayerName(std::string_view name);

    // Whether the mask covers a world point (its sprite's alpha there is
    // above the cut-off).
    bool Covers(Vector2 worldPoint) const;

    Bounds localBounds() const override;
    Bounds bounds() const override;
    void Collect(RenderList& list) const override;

private:
    SpritePtr sprite_;
};

}  // namespace eng
