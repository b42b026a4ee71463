/*
 * Keeps a frame's drawing as a list of calls, so that two frames can be compared and just the
 * changed parts of the screen drawn again. Fill, Triangles and Copy append calls, each with the
 * screen rectangle it may touch; triangle corners and indices go into arrays shared by the whole
 * list. Diff compares two such lists call by call and gives the differences to a DamageArea, which
 * gathers them into a few rectangles. Replay then draws a list within one rectangle, starting at
 * the last call that hides everything before it. CoverBandsOf prepares a picture for this by
 * finding which rows and columns show at all and which can be copied without blending.
 */
#include "engine/backend/sdl/DrawOps.h"

#include "engine/backend/sdl/FlatTriangles.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace eng {
namespace {

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

// Rectangles that do not meet give a width or height of 0, never a negative one, so Empty is the
// test for "no overlap".
SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// An empty rectangle is not ignored here and would still stretch the result, so callers check for
// that first.
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Widened before multiplying, so large rectangles do not overflow an int.
long long Area(const SDL_Rect& r) { return Empty(r) ? 0 : static_cast<long long>(r.w) * r.h; }

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The pixels that triangles over these corners (corner(0) .. corner(n - 1))
// may touch: SDL's software triangles cover by a fixed-point rule, so a
// pixel of margin each side.
template <class Corner>
SDL_Rect Reach(const Corner& corner, int n, const SDL_Rect& clip) {
    // Needs at least one corner, since corner 0 starts the range.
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
    // Corners from x 10.2 to 20.5 give the columns from 9 up to, but not including, 22.
    const int ix1 = static_cast<int>(std::ceil(x1)) + 1, iy1 = static_cast<int>(std::ceil(y1)) + 1;
    return Intersection({ix0, iy0, ix1 - ix0, iy1 - iy0}, clip);
}

// Whether the two calls draw alike but for their triangles' corners.
bool SameState(const DrawOp& a, const DrawOp& b) {
    // Pictures are compared by `content`, not by texture pointer. Whoever changes a texture's
    // pixels has to pass a new content value, or Diff sees no change and the old picture stays on
    // the screen.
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

// What a band's call and its pixels cost, in about the instructions SDL's
// software renderer spends: a call, a pixel blended, a pixel copied.
constexpr long long kBandCallCost = 1500, kBlendPixelCost = 10, kCopyPixelCost = 1;
// The rows of a band (bands alike are joined after).
constexpr int kBandRows = 8;

// A row's columns that are not wholly transparent, [x0, x1), and its
// longest run of wholly opaque ones, [opaqueX0, opaqueX1); empty spans
// are 0, 0.
struct BandRow {
    int x0 = 0, x1 = 0, opaqueX0 = 0, opaqueX1 = 0;
};

// Alphas 0, 128, 255, 255, 0 give the shown span [1, 4) and the opaque run [2, 4).
BandRow BandRowOf(const uint8_t* row, int w) {
    BandRow r;
    const uint8_t* alpha = row + 3;
    auto at = [alpha](int x) { return alpha[static_cast<size_t>(x) * 4]; };
    // Four columns at a time where all four agree, then one by one.
    int first = 0;
    while (first + 4 <= w && (at(first) | at(first + 1) | at(first + 2) | at(first + 3)) == 0) first += 4;
    while (first < w && at(first) == 0) ++first;
    if (first == w) return r;
    // The scan from the right needs no lower bound check of its own: column `first` is known to
    // show, so it stops there at the latest.
    int last = w - 1;
    while (last - 3 > first && (at(last) | at(last - 1) | at(last - 2) | at(last - 3)) == 0) last -= 4;
    while (at(last) == 0) --last;
    r.x0 = first;
    r.x1 = last + 1;
    for (int x = first; x <= last;) {
        if (at(x) != 255) {
            ++x;
            continue;
        }
        const int run = x;
        while (x + 3 <= last && (at(x) & at(x + 1) & at(x + 2) & at(x + 3)) == 255) x += 4;
        while (x <= last && at(x) == 255) ++x;
        // Of two runs equally long, the left one is kept.
        if (x - run > r.opaqueX1 - r.opaqueX0) {
            r.opaqueX0 = run;
            r.opaqueX1 = x;
        }
    }
    return r;
}

// Rows [y0, y1) as one band, and what drawing it costs (0: nothing shows).
struct BandChoice {
    CoverBand band;
    long long cost = 0;
    bool shows = false;
};

// Widens `acc` (rows below y taken so far) by row r.
void TakeRow(BandChoice& acc, const BandRow& r, bool& opaqueThroughout) {
    // The shown span grows to hold every row's span, while the opaque middle below shrinks to what
    // all rows share.
    if (r.x1 > r.x0) {
        if (!acc.shows) {
            acc.band.x0 = r.x0;
            acc.band.x1 = r.x1;
        } else {
            acc.band.x0 = std::min(acc.band.x0, r.x0);
            acc.band.x1 = std::max(acc.band.x1, r.x1);
        }
        acc.shows = true;
    }
    // Rows opaque over [2, 9) and [4, 12) leave [4, 9). One row without an opaque run ends the
    // middle for the whole band, and later rows cannot bring it back.
    if (r.opaqueX1 > r.opaqueX0 && opaqueThroughout) {
        acc.band.opaqueX0 = std::max(acc.band.opaqueX0, r.opaqueX0);
        acc.band.opaqueX1 = std::min(acc.band.opaqueX1, r.opaqueX1);
    } else {
        opaqueThroughout = false;
    }
}

// The cost of the band as taken, choosing whether its opaque middle is
// copied apart; the middle is emptied when it is not.
void PriceBand(BandChoice& c, int rows) {
    if (!c.shows) {
        c.cost = 0;
        return;
    }
    // For 8 rows of 100 columns with 80 opaque in the middle, blending all costs 1500 + 8 * 1000 =
    // 9500. Three calls cost 4500 + 8 * (200 + 80) = 6740, so the band is split. With 20 columns
    // and 10 opaque it is 3100 against 5380, and the band stays whole.
    const long long outer = c.band.x1 - c.band.x0;
    const long long plain = kBandCallCost + rows * outer * kBlendPixelCost;
    long long split = LLONG_MAX;
    const long long inner = c.band.opaqueX1 - c.band.opaqueX0;
    if (inner > 0) {
        // One call for the middle, and one for each side that has any columns.
        const int calls = 1 + (c.band.opaqueX0 > c.band.x0 ? 1 : 0) + (c.band.x1 > c.band.opaqueX1 ? 1 : 0);
        split = kBandCallCost * calls + rows * ((outer - inner) * kBlendPixelCost + inner * kCopyPixelCost);
    }
    if (split < plain) {
        c.cost = split;
    } else {
        c.cost = plain;
        c.band.opaqueX0 = c.band.opaqueX1 = 0;
    }
}

}  // namespace

// Works in place and leaves alpha alone. The division rounds down: 200 tinted by 128 becomes 100,
// and a tint of 255 changes nothing.
void TintPixels(uint8_t* pixels, int pitch, int w, int h, SDL_Color mod) {
    if (!pixels) return;
    // The order of the colour bytes is the pixels' own: RGBA bytes.
    const unsigned m[3] = {mod.r, mod.g, mod.b};
    for (int y = 0; y < h; ++y) {
        uint8_t* p = pixels + static_cast<size_t>(y) * static_cast<size_t>(pitch);
        for (int x = 0; x < w; ++x, p += 4)
            for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>(p[k] * m[k] / 255);
    }
}

// The bands come back from top to bottom, and rows where nothing shows may fall between them. A
// null or empty picture gives no bands.
CoverBands CoverBandsOf(const uint8_t* pixels, int pitch, int w, int h) {
    CoverBands out;
    if (!pixels || w <= 0 || h <= 0) return out;
    // Bands of a few rows each, every one cut or not by its own cost.
    for (int y0 = 0; y0 < h; y0 += kBandRows) {
        const int y1 = std::min(h, y0 + kBandRows);
        BandChoice c;
        // The widest possible range, so the first row with an opaque run sets the middle by
        // itself.
        c.band.opaqueX0 = INT_MIN;
        c.band.opaqueX1 = INT_MAX;
        bool opaqueThroughout = true;
        for (int y = y0; y < y1; ++y)
            TakeRow(c, BandRowOf(pixels + static_cast<size_t>(y) * static_cast<size_t>(pitch), w), opaqueThroughout);
        // Has to come before PriceBand: when the first row has no opaque run the INT_MIN and
        // INT_MAX are still there, and subtracting them would overflow.
        if (!opaqueThroughout || c.band.opaqueX1 <= c.band.opaqueX0) c.band.opaqueX0 = c.band.opaqueX1 = 0;
        PriceBand(c, y1 - y0);
        if (!c.shows) continue;
        c.band.y0 = y0;
        c.band.y1 = y1;
        out.push_back(c.band);
    }
    // Neighbouring bands alike are one.
    CoverBands joined;
    for (const CoverBand& b : out) {
        if (!joined.empty()) {
            CoverBand& last = joined.back();
            // Bands must touch as well as match, so a transparent gap between two like bands is
            // kept.
            if (last.y1 == b.y0 && last.x0 == b.x0 && last.x1 == b.x1 && last.opaqueX0 == b.opaqueX0 &&
                last.opaqueX1 == b.opaqueX1) {
                last.y1 = b.y1;
                continue;
            }
        }
        joined.push_back(b);
    }
    return joined;
}

// ---- damage ----

void DamageArea::Add(const SDL_Rect& rect) {
    if (Empty(rect)) return;
    // Rectangles this close are drawn as one.
    constexpr int kNear = 8;
    // The new rectangle takes in every near one before it is stored, which keeps the stored ones
    // apart. With one ending at x 100, a neighbour starting at 107 is joined and one starting at
    // 108 is not.
    SDL_Rect r = rect;
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects_.size(); ++i) {
            const SDL_Rect& e = rects_[i];
            const SDL_Rect grown{e.x - kNear, e.y - kNear, e.w + 2 * kNear, e.h + 2 * kNear};
            if (!Empty(Intersection(grown, r))) {
                // The union is taken before the erase, which makes the reference `e` invalid. The
                // search then starts over, because the larger rectangle may now reach ones already
                // passed.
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
    // Stored rectangles do not overlap, so a union is never smaller than its two parts and `grow`
    // is never negative; -1 can therefore mean that no pair has been looked at.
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
    // bj is the larger index, so erasing it first leaves bi pointing at the right rectangle.
    rects_.erase(rects_.begin() + static_cast<long>(bj));
    rects_.erase(rects_.begin() + static_cast<long>(bi));
    // The union may be near others, so it goes through the same merging. The list is two shorter
    // by now, so this does not go on for ever.
    Add(u);
}

long long DamageArea::area() const {
    long long sum = 0;
    // Add keeps the rectangles apart, so no pixel is counted twice.
    for (const SDL_Rect& r : rects_) sum += Area(r);
    return sum;
}

// ---- recording ----

void DrawOps::Clear() {
    // All three are emptied together, since the calls hold positions in the other two arrays.
    ops_.clear();
    vertices_.clear();
    indices_.clear();
}

// Replaces what is under it, alpha included, without blending. That lets Replay skip the calls
// before a fill that covers its whole area.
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
    // Positions, not pointers: the arrays may move as later calls are added.
    op.firstVertex = static_cast<uint32_t>(vertices_.size());
    op.vertexCount = static_cast<uint32_t>(vertexCount);
    op.firstIndex = static_cast<uint32_t>(indices_.size());
    op.indexCount = static_cast<uint32_t>(indexCount);
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    // The indices are stored as given, counted from this call's own first vertex. Replay and Diff
    // add firstVertex to the array's start to match.
    indices_.insert(indices_.end(), indices, indices + indexCount);
    op.bounds = Reach([vertices](int i) -> const SDL_Vertex& { return vertices[i]; }, vertexCount, clip);
    // A call wholly outside its clip leaves its corners in the arrays, where no call refers to
    // them.
    if (!Empty(op.bounds)) ops_.push_back(op);
}

namespace {

DrawOp CopyOp(SDL_Texture* texture, uint64_t content, bool blend, const SDL_Rect& clip, const SDL_Rect& src,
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
    return op;
}

}  // namespace

void DrawOps::Copy(SDL_Texture* texture, uint64_t content, bool blend, const SDL_Rect& clip, const SDL_Rect& src,
                   const SDL_Rect& dst, SDL_Color mod) {
    DrawOp op = CopyOp(texture, content, blend, clip, src, dst, mod);
    op.bounds = Intersection(dst, clip);
    // With alpha 0 nothing is recorded, whatever the blend setting.
    if (!Empty(op.bounds) && mod.a > 0) ops_.push_back(op);
}

void DrawOps::Copy(SDL_Texture* texture, uint64_t content, const SDL_Rect& clip, const SDL_Rect& src, const SDL_Rect& dst,
                   SDL_Color mod, std::shared_ptr<const CoverBands> bands, SDL_Texture* tinted) {
    // No bands at all means the picture's cover is unknown, and it is blended whole. An empty list
    // is different: nothing in the picture shows, and the call is dropped.
    if (!bands) {
        Copy(texture, content, true, clip, src, dst, mod);
        return;
    }
    // Bands are in the picture's own pixels and are only shifted to the screen, never scaled, so
    // src and dst must be the same size. With src.x 10 and dst.x 100, column 12 lands at 102.
    DrawOp op = CopyOp(texture, content, true, clip, src, dst, mod);
    // Only the bands' pixels may change; the largest opaque middle is
    // known to cover what is under it.
    const int dx = dst.x - src.x, dy = dst.y - src.y;
    SDL_Rect reach{};
    long long opaqueArea = 0;
    for (const CoverBand& b : *bands) {
        const SDL_Rect shown = Intersection({b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0}, src);
        if (Empty(shown)) continue;
        const SDL_Rect at = Intersection({shown.x + dx, shown.y + dy, shown.w, shown.h}, clip);
        if (Empty(at)) continue;
        reach = Empty(reach) ? at : Union(reach, at);
        // Under a lower alpha even opaque pixels let the background through, so the call may not
        // claim to cover anything.
        if (mod.a != 255) continue;
        const SDL_Rect middle = Intersection({b.opaqueX0, b.y0, b.opaqueX1 - b.opaqueX0, b.y1 - b.y0}, src);
        const SDL_Rect covered = Intersection({middle.x + dx, middle.y + dy, middle.w, middle.h}, clip);
        // One rectangle is kept, not the sum of all, because Replay asks whether a single
        // rectangle holds its area. A band without a middle has area 0 and is passed over.
        if (Area(covered) > opaqueArea) {
            opaqueArea = Area(covered);
            op.opaque = covered;
        }
    }
    op.bounds = reach;
    op.bands = std::move(bands);
    // The tinted picture serves the unblended middles, and those are drawn at full alpha alone.
    if (mod.a == 255) op.tinted = tinted;
    if (!Empty(op.bounds) && mod.a > 0) ops_.push_back(op);
}

// ---- comparing ----

void DrawOps::Diff(const DrawOps& before, const DrawOps& after, DamageArea& damage) {
    // Calls are paired by their place in the list. One inserted early shifts all later ones
    // against different partners, which costs extra redrawing but misses nothing.
    const std::size_t n = std::min(before.size(), after.size());
    for (std::size_t i = 0; i < n; ++i) {
        const DrawOp& a = before.ops_[i];
        const DrawOp& b = after.ops_[i];
        if (!SameState(a, b)) {
            // Both places are needed: the old one to uncover what was behind it, the new one to
            // show the call.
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
        // Usually nothing moved, and this avoids going through the triangles. The comparison is of
        // bytes, so 0.0 and -0.0 count as different, which at worst redraws a little more.
        if (std::memcmp(va, vb, sizeof(SDL_Vertex) * a.vertexCount) == 0 &&
            std::memcmp(ia, ib, sizeof(int) * a.indexCount) == 0)
            continue;
        // The counts are equal here, as SameState has checked, so one index serves both lists.
        for (uint32_t t = 0; t + 2 < a.indexCount; t += 3) {
            bool same = true;
            for (uint32_t k = 0; k < 3 && same; ++k)
                same = ia[t + k] == ib[t + k] && std::memcmp(&va[ia[t + k]], &vb[ib[t + k]], sizeof(SDL_Vertex)) == 0;
            if (same) continue;
            damage.Add(Reach([&](int k) -> const SDL_Vertex& { return va[ia[t + static_cast<uint32_t>(k)]]; }, 3, a.clip));
            damage.Add(Reach([&](int k) -> const SDL_Vertex& { return vb[ib[t + static_cast<uint32_t>(k)]]; }, 3, b.clip));
        }
    }
    // Calls that just one list has, at its end, appeared or vanished as a whole.
    for (std::size_t i = n; i < before.size(); ++i) damage.Add(before.ops_[i].bounds);
    for (std::size_t i = n; i < after.size(); ++i) damage.Add(after.ops_[i].bounds);
}

// ---- drawing ----

void DrawOps::ReplayBands(SDL_Renderer* renderer, const DrawOp& op, const SDL_Rect& clip) {
    // Expects Replay to have set the clip and the texture's colour and alpha beforehand.
    const int dx = op.dst.x - op.src.x, dy = op.dst.y - op.src.y;
    const SDL_Rect& src = op.src;
    auto piece = [&](int x0, int x1, int y0, int y1, bool blend) {
        if (x1 <= x0) return;
        const SDL_Rect from{x0, y0, x1 - x0, y1 - y0};
        const SDL_Rect to{x0 + dx, y0 + dy, x1 - x0, y1 - y0};
        if (Empty(Intersection(to, clip))) return;
        // An opaque middle of a tinted copy: from the picture tinted
        // already, a plain copy of rows.
        SDL_Texture* texture = !blend && op.tinted ? op.tinted : op.texture;
        // Set for each piece, since blended and plain pieces may use the same texture in turn.
        SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, texture, &from, &to);
    };
    for (const CoverBand& b : *op.bands) {
        const int y0 = std::max(b.y0, src.y), y1 = std::min(b.y1, src.y + src.h);
        const int x0 = std::max(b.x0, src.x), x1 = std::min(b.x1, src.x + src.w);
        if (y1 <= y0 || x1 <= x0) continue;
        if (Empty(Intersection({x0 + dx, y0 + dy, x1 - x0, y1 - y0}, clip))) continue;
        // An empty middle of 0, 0 clamps to an empty span. For a band [10, 50) with middle [20,
        // 40) and src starting at 25, the left piece vanishes, 25 to 40 is copied and 40 to 50
        // blended. The checks above make sure x0 is below x1, as clamp needs.
        const int o0 = std::clamp(b.opaqueX0, x0, x1), o1 = std::clamp(b.opaqueX1, x0, x1);
        if (op.color.a == 255 && o1 > o0) {
            piece(x0, o0, y0, y1, true);
            piece(o0, o1, y0, y1, false);
            piece(o1, x1, y0, y1, true);
        } else {
            piece(x0, x1, y0, y1, true);
        }
    }
}

// Draws what the list shows inside `area` and returns how many recorded calls that took; a copy in
// several bands counts once.
int DrawOps::Replay(SDL_Renderer* renderer, const SDL_Rect& area, FlatTriangles* flat) const {
    if (Empty(area) || ops_.empty()) return 0;
    // What an opaque call covers wholly, the calls before it cannot show.
    std::size_t start = 0;
    // Searches from the end, so the last covering call is found and the most calls are skipped. If
    // none covers the area, drawing starts at the first.
    for (std::size_t i = ops_.size(); i-- > 0;) {
        const DrawOp& op = ops_[i];
        if ((!op.blend && Contains(op.bounds, area)) || (op.bands && !Empty(op.opaque) && Contains(op.opaque, area))) {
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
                // Untextured triangles go to `flat` first when there is one. If it answers false,
                // SDL draws them below.
                if (!op.texture && flat &&
                    flat->Draw(renderer, shown, vertices_.data() + op.firstVertex, static_cast<int>(op.vertexCount),
                               indices_.data() + op.firstIndex, static_cast<int>(op.indexCount)))
                    break;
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
                SDL_SetTextureColorMod(op.texture, op.color.r, op.color.g, op.color.b);
                SDL_SetTextureAlphaMod(op.texture, op.color.a);
                if (op.bands) {
                    ReplayBands(renderer, op, clip);
                } else {
                    SDL_SetTextureBlendMode(op.texture, op.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
                    SDL_RenderCopy(renderer, op.texture, &op.src, &op.dst);
                }
                // The texture may also be drawn as triangles, which its
                // modulation would change.
                SDL_SetTextureColorMod(op.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(op.texture, 255);
                break;
        }
        ++calls;
    }
    // Lifts the clip, so that the next user of the renderer is not held to this area.
    SDL_RenderSetClipRect(renderer, nullptr);
    return calls;
}

}  // namespace eng
