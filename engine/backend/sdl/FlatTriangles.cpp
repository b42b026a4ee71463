#include "engine/backend/sdl/FlatTriangles.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace eng {
namespace {

// Corners further out than this are left to SDL, whose integer edge sums
// are exact only near the screen.
constexpr float kFlatCornerLimit = 4096.0f;

bool FlatSameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Whether the triangle has an edge along each axis: SDL's software
// renderer looks for pairs of such triangles that make a rectangle and
// fills the rectangle instead.
bool FlatHalfRectangle(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c) {
    const bool alongX = a.y == b.y || b.y == c.y || c.y == a.y;
    const bool alongY = a.x == b.x || b.x == c.x || c.x == a.x;
    return alongX && alongY;
}

// The rows of the picture blended in one copy: a copy's call costs about
// what blending a few hundred pixels does.
constexpr int kFlatBandRows = 8;

// floor(n / den) for den > 0, stepped as n grows by a fixed amount a row.
struct FlatFloorStep {
    long long q = 0, r = 0, dq = 0, dr = 0, den = 1;
    static long long Floor(long long n, long long d) {
        long long q = n / d;
        if (n % d != 0 && n < 0) --q;
        return q;
    }
    void Start(long long n, long long step, long long d) {
        den = d;
        q = Floor(n, d);
        r = n - q * d;
        dq = Floor(step, d);
        dr = step - dq * d;
    }
    void Next() {
        q += dq;
        r += dr;
        if (r >= den) {
            r -= den;
            ++q;
        }
    }
};

}  // namespace

FlatTriangles::~FlatTriangles() { Drop(); }

void FlatTriangles::Drop() {
    if (picture_) SDL_DestroyTexture(picture_);
    picture_ = nullptr;
    renderer_ = nullptr;
    width_ = height_ = 0;
    canvas_ = {};
}

bool FlatTriangles::Cover(const SDL_Rect& reach, const SDL_Vertex* vertices, const int* indices, int indexCount) {
    const size_t w = static_cast<size_t>(reach.w);
    if (canvas_.size() < w * static_cast<size_t>(reach.h)) canvas_.resize(w * static_cast<size_t>(reach.h), 0);
    rowX0_.assign(static_cast<size_t>(reach.h), reach.w);
    rowX1_.assign(static_cast<size_t>(reach.h), -1);
    for (int t = 0; t + 2 < indexCount; t += 3) {
        // SDL cuts each corner to whole pixels (toward zero) and tests a
        // pixel's centre; in half pixels both are whole numbers, corners
        // even and centres odd.
        long long x[3], y[3];
        for (int k = 0; k < 3; ++k) {
            const SDL_FPoint& p = vertices[indices[t + k]].position;
            x[k] = 2LL * static_cast<int>(p.x);
            y[k] = 2LL * static_cast<int>(p.y);
        }
        const long long area = (x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]);
        if (area == 0) continue;
        if (area < 0) {
            std::swap(x[1], x[2]);
            std::swap(y[1], y[2]);
        }
        const long long top = std::min({y[0], y[1], y[2]}) / 2, bottom = std::max({y[0], y[1], y[2]}) / 2;
        const int row0 = static_cast<int>(std::max<long long>(top, reach.y));
        const int row1 = static_cast<int>(std::min<long long>(bottom, reach.y + reach.h));
        if (row0 >= row1) continue;
        const SDL_Color c = vertices[indices[t]].color;
        const uint32_t value = (static_cast<uint32_t>(c.a) << 24) | (static_cast<uint32_t>(c.r) << 16) |
                               (static_cast<uint32_t>(c.g) << 8) | static_cast<uint32_t>(c.b);
        const bool opaque = c.a == 255;
        // A pixel centre (px, py) is inside the edge from corner e to f
        // where (xf - xe) (py - ye) - (yf - ye) (px - xe) >= need, need 0 for
        // an edge that runs up the screen and 1 for one that runs down: a
        // centre on an edge two triangles share counts for one of them.
        // With px = 2 col + 1 that bounds the column by n / (2 d), d = yf - ye,
        // n = (xf - xe) (py - ye) + d (xe - 1) - need: from above when d > 0,
        // from below (ceil(n / (2 d)) = -floor(n / (-2 d))) when d < 0; n grows
        // by 2 (xf - xe) a row. An edge along a row bounds nothing: centres
        // never lie on it, and every row between the corners is on its
        // inner side.
        // At most two edges bound each side; a missing one bounds nothing.
        FlatFloorStep upper[2], lower[2];
        for (FlatFloorStep& b : upper) b.Start(reach.x + reach.w, 0, 1);
        for (FlatFloorStep& b : lower) b.Start(-reach.x, 0, 1);
        int uppers = 0, lowers = 0;
        for (int e = 0; e < 3; ++e) {
            const int f = (e + 1) % 3;
            const long long d = y[f] - y[e];
            if (d == 0) continue;
            const long long need = d < 0 ? 0 : 1;
            const long long py = 2LL * row0 + 1;
            const long long n = (x[f] - x[e]) * (py - y[e]) + d * (x[e] - 1) - need;
            if (d > 0) upper[uppers++].Start(n, 2 * (x[f] - x[e]), 2 * d);
            else lower[lowers++].Start(n, 2 * (x[f] - x[e]), -2 * d);
        }
        const long long right = reach.x + reach.w - 1;
        for (int row = row0; row < row1; ++row) {
            const long long lo = std::max({static_cast<long long>(reach.x), -lower[0].q, -lower[1].q});
            const long long hi = std::min({right, upper[0].q, upper[1].q});
            upper[0].Next();
            upper[1].Next();
            lower[0].Next();
            lower[1].Next();
            if (lo > hi) continue;
            const size_t r = static_cast<size_t>(row - reach.y);
            const int x0 = static_cast<int>(lo) - reach.x, x1 = static_cast<int>(hi) - reach.x;
            rowX0_[r] = std::min(rowX0_[r], x0);
            rowX1_[r] = std::max(rowX1_[r], x1);
            uint32_t* p = canvas_.data() + r * w + static_cast<size_t>(x0);
            const int n = x1 - x0 + 1;
            // A pixel covered before blends twice with SDL; only an opaque
            // cover hides what was under it. (Runs are a few pixels long:
            // one pass both looks and fills; a refused call is cleared.)
            uint32_t before = 0;
            for (int i = 0; i < n; ++i) {
                before |= p[i];
                p[i] = value;
            }
            if (before != 0 && !opaque) return false;
        }
    }
    return true;
}

