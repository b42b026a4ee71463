#pragma once
// Effect pictures for the desktop backend: an item's texture with its
// material's effect applied, over the item's own rectangle, made again only
// when something it depends on changed (the material's values, the
// texture's or the mask's pixels, the placement for effects that depend on
// the world position). The backend draws the picture in place of the
// item's texture, tinted by the item's colour as usual.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawItem.h"
#include "engine/render/Texture2D.h"

namespace eng {

class EffectCache {
public:
    // At most this many texels along each side of a picture.
    static constexpr int kMaxSide = 1024;

    // Whether the item's material draws anything but its texture.
    static bool NeedsPicture(const DrawItem& item);
    // The picture to draw for `item`; null when it needs none. The picture
    // lives until the cache is cleared or the item's source goes.
    const Texture2D* Get(const DrawItem& item);
    // How many pictures were made since the cache was created (for tests
    // and the backend's statistics).
    uint64_t bakes() const { return bakes_; }
    void Clear() { entries_.clear(); }
    // Drops the pictures of sources not seen since the last call.
    void Sweep();

private:
    struct Entry {
        uint64_t material = 0, texture = 0, mask = 0;
        const void* materialPtr = nullptr;
        const void* texturePtr = nullptr;
        Affine2D placement;
        Rect uv, local;
        bool seen = true;
        Texture2DPtr picture;
        // The colours the effect starts from, texel by texel, and what
        // they were found for: kept once a picture is made again, since
        // an effect that moves (a fade, a sweep) changes none of them.
        std::vector<Color> base;
        uint64_t baseKey = 0;
    };
    std::unordered_map<const void*, Entry> entries_;
    uint64_t bakes_ = 0;
};

// Fills `out` with the effect of `item`'s material over its rectangle
// (texel centres mapped to the item's 0..1 square), untinted.
void BakeEffect(const DrawItem& item, Texture2D& out);
// The same, reusing `base` (the colours the effect starts from) when
// `fresh` says they hold for this item, else finding them into it.
void BakeEffect(const DrawItem& item, Texture2D& out, std::vector<Color>& base, bool fresh);

}  // namespace eng
