#pragma once
// A square mask a sprite is drawn through ("Sprites/MaskedSkin": the skin
// shows where the mask is black), painted white by discs where a tool has
// scraped. It counts the texels it whitened, each once, so a level can ask
// what share of the whole mask is clean.
//
//   MaskPainter mask;                        // 1024 x 1024, opaque black
//   material->SetTexture("_MaskTex", mask.texture());
//   mask.PaintDisc(MaskPainter::UV(local, extents), 0.1f);
//   if (mask.Reached(0.4)) ...               // 40 % of every texel
//
// A disc of radius rho (a share of the width) covers r = width * rho texels
// cut towards zero; its centre is (u * width, v * height) cut likewise; the
// texels (cx + dx, cy + dy) with dx^2 + dy^2 <= r^2 are whitened, each
// clamped into the mask, so a disc over an edge whitens the edge texels
// (once). The texture is marked changed once per disc.
#include <cstdint>

#include "engine/math/Vector.h"
#include "engine/render/Texture2D.h"

class MaskPainter {
public:
    static constexpr int kSize = 1024;

    explicit MaskPainter(int size = kSize);

    const eng::Texture2DPtr& texture() const { return texture_; }
    // Every texel opaque black again; nothing counted.
    void Clear();
    // Whitens the disc and returns how many texels it whitened now.
    int PaintDisc(eng::Vector2 uv, float radius);
    int cleanPixels() const { return cleanPixels_; }
    int totalPixels() const { return totalPixels_; }
    // The clean share of all texels has reached `share` (0..1).
    bool Reached(double share) const { return Reached(cleanPixels_, totalPixels_, share); }
    static bool Reached(int clean, int total, double share) {
        return total > 0 && static_cast<double>(clean) / static_cast<double>(total) >= share;
    }

    // A point in a sprite's local space as mask coordinates: (0.5, 0.5) at
    // the sprite's centre, 0 and 1 at its edges, for a sprite of half size
    // `extents`.
    static eng::Vector2 UV(eng::Vector2 local, eng::Vector2 extents);

private:
    eng::Texture2DPtr texture_;
    int cleanPixels_ = 0;
    int totalPixels_ = 0;
};
