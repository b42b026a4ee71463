/*
 * Records drawing commands and replays them on the CPU into render textures. ExecuteCommandBuffer
 * walks the list carrying a current target and view, and hands each draw to Graphics::DrawMesh,
 * where the material's effect picks the route: brush stamps, a fill with a mask's mean, or shaded
 * triangles. Upright brush quads go to the target as one batch of rectangles; other geometry
 * passes through DrawTriangles, which maps vertices from the view to target pixels and leaves the
 * colouring to a callback.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/RasterTarget.h"

namespace eng {
namespace {

uint8_t ToByte(double v) {
    // Written as a negated test so that NaN also ends up as 0.
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    // Rounds to nearest: 0.5 gives 127.5 + 0.5, stored as 128.
    return static_cast<uint8_t>(v * 255.0 + 0.5);
}

// The mean of a texture's red channel (a render texture keeps it).
double MeanRed(const Texture& t) {
    // Asking the render texture for its own figure avoids the walk over the texels below.
    if (auto* rt = dynamic_cast<const RenderTexture*>(&t)) return rt->Coverage();
    if (!t.HasPixels()) return 0;
    uint64_t sum = 0;
    size_t n = static_cast<size_t>(t.width()) * t.height();
    for (size_t i = 0; i < n; ++i) sum += t.data()[i].r;
    return static_cast<double>(sum) / (255.0 * static_cast<double>(n));
}

// Averages the mask's red only where the source is opaque enough. The source is sampled at the
// centre of each mask texel, in fractions of the whole, so the two may differ in size. A source
// alpha equal to the threshold counts.
double MeanRedOver(const Texture& mask, const Texture& source, float threshold) {
    if (auto* rt = dynamic_cast<const RenderTexture*>(&mask))
        return const_cast<RenderTexture*>(rt)->CoverageOver(source, threshold);
    uint64_t sum = 0, count = 0;
    for (int j = 0; j < mask.height(); ++j)
        for (int i = 0; i < mask.width(); ++i) {
            Color c = source.Sample((i + 0.5f) / mask.width(), (j + 0.5f) / mask.height(), FilterMode::Point);
            if (c.a >= threshold) {
                sum += mask.data()[static_cast<size_t>(j) * mask.width() + i].r;
                ++count;
            }
        }
    // When no texel reaches the threshold there is nothing to divide by, and the mean of the whole
    // mask is used instead. Two counted texels with red 255 and 0 give 0.5.
    return count ? static_cast<double>(sum) / (255.0 * static_cast<double>(count)) : MeanRed(mask);
}

// The quads of a stroke mesh as rectangles of the target's unit square,
// when every group of four vertices is an upright, axis-aligned quad with
// the whole brush on it; false for any other mesh.
bool QuadRects(const Mesh& mesh, const Rect& view, std::vector<Rect>& out) {
    const auto& v = mesh.vertices();
    const auto& uv = mesh.uv();
    // The vector is emptied first but may hold some rectangles after a false return, so its
    // contents count only when the result is true.
    out.clear();
    // Each quad needs four vertices and six indices: 8 vertices go with exactly 12 indices.
    if (v.empty() || v.size() % 4 != 0 || uv.size() != v.size() || mesh.triangles().size() != v.size() / 4 * 6)
        return false;
    for (size_t q = 0; q < v.size(); q += 4) {
        float x0 = v[q].x, x1 = v[q].x, y0 = v[q].y, y1 = v[q].y;
        for (size_t k = q; k < q + 4; ++k) {
            x0 = std::min(x0, v[k].x);
            x1 = std::max(x1, v[k].x);
            y0 = std::min(y0, v[k].y);
            y1 = std::max(y1, v[k].y);
        }
        for (size_t k = q; k < q + 4; ++k) {
            // Exact comparison works here because the limits were copied from these same vertices,
            // not calculated.
            bool onX = v[k].x == x0 || v[k].x == x1, onY = v[k].y == y0 || v[k].y == y1;
            // The brush must run from 0 at the low edge to 1 at the high edge; a mirrored, turned
            // or cropped brush fails and takes the triangle route. On an axis where the quad has
            // no extent, 0 is expected.
            Vector2 want{v[k].x == x1 && x1 != x0 ? 1.0f : 0.0f, v[k].y == y1 && y1 != y0 ? 1.0f : 0.0f};
            if (!onX || !onY || uv[k].x != want.x || uv[k].y != want.y) return false;
        }
        // Relative to the view: with view x = 2 and width 4, a quad from 3 to 4 gets x 0.25 and
        // width 0.25.
        out.push_back({(x0 - view.x) / view.width, (y0 - view.y) / view.height, (x1 - x0) / view.width,
                       (y1 - y0) / view.height});
    }
    return true;
}

// Narrows the material's number to the two operations the brush code handles, so callers need to
// test for only one of them. The warning appears once per run, whichever material or value caused
// it.
BlendOp BrushOp(const Material& m) {
    int op = m.GetInt("_BlendOpValue");
    if (op == static_cast<int>(BlendOp::ReverseSubtract)) return BlendOp::ReverseSubtract;
    if (op != static_cast<int>(BlendOp::Add)) {
        static bool warned = false;
        if (!warned) Log::Warning("Brush: blend operation " + std::to_string(op) + " is drawn as add");
        warned = true;
    }
    return BlendOp::Add;
}

void DrawTriangles(RenderTexture& target, const Mesh& mesh, const Rect& view,
                   const std::function<void(RasterTarget&, const RasterVertex*)>& each) {
    RasterTarget rt(target);
    const auto& v = mesh.vertices();
    const auto& uv = mesh.uv();
    const auto& col = mesh.colors();
    const auto& tri = mesh.triangles();
    // Testing k + 2 leaves out an incomplete triangle at the end of the index list.
    for (size_t k = 0; k + 2 < tri.size(); k += 3) {
        // Vertices set after the triangles may have shrunk below them: such
        // a triangle is not drawn.
        if (static_cast<size_t>(std::max({tri[k], tri[k + 1], tri[k + 2]})) >= v.size() ||
            std::min({tri[k], tri[k + 1], tri[k + 2]}) < 0)
            continue;
        RasterVertex rv[3];
        for (int e = 0; e < 3; ++e) {
            size_t i = static_cast<size_t>(tri[k + e]);
            // From view units to target pixels: in the unit view on a 256 wide target, x = 0.5
            // lands at 128.
            rv[e].pos = {(v[i].x - view.x) / view.width * rt.width, (v[i].y - view.y) / view.height * rt.height};
            // Meshes may carry fewer uvs or colours than vertices. White is the neutral choice for
            // colour, since it is later multiplied by the tint.
            rv[e].uv = i < uv.size() ? uv[i] : Vector2{0, 0};
            rv[e].color = i < col.size() ? col[i] : Color::white();
        }
        each(rt, rv);
    }
    rt.Finish();
}

}  // namespace

// Stands outside the unnamed namespace because the header befriends eng::GraphicsAccess; a struct
// of the same name in there would be a different type without access.
struct GraphicsAccess {
    static const std::vector<CommandBuffer::Command>& Commands(const CommandBuffer& b) { return b.commands_; }
};

void CommandBuffer::SetRenderTarget(RenderTexturePtr target) {
    // The initialisers follow the field order of Command: op, target, colour, view, mesh,
    // material. A change to that struct affects all four recording methods.
    commands_.push_back({Op::Target, std::move(target), {}, {}, nullptr, nullptr});
}

void CommandBuffer::ClearRenderTarget(bool clearDepth, bool clearColor, const Color& color) {
    // A call that does not ask for colour records nothing.
    if (clearColor) commands_.push_back({Op::ClearColor, nullptr, color, {}, nullptr, nullptr});
}

void CommandBuffer::SetViewProjection(const Rect& view) {
    commands_.push_back({Op::View, nullptr, {}, view, nullptr, nullptr});
}

void CommandBuffer::DrawMesh(MeshPtr mesh, MaterialPtr material) {
    // Only the pointers are recorded, so changes made to the mesh or material before execution
    // show in the result.
    commands_.push_back({Op::Draw, nullptr, {}, {}, std::move(mesh), std::move(material)});
}

namespace Graphics {

// Target and view are local to a run: each execution starts from the active render texture and the
// unit square, whatever an earlier run set, and the buffer can be run again.
void ExecuteCommandBuffer(const CommandBuffer& buffer) {
    RenderTexture* target = RenderTexture::active();
    RenderTexturePtr hold;
    Rect view{0, 0, 1, 1};
    for (const auto& c : GraphicsAccess::Commands(buffer)) {
        switch (c.op) {
            case CommandBuffer::Op::Target:
                hold = c.target;
                // A null target is accepted and turns later clears and draws into no-ops until
                // another one is set.
                target = c.target.get();
                break;
            case CommandBuffer::Op::ClearColor:
                if (target) target->Clear(c.color);
                break;
            case CommandBuffer::Op::View:
                view = c.view;
                break;
            case CommandBuffer::Op::Draw:
                if (target && c.mesh && c.material) DrawMesh(*target, *c.mesh, *c.material, view);
                break;
        }
    }
}

void DrawMesh(RenderTexture& target, const Mesh& mesh, const Material& material, const Rect& view) {
    // A view without width or height would lead to a division by zero when vertices are mapped.
    if (!target.IsCreated() || mesh.triangles().empty() || !(view.width != 0) || !(view.height != 0)) return;
    switch (material.effect()) {
        case ShaderEffect::ScratchBrush: {
            const Texture* brush = material.mainTexture().get();
            if (!brush) return;
            BlendOp op = BrushOp(material);
            // Static so that its storage is reused from draw to draw; QuadRects empties it each
            // time.
            static std::vector<Rect> rects;
            if (QuadRects(mesh, view, rects)) {
                target.StampMany(*brush, rects.data(), rects.size(), op);
                return;
            }
            // Any other geometry: the same byte arithmetic per fragment.
            DrawTriangles(target, mesh, view, [&](RasterTarget& rt, const RasterVertex* rv) {
                rt.ForEachFragment(rv, [&](int x, int y, Vector2 uv, const Color&) {
                    // Only the brush's alpha matters, as a rounded byte: 0.5 becomes 128.
                    int v = brush->Sample(uv.x, uv.y).a * 255.0f + 0.5f;
                    Color32& d = rt.pixels()[static_cast<size_t>(y) * rt.width + x];
                    auto f = [&](uint8_t c) {
                        // Worked out in int so that it can leave the byte range before clamping:
                        // 200 + 100 gives 255 and 50 - 100 gives 0.
                        int r = op == BlendOp::Add ? c + v : c - v;
                        return static_cast<uint8_t>(std::clamp(r, 0, 255));
                    };
                    d = {f(d.r), f(d.g), f(d.b), f(d.a)};
                });
            });
            return;
        }
        case ShaderEffect::MaskProgress:
        case ShaderEffect::MaskProgressCutOff: {
            const Texture* mask = material.mainTexture().get();
            double mean = 0;
            if (mask) {
                const Texture* source = material.GetTexture("_SourceTex").get();
                // Without a source texture the cut-off variant falls back to the plain mean;
                // without a mask the mean stays 0 and the mesh is filled with opaque black.
                mean = material.effect() == ShaderEffect::MaskProgressCutOff && source
                           ? MeanRedOver(*mask, *source, material.GetFloat("_Cutoff"))
                           : MeanRed(*mask);
            }
            // Found once, before drawing, so all covered texels get the same value: a mean of 0.5
            // is written as 128.
            uint8_t b = ToByte(mean);
            DrawTriangles(target, mesh, view, [&](RasterTarget& rt, const RasterVertex* rv) {
                rt.ForEachFragment(rv, [&](int x, int y, Vector2, const Color&) {
                    rt.pixels()[static_cast<size_t>(y) * rt.width + x] = {b, b, b, 255};
                });
            });
            return;
        }
        default: {
            const Texture* main = material.mainTexture().get();
            const Color tint = material.color();
            DrawTriangles(target, mesh, view, [&](RasterTarget& rt, const RasterVertex* rv) {
                // The vertices arrive as const, so the tint is multiplied into a copy.
                RasterVertex tinted[3] = {rv[0], rv[1], rv[2]};
                for (auto& t : tinted) t.color = t.color * tint;
                // The lambda undoes the mapping of DrawTriangles, from pixels back to view units:
                // pixel 128 of 256 in a view with x = 2 and width 4 is 4.
                rt.FillTriangle(tinted, &material, main, nullptr, [&](Vector2 p) {
                    return Vector2{view.x + p.x / rt.width * view.width, view.y + p.y / rt.height * view.height};
                });
            });
            return;
        }
    }
}

void Blit(const Texture& source, RenderTexture& target) { target.BlitFrom(source); }

}  // namespace Graphics
}  // namespace eng
