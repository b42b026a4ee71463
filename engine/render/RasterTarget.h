#pragma once
// Engine-internal: writing fragments into a render texture for the CPU
// rasteriser and the plain draws of command buffers. Not for game code.
#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace eng {

class Material;
class RenderTexture;
class Texture;
struct Color32;

struct RasterVertex {
    Vector2 pos;  // target pixels
    Vector2 uv;
    Color color;
};

class RasterTarget {
public:
    explicit RasterTarget(RenderTexture& rt);
    // Source-over blending of a non-premultiplied colour.
    void Blend(int x, int y, const Color& src);
    // Replaces the texel.
    void Write(int x, int y, const Color& c);
    // Fills the pixels whose centres lie inside the triangle (edges
    // included), interpolating uv and colour; the material shades each
    // fragment (none: texture x colour). `allow` may veto a pixel (masks);
    // `world` gives a pixel's world position for effects that need it.
    void FillTriangle(const RasterVertex v[3], const Material* material, const Texture* texture,
                      const std::function<bool(Vector2)>& allow, const std::function<Vector2(Vector2)>& world,
                      bool blend = true);
    // The same coverage rule with a fragment callback instead of shading:
    // fragment(x, y, uv, colour).
    void ForEachFragment(const RasterVertex v[3],
                         const std::function<void(int, int, Vector2, const Color&)>& fragment);
    Color32* pixels() { return px_; }

    // Brings the texture's sums and version up to date.
    void Finish();

    const int width, height;

private:
    RenderTexture& rt_;
    Color32* px_;
};

}  // namespace eng
