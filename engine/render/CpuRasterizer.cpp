/*
 * Paints the items of a render list into a texture, one pixel at a time. RasterizeCamera clears,
 * builds the list and hands it to RasterizeList, which derives a View from the camera's world
 * rectangle; RasterizeItem takes its View from the caller instead. Both send items through
 * DrawAnyItem, which picks a routine by kind. Quads and particles walk their pixel bounds and test
 * pixel centres, while meshes and lines become triangles for RasterTarget. These routines map
 * pixels back to world points, since masks are tested there.
 */
#include "engine/render/CpuRasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/MaterialEffects.h"
#include "engine/render/Mesh.h"
#include "engine/render/RasterTarget.h"
#include "engine/render/RenderList.h"
#include "engine/render/RenderTexture.h"

namespace eng {
namespace {

// Maps world points to target pixels for an orthographic view.
struct View {
    // The scales must not be 0, as ToWorld divides by them. A world 5.625 units wide on 540 pixels
    // gives sx = 96.
    float x0, y0, sx, sy;  // pixel = (world - origin) * scale
    Vector2 ToPixel(Vector2 w) const { return {(w.x - x0) * sx, (w.y - y0) * sy}; }
    Vector2 ToWorld(Vector2 p) const { return {p.x / sx + x0, p.y / sy + y0}; }
};

bool MaskCovers(const DrawItem& mask, Vector2 world) {
    Affine2D inv;
    // A mask scaled to nothing has no inverse and covers nothing.
    if (!mask.transform.Invert(inv)) return false;
    Vector2 l = inv.Apply(world);
    // The flip is undone after the inverse placement, because drawing applies it before the
    // placement. Mirroring twice gives the start again.
    if (mask.flipX) l.x = -l.x;
    if (mask.flipY) l.y = -l.y;
    const Rect& r = mask.localRect;
    if (r.width <= 0 || r.height <= 0) return false;
    float s = (l.x - r.x) / r.width, t = (l.y - r.y) / r.height;
    if (s < 0 || s >= 1 || t < 0 || t >= 1) return false;
    if (!mask.texture) return true;
    Color c = mask.texture->Sample(mask.uv.x + s * mask.uv.width, mask.uv.y + t * mask.uv.height);
    // Strictly above the cutoff: a texel whose alpha equals it does not cover.
    return c.a > mask.alphaCutoff;
}

// Whether the masks let `item` show at a world point.
bool MaskAllows(const RenderList& list, const DrawItem& item, Vector2 world) {
    if (item.maskInteraction == SpriteMaskInteraction::None) return true;
    bool covered = false;
    for (const DrawItem& m : list.masks())
        if (list.MaskApplies(m, item) && MaskCovers(m, world)) {
            covered = true;
            break;
        }
    // Masks add up, and one that covers is enough. Where no mask applies, an inside-only item is
    // hidden everywhere and an outside-only item shows everywhere.
    return item.maskInteraction == SpriteMaskInteraction::VisibleInsideMask ? covered : !covered;
}

// Position inside a sliced sprite: the borders keep their size, the middle
// stretches. `t` and the result are 0..1 over the drawn size / the sprite.
float Sliced(float t, float drawn, float spriteSize, float b0, float b1) {
    // For a sprite 1 unit wide with borders of 0.25, drawn 4 wide, t = 0.05 gives x = 0.2, inside
    // the border and kept as 0.2. t = 0.5 gives x = 2, and 0.25 + 1.75 / 3.5 * 0.5 = 0.5, the
    // sprite's middle.
    float x = t * drawn;
    float mid = drawn - b0 - b1;
    float spriteMid = spriteSize - b0 - b1;
    float sx;
    if (mid <= 0) {
        // Too small for its borders: the borders shrink evenly.
        float k = (b0 + b1) > 0 ? drawn / (b0 + b1) : 1;
        // Drawn 0.3 wide with two borders of 0.25, k is 0.6: the left border ends at 0.15 and
        // still shows its full 0.25 of the sprite.
        sx = x < b0 * k ? x / k : spriteSize - (drawn - x) / k;
    } else if (x < b0) {
        sx = x;
    } else if (x > drawn - b1) {
        sx = spriteSize - (drawn - x);
    } else {
        sx = b0 + (x - b0) / mid * spriteMid;
    }
    return spriteSize > 0 ? sx / spriteSize : 0;
}

// Works backwards from pixels: the placed corners only bound the search, and each pixel centre is
// taken through the inverse placement to see which part of the quad it shows. This handles
// rotation and skew without splitting the quad.
void DrawQuadItem(const RenderList& list, const DrawItem& item, const View& view, RasterTarget& target) {
    const Rect& r = item.localRect;
    if (r.width <= 0 || r.height <= 0) return;
    Affine2D inv;
    if (!item.transform.Invert(inv)) return;
    // Pixel bounds of the four corners (flips mirror about the origin).
    float fx = item.flipX ? -1.0f : 1.0f, fy = item.flipY ? -1.0f : 1.0f;
    Vector2 corners[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}};
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (Vector2 c : corners) {
        Vector2 p = view.ToPixel(item.transform.Apply({c.x * fx, c.y * fy}));
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // x1 and y1 are exclusive. Corners from 10.3 to 12.2 visit pixels 10 to 12; a quad off the
    // target gets an empty range.
    int x0 = std::max(0, static_cast<int>(std::floor(minX))), x1 = std::min(target.width, static_cast<int>(std::ceil(maxX)));
    int y0 = std::max(0, static_cast<int>(std::floor(minY))), y1 = std::min(target.height, static_cast<int>(std::ceil(maxY)));
    const Material* mat = item.material;
    // Read once for the whole item, as the loop below shades many pixels with it.
    const ShadeParams params = mat ? ShadeParamsOf(*mat) : ShadeParams{};
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px) {
            // Samples at the pixel's centre, hence the half.
            Vector2 world = view.ToWorld({px + 0.5f, py + 0.5f});
            Vector2 l = inv.Apply(world);
            // fx and fy are 1 or -1, so multiplying again undoes the flip.
            l.x *= fx;
            l.y *= fy;
            float s = (l.x - r.x) / r.width, t = (l.y - r.y) / r.height;
            if (s < 0 || s >= 1 || t < 0 || t >= 1) continue;
            // Comes after the bounds test because it may walk all the list's masks.
            if (!MaskAllows(list, item, world)) continue;
            float us = s, vt = t;
            if (item.kind == DrawKind::Sliced && item.uv.width > 0 && item.uv.height > 0) {
                // Borders in local units; the sprite's own size from its uv
                // span and the border ratio.
                us = Sliced(s, r.width, item.spriteSize.x, item.border.left, item.border.right);
                vt = Sliced(t, r.height, item.spriteSize.y, item.border.bottom, item.border.top);
            } else if (item.kind == DrawKind::Tiled && item.spriteSize.x > 0 && item.spriteSize.y > 0) {
                // Whole repeats of the sprite at its own size from the
                // rectangle's lower-left corner.
                float ax = s * r.width / item.spriteSize.x, ay = t * r.height / item.spriteSize.y;
                // A sprite 2 wide over a rectangle 5 wide: s = 0.5 gives ax = 1.25, a quarter into
                // the second repeat.
                us = ax - std::floor(ax);
                vt = ay - std::floor(ay);
            }
            ShadeInput in;
            in.uv = {item.uv.x + us * item.uv.width, item.uv.y + vt * item.uv.height};
            // Runs 0..1 over the whole drawn quad, unlike uv, which follows the slicing, the
            // repeats and the texture part.
            in.local = {s, t};
            in.world = world;
            in.tint = item.color;
            Color c = mat ? Shade(params, item.texture, in)
                          : (item.texture ? item.texture->Sample(in.uv.x, in.uv.y) * item.color : item.color);
            target.Blend(px, py, c);
        }
}

void DrawMeshItem(const RenderList& list, const DrawItem& item, const View& view, RasterTarget& target) {
    if (!item.mesh) return;
    const Mesh& mesh = *item.mesh;
    const auto& v = mesh.vertices();
    const auto& uv = mesh.uv();
    const auto& col = mesh.colors();
    const auto& tri = mesh.triangles();
    // One or two indices left over at the end form no triangle and are ignored.
    for (size_t k = 0; k + 2 < tri.size(); k += 3) {
        RasterVertex rv[3];
        bool ok = true;
        for (int e = 0; e < 3; ++e) {
            int i = tri[k + e];
            // An index outside the vertices drops its triangle only; the rest of the mesh is still
            // drawn.
            if (i < 0 || static_cast<size_t>(i) >= v.size()) {
                ok = false;
                break;
            }
            Vector2 w = item.transform.Apply({v[i].x, v[i].y});
            rv[e].pos = view.ToPixel(w);
            // The uv and colour arrays may be shorter than the vertices: missing entries read as
            // (0, 0) and white, which leaves the item's colour alone.
            rv[e].uv = static_cast<size_t>(i) < uv.size() ? uv[i] : Vector2{0, 0};
            rv[e].color = (static_cast<size_t>(i) < col.size() ? col[i] : Color::white()) * item.color;
        }
        if (!ok) continue;
        // The triangle fill works in pixels, so both callbacks turn its points back into world
        // points, one for the masks and one for shading.
        target.FillTriangle(rv, item.material, item.texture, [&](Vector2 pixel) {
            return MaskAllows(list, item, view.ToWorld(pixel));
        }, [&](Vector2 pixel) { return view.ToWorld(pixel); });
    }
}

// Each pair of neighbouring points becomes its own quad, with nothing added at the joints. Sizes
// and colours belong to the points, so a segment can taper and fade along its length.
void DrawLineItem(const RenderList& list, const DrawItem& item, const View& view, RasterTarget& target) {
    if (item.pointCount < 2) return;
    auto allow = [&](Vector2 p) { return MaskAllows(list, item, view.ToWorld(p)); };
    auto world = [&](Vector2 p) { return view.ToWorld(p); };
    for (uint32_t k = 0; k + 1 < item.pointCount; ++k) {
        uint32_t i0 = item.firstPoint + k, i1 = i0 + 1;
        Vector2 a = list.points()[i0], b = list.points()[i1];
        Vector2 d = b - a;
        float len = d.magnitude();
        // Coincident points have no direction, and the division below would fail.
        if (len <= 0) continue;
        Vector2 dir = d / len, normal{-dir.y, dir.x};
        // Half the size goes to each side: a point of size 0.2 puts its corners 0.1 off the line.
        Vector2 na = normal * (list.pointSizes()[i0] * 0.5f), nb = normal * (list.pointSizes()[i1] * 0.5f);
        RasterVertex q[4] = {{view.ToPixel(a + na), {0, 1}, list.pointColors()[i0]},
                             {view.ToPixel(a - na), {0, 0}, list.pointColors()[i0]},
                             {view.ToPixel(b - nb), {1, 0}, list.pointColors()[i1]},
                             {view.ToPixel(b + nb), {1, 1}, list.pointColors()[i1]}};
        // The corners run round the outline, so both triangles share the diagonal from q[0] to
        // q[2] and together fill the quad.
        RasterVertex t1[3] = {q[0], q[1], q[2]}, t2[3] = {q[0], q[2], q[3]};
        target.FillTriangle(t1, nullptr, nullptr, allow, world);
        target.FillTriangle(t2, nullptr, nullptr, allow, world);
    }
}

void DrawParticles(const RenderList& list, const DrawItem& item, const View& view, RasterTarget& target) {
    for (uint32_t k = 0; k < item.pointCount; ++k) {
        Vector2 c = list.points()[item.firstPoint + k];
        // The size is a diameter in world units; h is the radius.
        float h = list.pointSizes()[item.firstPoint + k] * 0.5f;
        Color col = list.pointColors()[item.firstPoint + k];
        Vector2 lo = view.ToPixel({c.x - h, c.y - h}), hi = view.ToPixel({c.x + h, c.y + h});
        int x0 = std::max(0, static_cast<int>(std::floor(lo.x))), x1 = std::min(target.width, static_cast<int>(std::ceil(hi.x)));
        int y0 = std::max(0, static_cast<int>(std::floor(lo.y))), y1 = std::min(target.height, static_cast<int>(std::ceil(hi.y)));
        for (int py = y0; py < y1; ++py)
            for (int px = x0; px < x1; ++px) {
                Vector2 w = view.ToWorld({px + 0.5f, py + 0.5f});
                float dx = (w.x - c.x) / h, dy = (w.y - c.y) / h;
                // Offsets are in radii, so this keeps a disc out of the square bounds. An offset
                // of (0.6, 0.8) has length 1, the rim.
                if (dx * dx + dy * dy > 1) continue;
                if (!MaskAllows(list, item, w)) continue;
                target.Blend(px, py, col);
            }
    }
}

void DrawAnyItem(const RenderList& list, const DrawItem& item, const View& view, RasterTarget& target) {
    switch (item.kind) {
        case DrawKind::Sprite:
        case DrawKind::Sliced:
        case DrawKind::Tiled:
        case DrawKind::Shape:
        case DrawKind::Image:
            DrawQuadItem(list, item, view, target);
            break;
        case DrawKind::Mesh:
            DrawMeshItem(list, item, view, target);
            break;
        case DrawKind::Line:
            DrawLineItem(list, item, view, target);
            break;
        case DrawKind::Particles:
            DrawParticles(list, item, view, target);
            break;
        case DrawKind::Text:
        // Masks have no picture of their own; they act through MaskAllows while other items are
        // drawn.
        case DrawKind::Mask:
            break;
    }
}

}  // namespace

