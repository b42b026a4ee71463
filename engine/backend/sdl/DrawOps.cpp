#include "engine/backend/sdl/DrawOps.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {
namespace {

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

long long Area(const SDL_Rect& r) { return Empty(r) ? 0 : static_cast<long long>(r.w) * r.h; }

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The pixels that triangles over these corners (corner(0) .. corner(n - 1))
// may touch: SDL's software triangles cover by a fixed-point rule, so a
// pixel of margin each side.
template <class Corner>
SDL_Rect Reach(const Corner& corner, int n, const SDL_Rect& clip) {
    float x0 = corner(0).position.x, x1 = x0, y0 = corner(0).position.y, y1 = y0;
    for (int i = 1; i < n; ++i) {
        const SDL_FPoint& p = corner(i).position;
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // Corners far outside the screen were refused before recording.
    const int ix0 = static_cast<int>(std::floor(x0)) - 1, iy0 = static_cast<int>(std::floor(y0)) - 1;
    const int ix1 = static_cast<int>(std::ceil(x1)) + 1, iy1 = static_cast<int>(std::ceil(y1)) + 1;
    return Intersection({ix0, iy0, ix1 - ix0, iy1 - iy0}, clip);
}

// Whether the two calls draw alike but for their triangles' corners.
bool SameState(const DrawOp& a, const DrawOp& b) {
    if (a.kind != b.kind || a.blend != b.blend || a.content != b.content || !SameRect(a.clip, b.clip)) return false;
    switch (a.kind) {
        case DrawOp::Kind::Fill: return SameRect(a.bounds, b.bounds) && SameColor(a.color, b.color);
        case DrawOp::Kind::Copy:
            return SameRect(a.src, b.src) && SameRect(a.dst, b.dst) && SameColor(a.color, b.color);
        case DrawOp::Kind::Triangles:
            return a.scaleMode == b.scaleMode && a.vertexCount == b.vertexCount && a.indexCount == b.indexCount;
    }
    return false;
}

}  // namespace

// ---- damage ----

void DamageArea::Add(const SDL_Rect& rect) {
    if (Empty(rect)) return;
    // Rectangles this close are drawn as one.
    constexpr int kNear = 8;
    SDL_Rect r = rect;
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects_.size(); ++i) {
            const SDL_Rect& e = rects_[i];
            const SDL_Rect grown{e.x - kNear, e.y - kNear, e.w + 2 * kNear, e.h + 2 * kNear};
            if (!Empty(Intersection(grown, r))) {
                r = Union(e, r);
                rects_.erase(rects_.begin() + static_cast<long>(i));
                merged = true;
                break;
            }
        }
    }
    rects_.push_back(r);
    if (rects_.size() <= kMaxRects) return;
    // Too many: the pair whose union adds least becomes one.
    std::size_t bi = 0, bj = 1;
    long long best = -1;
    for (std::size_t i = 0; i < rects_.size(); ++i)
        for (std::size_t j = i + 1; j < rects_.size(); ++j) {
            const long long grow = Area(Union(rects_[i], rects_[j])) - Area(rects_[i]) - Area(rects_[j]);
            if (best < 0 || grow < best) {
                best = grow;
                bi = i;
                bj = j;
            }
        }
    const SDL_Rect u = Union(rects_[bi], rects_[bj]);
    rects_.erase(rects_.begin() + static_cast<long>(bj));
    rects_.erase(rects_.begin() + static_cast<long>(bi));
    Add(u);
}

long long DamageArea::area() const {
    long long sum = 0;
    for (const SDL_Rect& r : rects_) sum += Area(r);
    return sum;
}

// ---- recording ----

void DrawOps::Clear() {
    ops_.clear();
    vertices_.clear();
    indices_.clear();
}

void DrawOps::Fill(const SDL_Rect& clip, const SDL_Rect& rect, SDL_Color color) {
    DrawOp op;
    op.kind = DrawOp::Kind::Fill;
    op.blend = false;
    op.clip = clip;
    op.bounds = Intersection(rect, clip);
    op.color = color;
    if (!Empty(op.bounds)) ops_.push_back(op);
}

void DrawOps::Triangles(SDL_Texture* texture, uint64_t content, int scaleMode, const SDL_Rect& clip,
                        const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0 || Empty(clip)) return;
    DrawOp op;
    op.kind = DrawOp::Kind::Triangles;
    op.texture = texture;
    op.content = content;
    op.scaleMode = static_cast<uint8_t>(scaleMode);
    op.clip = clip;
    op.firstVertex = static_cast<uint32_t>(vertices_.size());
    op.vertexCount = static_cast<uint32_t>(vertexCount);
    op.firstIndex = static_cast<uint32_t>(indices_.size());
    op.indexCount = static_cast<uint32_t>(indexCount);
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    indices_.insert(indices_.end(), indices, indices + indexCount);
    op.bounds = Reach([vertices](int i) -> const SDL_Vertex& { return vertices[i]; }, vertexCount, clip);
    if (!Empty(op.bounds)) ops_.push_back(op);
}

