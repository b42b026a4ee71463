/*
 * Computes the colour a material gives one fragment in two stages: the named properties are read
 * once into a ShadeParams, then the tinted main texture gives a base colour that the chosen effect
 * alters. What first, second, index and flag mean depends on the effect, so the switch that fills
 * them and the switch that reads them have to change together. Nothing is kept between calls, so a
 * caller may reuse parameters and base while their inputs stay the same.
 */
#include "engine/render/MaterialEffects.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace eng {
namespace {

Color SampleOrWhite(const Texture* t, Vector2 uv) { return t ? t->Sample(uv.x, uv.y) : Color::white(); }

// The half diagonal of the unit square, slightly widened so that the open
// wipe also uncovers the corner texels.
constexpr float kWipeReach = 0.7072f;

constexpr float kPi = 3.14159265f;
// The ripple's height over the sprite's, per unit of wave speed.
constexpr float kRipplePerSpeed = 0.004f;
// The colour kept in the roll's shadow.
constexpr float kRollShade = 0.7f;

}  // namespace

ShadeParams ShadeParamsOf(const Material& m) {
    ShadeParams p;
    p.effect = m.effect();
    p.scale = m.GetTextureScale("_MainTex");
    p.offset = m.GetTextureOffset("_MainTex");
    switch (p.effect) {
        case ShaderEffect::Default:
        case ShaderEffect::ScratchBrush:
        case ShaderEffect::MaskProgress:
        case ShaderEffect::MaskProgressCutOff:
            break;
        case ShaderEffect::ScratchSurface:
        case ShaderEffect::MaskedSkin:
        case ShaderEffect::AlphaMask:
            // A bare pointer: the material has to keep this texture alive while the parameters are
            // in use.
            p.mask = m.GetTexture("_MaskTex").get();
            break;
        case ShaderEffect::Wipe:
            // Size 25 gives radius 0.7072, whose square, about 0.5001, exceeds the 0.5 of a
            // corner, so the whole square is cleared; 12.5 gives 0.3536. A negative size becomes 0
            // and clears nothing.
            p.first = std::max(0.0f, m.GetFloat("_brushSize")) / 25.0f * kWipeReach;
            p.background = m.GetColor("_ColorBg");
            break;
        case ShaderEffect::LiquidFill:
            p.first = m.GetFloat("Process");
            // The speed sets the ripple's height, not a motion: 5 gives 0.02, and the clamp caps
            // it at 0.04.
            p.second = kRipplePerSpeed * std::clamp(m.GetFloat("_WaveSpeed"), 0.0f, 10.0f);
            break;
        case ShaderEffect::ScrollReveal:
            p.index = m.GetInt("_IndexScroll");
            p.first = m.GetFloat("_Process");
            p.second = std::max(0.0f, m.GetFloat("_Space")) / 100;
            break;
        case ShaderEffect::CutLine:
            p.first = m.GetFloat("Process");
            p.flag = m.GetFloat("Arrow") >= 0.5f;
            break;
        case ShaderEffect::CutoffReveal:
            p.first = m.GetFloat("_Cutoff");
            break;
        case ShaderEffect::Shine:
            // Stretches 0..1 to -0.2..1.2, so the band, which reaches 0.1 to each side, is wholly
            // off the sprite at both ends.
            p.first = m.GetFloat("_ShineLocation") * 1.4f - 0.2f;
            break;
        case ShaderEffect::Scroll:
            p.first = m.GetFloat("_Scroll");
            break;
        case ShaderEffect::Opacity:
            p.first = std::clamp(m.GetFloat("_Opacity"), 0.0f, 1.0f);
            break;
    }
    return p;
}

Color Shade(const Material& m, const Texture* main, const ShadeInput& in) { return Shade(ShadeParamsOf(m), main, in); }

Color ShadeBase(const ShadeParams& p, const Texture* main, const ShadeInput& in) {
    // Scale comes before offset: u 0.5 with scale 2 and offset 0.25 samples at 1.25.
    const Vector2 uv{in.uv.x * p.scale.x + p.offset.x, in.uv.y * p.scale.y + p.offset.y};
    return SampleOrWhite(main, uv) * in.tint;
}