void RasterizeList(const RenderList& list, const Camera& camera, RenderTexture& rt) {
    if (!rt.IsCreated()) return;
    RasterTarget target(rt);
    Rect wr = camera.OrthographicWorldRect();
    // Stretches the camera's world rectangle over the whole texture, whatever the camera's
    // viewport rectangle.
    View view{wr.x, wr.y, rt.width() / wr.width, rt.height() / wr.height};
    // List order is paint order, as later items blend over earlier ones. Items from overlayBegin()
    // on are left out.
    for (size_t i = 0; i < list.overlayBegin(); ++i) DrawAnyItem(list, list[i], view, target);
    target.Finish();
}

void RasterizeItem(const RenderList& list, const DrawItem& item, Vector2 origin, Vector2 scale, RenderTexture& rt) {
    // A zero scale would make View::ToWorld divide by zero.
    if (!rt.IsCreated() || !(scale.x != 0) || !(scale.y != 0)) return;
    RasterTarget target(rt);
    DrawAnyItem(list, item, View{origin.x, origin.y, scale.x, scale.y}, target);
    target.Finish();
}

void RasterizeCamera(const Camera& camera, RenderTexture& rt) {
    if (!rt.IsCreated()) return;
    // Must come before any drawing. With the other clear flags the texture keeps its contents and
    // the items blend over them.
    if (camera.clearFlags == CameraClearFlags::SolidColor) rt.Clear(camera.backgroundColor);
    RenderList list;
    list.Build(&camera, false);
    RasterizeList(list, camera, rt);
}

}  // namespace eng