void DrawOps::Copy(SDL_Texture* texture, uint64_t content, bool blend, const SDL_Rect& clip, const SDL_Rect& src,
                   const SDL_Rect& dst, SDL_Color mod) {
    DrawOp op;
    op.kind = DrawOp::Kind::Copy;
    op.texture = texture;
    op.content = content;
    op.blend = blend;
    op.clip = clip;
    op.src = src;
    op.dst = dst;
    op.color = mod;
    op.bounds = Intersection(dst, clip);
    if (!Empty(op.bounds) && mod.a > 0) ops_.push_back(op);
}

// ---- comparing ----

void DrawOps::Diff(const DrawOps& before, const DrawOps& after, DamageArea& damage) {
    const std::size_t n = std::min(before.size(), after.size());
    for (std::size_t i = 0; i < n; ++i) {
        const DrawOp& a = before.ops_[i];
        const DrawOp& b = after.ops_[i];
        if (!SameState(a, b)) {
            damage.Add(a.bounds);
            damage.Add(b.bounds);
            continue;
        }
        if (a.kind != DrawOp::Kind::Triangles) continue;
        // The same call but for some corners: only the triangles that moved.
        const SDL_Vertex* va = before.vertices_.data() + a.firstVertex;
        const SDL_Vertex* vb = after.vertices_.data() + b.firstVertex;
        const int* ia = before.indices_.data() + a.firstIndex;
        const int* ib = after.indices_.data() + b.firstIndex;
        if (std::memcmp(va, vb, sizeof(SDL_Vertex) * a.vertexCount) == 0 &&
            std::memcmp(ia, ib, sizeof(int) * a.indexCount) == 0)
            continue;
        for (uint32_t t = 0; t + 2 < a.indexCount; t += 3) {
            bool same = true;
            for (uint32_t k = 0; k < 3 && same; ++k)
                same = ia[t + k] == ib[t + k] && std::memcmp(&va[ia[t + k]], &vb[ib[t + k]], sizeof(SDL_Vertex)) == 0;
            if (same) continue;
            damage.Add(Reach([&](int k) -> const SDL_Vertex& { return va[ia[t + static_cast<uint32_t>(k)]]; }, 3, a.clip));
            damage.Add(Reach([&](int k) -> const SDL_Vertex& { return vb[ib[t + static_cast<uint32_t>(k)]]; }, 3, b.clip));
        }
    }
    for (std::size_t i = n; i < before.size(); ++i) damage.Add(before.ops_[i].bounds);
    for (std::size_t i = n; i < after.size(); ++i) damage.Add(after.ops_[i].bounds);
}

// ---- drawing ----

int DrawOps::Replay(SDL_Renderer* renderer, const SDL_Rect& area) const {
    if (Empty(area) || ops_.empty()) return 0;
    // What an opaque call covers wholly, the calls before it cannot show.
    std::size_t start = 0;
    for (std::size_t i = ops_.size(); i-- > 0;) {
        const DrawOp& op = ops_[i];
        if (!op.blend && Contains(op.bounds, area)) {
            start = i;
            break;
        }
    }
    int calls = 0;
    for (std::size_t i = start; i < ops_.size(); ++i) {
        const DrawOp& op = ops_[i];
        const SDL_Rect shown = Intersection(op.bounds, area);
        if (Empty(shown)) continue;
        const SDL_Rect clip = Intersection(op.clip, area);
        SDL_RenderSetClipRect(renderer, &clip);
        switch (op.kind) {
            case DrawOp::Kind::Fill:
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer, op.color.r, op.color.g, op.color.b, op.color.a);
                SDL_RenderFillRect(renderer, &shown);
                break;
            case DrawOp::Kind::Triangles:
                if (op.texture) {
                    SDL_SetTextureBlendMode(op.texture, SDL_BLENDMODE_BLEND);
                    SDL_SetTextureScaleMode(op.texture, static_cast<SDL_ScaleMode>(op.scaleMode));
                } else {
                    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                }
                SDL_RenderGeometry(renderer, op.texture, vertices_.data() + op.firstVertex, static_cast<int>(op.vertexCount),
                                   indices_.data() + op.firstIndex, static_cast<int>(op.indexCount));
                break;
            case DrawOp::Kind::Copy:
                SDL_SetTextureBlendMode(op.texture, op.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
                SDL_SetTextureColorMod(op.texture, op.color.r, op.color.g, op.color.b);
                SDL_SetTextureAlphaMod(op.texture, op.color.a);
                SDL_RenderCopy(renderer, op.texture, &op.src, &op.dst);
                // The texture may also be drawn as triangles, which its
                // modulation would change.
                SDL_SetTextureColorMod(op.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(op.texture, 255);
                break;
        }
        ++calls;
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    return calls;
}

}  // namespace eng