Color Shade(const ShadeParams& p, const Texture* main, const ShadeInput& in) {
    return ShadeFrom(p, ShadeBase(p, main, in), main, in);
}

Color ShadeFrom(const ShadeParams& p, const Color& base, const Texture* main, const ShadeInput& in) {
    Color c = base;
    switch (p.effect) {
        case ShaderEffect::Default:
        case ShaderEffect::ScratchBrush:
        case ShaderEffect::MaskProgress:
        case ShaderEffect::MaskProgressCutOff:
            return c;
        case ShaderEffect::ScratchSurface:
        case ShaderEffect::MaskedSkin: {
            // The mask spans the whole picture: 1 = scratched away.
            float v = p.mask ? p.mask->Sample(in.uv.x, in.uv.y).r : 0.0f;
            c.a *= 1 - v;
            return c;
        }
        case ShaderEffect::AlphaMask:
            // Masks are read at the plain uv, without the main texture's scale and offset; with no
            // mask the alpha is unchanged.
            c.a *= p.mask ? p.mask->Sample(in.uv.x, in.uv.y).a : 1.0f;
            return c;
        case ShaderEffect::Wipe: {
            const float radius = p.first;
            float dx = in.local.x - 0.5f, dy = in.local.y - 0.5f;
            if (dx * dx + dy * dy < radius * radius) return Color::clear();
            const Vector2 uv{in.uv.x * p.scale.x + p.offset.x, in.uv.y * p.scale.y + p.offset.y};
            return SampleOrWhite(main, uv) * p.background * in.tint;
        }
        case ShaderEffect::LiquidFill: {
            // Two crests across the sprite; still water keeps a faint ripple.
            const float ripple = p.second * std::sin(in.local.x * 4 * kPi);
            // With level 0.5 and height 0.02 the surface is at 0.52 for x = 0.125 and at 0.48 for
            // x = 0.375.
            if (in.local.y > p.first + ripple) c.a = 0;
            return c;
        }
        case ShaderEffect::ScrollReveal: {
            // Index 2 and up measures along x, lower ones along y; 1 and 3 keep the part past the
            // share, the others the part before it. Share 0.3 with index 0 shows y up to 0.3, with
            // index 1 y from 0.3.
            const float along = p.index >= 2 ? in.local.x : in.local.y;
            const float share = p.first;
            const bool beyond = p.index == 1 || p.index == 3;
            if (beyond ? along < share : along > share) {
                c.a = 0;
                return c;
            }
            const float band = p.second;
            // The hidden side has already returned, so the shadow falls just on the visible side
            // of the edge.
            if (band > 0 && std::fabs(along - share) < band) {
                c.r *= kRollShade;
                c.g *= kRollShade;
                c.b *= kRollShade;
            }
            return c;
        }
        case ShaderEffect::CutLine: {
            const float line = p.first;
            const bool kept = p.flag ? in.world.x >= line : in.world.x <= line;
            if (!kept) c.a = 0;
            return c;
        }
        case ShaderEffect::CutoffReveal:
            if (in.local.x > p.first) c.a = 0;
            return c;
        case ShaderEffect::Shine: {
            // A band along the anti-diagonal that crosses the sprite as the
            // location goes from 0 to 1 (off the sprite at both ends).
            const float q = (in.local.x + in.local.y) * 0.5f;
            // The added light peaks at 0.6 on the band's centre line and falls to 0 at a distance
            // of 0.1; at 0.05 it is 0.3. Alpha is left alone, so clear texels stay clear.
            const float k = std::max(0.0f, 1 - std::fabs(q - p.first) / 0.1f) * 0.6f;
            c.r = std::min(1.0f, c.r + k);
            c.g = std::min(1.0f, c.g + k);
            c.b = std::min(1.0f, c.b + k);
            return c;
        }
        case ShaderEffect::Scroll:
            if (in.local.y < p.first) c.a = 0;
            return c;
        case ShaderEffect::Opacity:
            c.a *= p.first;
            return c;
    }
    // Reached only when the effect holds a value that no case lists.
    return c;
}

}  // namespace eng
