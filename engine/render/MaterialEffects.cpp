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

Color Shade(const Material& m, const Texture* main, const ShadeInput& in) {
    const Vector2 scale = m.GetTextureScale("_MainTex");
    const Vector2 offset = m.GetTextureOffset("_MainTex");
    const Vector2 uv{in.uv.x * scale.x + offset.x, in.uv.y * scale.y + offset.y};
    Color c = SampleOrWhite(main, uv) * in.tint;
    switch (m.effect()) {
        case ShaderEffect::Default:
        case ShaderEffect::ScratchBrush:
        case ShaderEffect::MaskProgress:
        case ShaderEffect::MaskProgressCutOff:
            return c;
        case ShaderEffect::ScratchSurface:
        case ShaderEffect::MaskedSkin: {
            // The mask spans the whole picture: 1 = scratched away.
            const Texture* mask = m.GetTexture("_MaskTex").get();
            float v = mask ? mask->Sample(in.uv.x, in.uv.y).r : 0.0f;
            c.a *= 1 - v;
            return c;
        }
        case ShaderEffect::AlphaMask: {
            const Texture* mask = m.GetTexture("_MaskTex").get();
            c.a *= mask ? mask->Sample(in.uv.x, in.uv.y).a : 1.0f;
            return c;
        }
        case ShaderEffect::Wipe: {
            float radius = std::max(0.0f, m.GetFloat("_brushSize")) / 25.0f * kWipeReach;
            float dx = in.local.x - 0.5f, dy = in.local.y - 0.5f;
            if (dx * dx + dy * dy < radius * radius) return Color::clear();
            Color bg = m.GetColor("_ColorBg");
            return SampleOrWhite(main, uv) * bg * in.tint;
        }
        case ShaderEffect::LiquidFill: {
            // Two crests across the sprite; still water keeps a faint ripple.
            const float ripple = kRipplePerSpeed * std::clamp(m.GetFloat("_WaveSpeed"), 0.0f, 10.0f) *
                                 std::sin(in.local.x * 4 * kPi);
            if (in.local.y > m.GetFloat("Process") + ripple) c.a = 0;
            return c;
        }
        case ShaderEffect::ScrollReveal: {
            const int index = m.GetInt("_IndexScroll");
            const float along = index >= 2 ? in.local.x : in.local.y;
            const float share = m.GetFloat("_Process");
            const bool beyond = index == 1 || index == 3;
            if (beyond ? along < share : along > share) {
                c.a = 0;
                return c;
            }
            const float band = std::max(0.0f, m.GetFloat("_Space")) / 100;
            if (band > 0 && std::fabs(along - share) < band) {
                c.r *= kRollShade;
                c.g *= kRollShade;
                c.b *= kRollShade;
            }
            return c;
        }
        case ShaderEffect::CutLine: {
            float line = m.GetFloat("Process");
            bool keepRight = m.GetFloat("Arrow") >= 0.5f;
            bool kept = keepRight ? in.world.x >= line : in.world.x <= line;
            if (!kept) c.a = 0;
            return c;
        }
        case ShaderEffect::CutoffReveal:
            if (in.local.x > m.GetFloat("_Cutoff")) c.a = 0;
            return c;
        case ShaderEffect::Shine: {
            // A band along the anti-diagonal that crosses the sprite as the
            // location goes from 0 to 1 (off the sprite at both ends).
            float p = m.GetFloat("_ShineLocation") * 1.4f - 0.2f;
            float q = (in.local.x + in.local.y) * 0.5f;
            float k = std::max(0.0f, 1 - std::fabs(q - p) / 0.1f) * 0.6f;
            c.r = std::min(1.0f, c.r + k);
            c.g = std::min(1.0f, c.g + k);
            c.b = std::min(1.0f, c.b + k);
            return c;
        }
        case ShaderEffect::Scroll:
            if (in.local.y < m.GetFloat("_Scroll")) c.a = 0;
            return c;
        case ShaderEffect::Opacity:
            c.a *= std::clamp(m.GetFloat("_Opacity"), 0.0f, 1.0f);
            return c;
    }
    return c;
}

}  // namespace eng