void FlatTriangles::Uncover(int w) {
    for (size_t r = 0; r < rowX0_.size(); ++r)
        if (rowX0_[r] <= rowX1_[r])
            std::fill(canvas_.data() + r * static_cast<size_t>(w) + static_cast<size_t>(rowX0_[r]),
                      canvas_.data() + r * static_cast<size_t>(w) + static_cast<size_t>(rowX1_[r]) + 1, 0u);
}

bool FlatTriangles::Draw(SDL_Renderer* renderer, const SDL_Rect& reach, const SDL_Vertex* vertices, int vertexCount,
                         const int* indices, int indexCount) {
    if (!renderer || reach.w <= 0 || reach.h <= 0 || indexCount <= 0 || indexCount % 3 != 0) return false;
    if (targetFormat_ != SDL_PIXELFORMAT_ARGB8888) return false;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer, &sx, &sy);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer, &viewport);
    if (sx != 1 || sy != 1 || viewport.x != 0 || viewport.y != 0) return false;
    for (int t = 0; t < indexCount; t += 3) {
        const int i0 = indices[t], i1 = indices[t + 1], i2 = indices[t + 2];
        if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= vertexCount || i1 >= vertexCount || i2 >= vertexCount) return false;
        const SDL_Vertex &a = vertices[i0], &b = vertices[i1], &c = vertices[i2];
        if (!FlatSameColor(a.color, b.color) || !FlatSameColor(a.color, c.color) || a.color.a == 0) return false;
        for (const SDL_Vertex* v : {&a, &b, &c})
            if (!(std::fabs(v->position.x) < kFlatCornerLimit) || !(std::fabs(v->position.y) < kFlatCornerLimit))
                return false;
        if (FlatHalfRectangle(a.position, b.position, c.position)) return false;
    }
    if (picture_ && renderer_ != renderer) Drop();
    if (picture_ && (width_ < reach.w || height_ < reach.h)) {
        // Grown to the largest asked for, and kept.
        SDL_DestroyTexture(picture_);
        picture_ = nullptr;
    }
    if (!picture_) {
        width_ = std::max(width_, reach.w);
        height_ = std::max(height_, reach.h);
        picture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width_, height_);
        if (!picture_) {
            Drop();
            return false;
        }
        renderer_ = renderer;
        SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_BLEND);
    }
    const bool covered = Cover(reach, vertices, indices, indexCount);
    // Bands of rows over the columns their rows cover.
    bands_.clear();
    for (int y0 = 0; covered && y0 < reach.h; y0 += kFlatBandRows) {
        const int y1 = std::min(reach.h, y0 + kFlatBandRows);
        int x0 = reach.w, x1 = -1;
        for (int r = y0; r < y1; ++r) {
            x0 = std::min(x0, rowX0_[static_cast<size_t>(r)]);
            x1 = std::max(x1, rowX1_[static_cast<size_t>(r)]);
        }
        if (x0 <= x1) bands_.push_back({y0, y1, x0, x1 + 1});
    }
    bool shown = covered;
    if (covered && !bands_.empty()) {
        const SDL_Rect part{0, 0, reach.w, reach.h};
        void* locked = nullptr;
        int pitch = 0;
        shown = SDL_LockTexture(picture_, &part, &locked, &pitch) == 0 && locked;
        if (shown) {
            for (const Band& b : bands_)
                for (int r = b.y0; r < b.y1; ++r)
                    std::memcpy(static_cast<uint8_t*>(locked) + static_cast<size_t>(r) * static_cast<size_t>(pitch) +
                                    static_cast<size_t>(b.x0) * 4,
                                canvas_.data() + static_cast<size_t>(r) * static_cast<size_t>(reach.w) +
                                    static_cast<size_t>(b.x0),
                                static_cast<size_t>(b.x1 - b.x0) * 4);
            SDL_UnlockTexture(picture_);
        }
    }
    Uncover(reach.w);
    if (!shown) return false;
    for (const Band& b : bands_) {
        const SDL_Rect from{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
        const SDL_Rect to{reach.x + b.x0, reach.y + b.y0, from.w, from.h};
        SDL_RenderCopy(renderer, picture_, &from, &to);
    }
    return true;
}

}  // namespace eng
