#pragma once
// The CPU side of the material effects: the colour a material gives a
// fragment, computed as the effect's shader would. The rasteriser and the
// desktop backend's effect textures use it; tests check its pixels.
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace eng {

class Material;
class Texture;

struct ShadeInput {
    // Texture coordinates in the drawn texture; the material's "_MainTex"
    // offset and scale are applied by Shade.
    Vector2 uv;
    // 0..1 over the drawn sprite or quad (fill levels, reveals, sweeps).
    Vector2 local;
    // The fragment's world position (cut lines).
    Vector2 world;
    // Tint: the renderer's colour times the material's "_Color".
    Color tint = Color::white();
};

// The fragment colour (not premultiplied). `mainTexture` is the texture
// drawn (a sprite's texture overrides the material's "_MainTex"); none
// samples as white.
Color Shade(const Material& material, const Texture* mainTexture, const ShadeInput& in);

}  // namespace eng
