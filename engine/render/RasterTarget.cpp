/*
 * Rasterises triangles and single texels on the CPU straight into the pixels of a render texture.
 * The constructor opens the texture for writing and keeps its pixel pointer; Finish closes it and
 * must be called by the owner after the last write, since no destructor does so. ForEachFragment
 * finds the covered pixels and interpolates, and FillTriangle builds on it, colouring each
 * fragment before it goes to Blend or Write.
 */
#include "engine/render/RasterTarget.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MaterialEffects.h"
#include "engine/render/RenderTexture.h"

namespace eng {
namespace {

// Twice the signed area of a, b, p; the sign tells on which side of the line a-b the point lies.
float Edge(Vector2 a, Vector2 b, Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

}  // namespace

// A texture that is not created gives a 0 x 0 target, so the bounds checks and loops reject every
// pixel and px_ is never dereferenced.
RasterTarget::RasterTarget(RenderTexture& rt)
    : width(rt.IsCreated() ? rt.width() : 0), height(rt.IsCreated() ? rt.height() : 0), rt_(rt), px_(rt.BeginWrite()) {}

void RasterTarget::Write(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    px_[static_cast<size_t>(y) * width + x] = ToColor32(c);
}

void RasterTarget::Blend(int x, int y, const Color& src) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    float a = std::clamp(src.a, 0.0f, 1.0f);
    if (a <= 0) return;
    Color32& d = px_[static_cast<size_t>(y) * width + x];
    Color dst = ToColor(d);
    Color out{src.r * a + dst.r * (1 - a), src.g * a + dst.g * (1 - a), src.b * a + dst.b * (1 - a),
              a + dst.a * (1 - a)};
    d = ToColor32(out);
}

void RasterTarget::FillTriangle(const RasterVertex v[3], const Material* material, const Texture* texture,
                                const std::function<bool(Vector2)>& allow,
                                const std::function<Vector2(Vector2)>& world, bool blend) {
    ForEachFragment(v, [&](int x, int y, Vector2 uv, const Color& col) {
        Vector2 p{x + 0.5f, y + 0.5f};
        // The veto comes before shading, so masked pixels cost no material or texture work.
        if (allow && !allow(p)) return;
        Color c;
        if (material) {
            ShadeInput in;
            in.uv = uv;
            in.local = uv;
            in.world = world ? world(p) : p;
            in.tint = col;
            c = Shade(*material, texture, in);
        } else {
            c = texture ? texture->Sample(uv.x, uv.y) * col : col;
        }
        if (blend)
            Blend(x, y, c);
        else
            Write(x, y, c);
    });
}

void RasterTarget::ForEachFragment(const RasterVertex v[3],
                                   const std::function<void(int, int, Vector2, const Color&)>& fragment) {
    float area = Edge(v[0].pos, v[1].pos, v[2].pos);
    // Written as a negated comparison so that a NaN area is rejected along with a degenerate one.
    if (!(std::fabs(area) > 1e-12f)) return;
    float minX = std::min({v[0].pos.x, v[1].pos.x, v[2].pos.x}), maxX = std::max({v[0].pos.x, v[1].pos.x, v[2].pos.x});
    float minY = std::min({v[0].pos.y, v[1].pos.y, v[2].pos.y}), maxY = std::max({v[0].pos.y, v[1].pos.y, v[2].pos.y});
    int x0 = std::max(0, static_cast<int>(std::floor(minX))), x1 = std::min(width, static_cast<int>(std::ceil(maxX)));
    int y0 = std::max(0, static_cast<int>(std::floor(minY))), y1 = std::min(height, static_cast<int>(std::ceil(maxY)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Vector2 p{x + 0.5f, y + 0.5f};
            // Dividing by the signed area makes the weights non-negative inside for either
            // winding, and they sum to 1. For (0,0), (4,0), (0,4) the area is 16, and pixel (0, 0)
            // with its centre at (0.5, 0.5) gets 0.75, 0.125 and 0.125.
            float w0 = Edge(v[1].pos, v[2].pos, p) / area;
            float w1 = Edge(v[2].pos, v[0].pos, p) / area;
            float w2 = Edge(v[0].pos, v[1].pos, p) / area;
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            fragment(x, y, v[0].uv * w0 + v[1].uv * w1 + v[2].uv * w2, v[0].color * w0 + v[1].color * w1 + v[2].color * w2);
        }
}

void RasterTarget::Finish() { rt_.EndWrite(); }

}  // namespace eng
