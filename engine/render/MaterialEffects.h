#pragma once
// The CPU side of the material effects: the colour a material gives a
// fragment, computed as the effect's shader would. The rasteriser and the
// desktop backend's effect textures use it; tests check its pixels.
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Shader.h"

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

// What shading reads of a material, looked up once for the many fragments
// of one picture (the material's properties are found by name).
struct ShadeParams {
    ShaderEffect effect = ShaderEffect::Default;
    Vector2 scale{1, 1}, offset{0, 0};  // "_MainTex"
    const Texture* mask = nullptr;      // "_MaskTex"
    Color background;                   // the wipe's "_ColorBg"
    int index = 0;                      // the scroll reveal's direction
    // The effect's numbers: the wipe's radius; the fill's level and ripple
    // height; the reveal's share and band; the cut line and its side; the
    // cutoff; the shine's place; the scroll; the opacity.
    float first = 0, second = 0;
    bool flag = false;
};
ShadeParams ShadeParamsOf(const Material& material);
// Shade with the material's properties already looked up.
Color Shade(const ShadeParams& params, const Texture* mainTexture, const ShadeInput& in);
// The texture's colour the effect starts from: the main texture sampled
// at the offset and scaled coordinates, times the tint.
Color ShadeBase(const ShadeParams& params, const Texture* mainTexture, const ShadeInput& in);
// Shade from that colour, found before (it depends on none of the effect's
// numbers, so a picture whose effect moves can keep it).
Color ShadeFrom(const ShadeParams& params, const Color& base, const Texture* mainTexture, const ShadeInput& in);

// The fragment colour (not premultiplied). `mainTexture` is the texture
// drawn (a sprite's texture overrides the material's "_MainTex"); none
// samples as white.
Color Shade(const Material& material, const Texture* mainTexture, const ShadeInput& in);

}  // namespace eng
