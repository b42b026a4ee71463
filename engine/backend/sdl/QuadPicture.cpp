#include "engine/backend/sdl/QuadPicture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace eng {
namespace {

// a + (b - a) w / 256 in each byte of the two pixels, w from 0 to 255.
inline uint32_t Lerp(uint32_t a, uint32_t b, uint32_t w) {
    const uint32_t rb = (((a & 0xFF00FFu) * (256 - w) + (b & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
    const uint32_t ga = (((a >> 8) & 0xFF00FFu) * (256 - w) + ((b >> 8) & 0xFF00FFu) * w) & 0xFF00FF00u;
    return rb | ga;
}

// The blend works byte by byte, so red and blue may trade places after it:
// the bytes reversed (A B G R), then turned a byte round (B G R A).
inline uint32_t QuadSwapRedBlue(uint32_t c) { return std::rotr(__builtin_bswap32(c), 8); }

// floor(a / b) for b > 0.
inline int64_t QuadFloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// The steps k (within [kLo, kHi], narrowed in place) for which
// f + k * step lies in [lo, hi].
void QuadNarrowSteps(int64_t f, int64_t step, int64_t lo, int64_t hi, int64_t& kLo, int64_t& kHi) {
    if (step == 0) {
        if (f < lo || f > hi) kHi = kLo - 1;
        return;
    }
    int64_t a, b;
    if (step > 0) {
        a = -QuadFloorDiv(f - lo, step);  // ceil((lo - f) / step)
        b = QuadFloorDiv(hi - f, step);
    } else {
        a = -QuadFloorDiv(hi - f, -step);  // ceil((f - hi) / -step)
        b = QuadFloorDiv(f - lo, -step);
    }
    kLo = std::max(kLo, a);
    kHi = std::min(kHi, b);
}

// One row's pixels whose samples (and, bilinear, their right and lower
// neighbours) all lie inside the texture, so no clamping is needed. Four
// equal texels give that texel, as the blend would (a clear one too).
// Kept out of line: inside the caller it runs short of registers.
template <bool Linear, bool Swap>
[[gnu::noinline]] void QuadInsideRun(uint32_t* out, int n, int64_t fu, int64_t fv, int64_t uStep, int64_t vStep,
                                     const uint8_t* texels, size_t width) {
    const size_t rowBytes = width * 4;
    for (uint32_t* const end = out + n; out != end; ++out, fu += uStep, fv += vStep) {
        const uint8_t* p = texels + static_cast<size_t>(fv >> 16) * rowBytes + static_cast<size_t>(fu >> 16) * 4;
        uint32_t c;
        std::memcpy(&c, p, 4);
        if constexpr (Linear) {
            uint32_t b, d, e;
            std::memcpy(&b, p + 4, 4);
            const uint8_t* below = p + rowBytes;
            std::memcpy(&d, below, 4);
            std::memcpy(&e, below + 4, 4);
            if (((c ^ b) | (c ^ d) | (c ^ e)) != 0) {
                const auto wx = static_cast<uint32_t>((fu >> 8) & 255), wy = static_cast<uint32_t>((fv >> 8) & 255);
                c = Lerp(Lerp(c, b, wx), Lerp(d, e, wx), wy);
            }
        }
        if constexpr (Swap) c = QuadSwapRedBlue(c);
        std::memcpy(out, &c, 4);
    }
}

}  // namespace

bool QuadPicture(const SDL_Vertex q[4], const uint8_t* texels, int width, int height, bool linear, const SDL_Rect& area,
                 std::vector<uint8_t>& rgba, bool redBlueSwapped) {
    if (!texels || width <= 0 || height <= 0 || area.w <= 0 || area.h <= 0) return false;
    const SDL_FPoint &p0 = q[0].position, &p1 = q[1].position, &p2 = q[2].position, &p3 = q[3].position;
    // A parallelogram: the diagonals share their middle.
    const float span = std::max({std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y), std::fabs(p3.x - p0.x), std::fabs(p3.y - p0.y)});
    const float tolerance = 1e-3f * std::max(1.0f, span);
    if (std::fabs(p0.x + p2.x - p1.x - p3.x) > tolerance || std::fabs(p0.y + p2.y - p1.y - p3.y) > tolerance) return false;
    // Screen point = p0 + s (p1 - p0) + t (p3 - p0); s and t from the inverse.
    const double ax = p1.x - p0.x, ay = p1.y - p0.y, bx = p3.x - p0.x, by = p3.y - p0.y;
    const double det = ax * by - ay * bx;
    if (std::fabs(det) < 1e-9) return false;
    const double isx = by / det, isy = -bx / det, itx = -ay / det, ity = ax / det;
    const SDL_FPoint &t0 = q[0].tex_coord, &t1 = q[1].tex_coord, &t3 = q[3].tex_coord;
    // Texel space, as the texture is sampled: u * width - 0.5 between centres.
    const double du_s = (t1.x - t0.x) * width, du_t = (t3.x - t0.x) * width;
    const double dv_s = (t1.y - t0.y) * height, dv_t = (t3.y - t0.y) * height;

    rgba.assign(static_cast<size_t>(area.w) * static_cast<size_t>(area.h) * 4, 0);
    const int maxX = width - 1, maxY = height - 1;
    auto texel = [&](int x, int y) {
        uint32_t c;
        std::memcpy(&c, texels + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4, 4);
        return c;
    };
    const double cx0 = area.x + 0.5 - p0.x;
    const double uBase = static_cast<double>(t0.x) * width, vBase = static_cast<double>(t0.y) * height;
    // Along a row u and v grow by fixed steps, taken in 16.16 fixed point.
    const double uStep = isx * du_s + itx * du_t, vStep = isx * dv_s + itx * dv_t;
    const auto fixedUStep = static_cast<int64_t>(std::llround(uStep * 65536)),
               fixedVStep = static_cast<int64_t>(std::llround(vStep * 65536));
    for (int py = 0; py < area.h; ++py) {
        const double cy = area.y + py + 0.5 - p0.y;
        const double s0 = isx * cx0 + isy * cy, tt0 = itx * cx0 + ity * cy;
        // The pixels of the row whose centres may lie inside, a pixel of
        // slack each side; the test below decides each one.
        double lo = 0, hi = area.w;
        auto narrow = [&](double f0, double df) {
            if (df == 0) {
                if (!(f0 >= 0 && f0 < 1)) hi = -1;
                return;
            }
            double a = (0 - f0) / df, b = (1 - f0) / df;
            if (a > b) std::swap(a, b);
            lo = std::max(lo, std::floor(a) - 1);
            hi = std::min(hi, std::ceil(b) + 1);
        };
        narrow(s0, isx);
        narrow(tt0, itx);
        if (!(hi > lo)) continue;
        const int x0 = static_cast<int>(lo), x1 = std::min(area.w, static_cast<int>(hi));
        const double sx0 = s0 + isx * x0, tx0 = tt0 + itx * x0;
        // Texel coordinates of the first pixel's centre, less half a texel
        // (bilinear weights count from texel centres).
        const double half = linear ? 0.5 : 0.0;
        int64_t fu = std::llround((uBase + sx0 * du_s + tx0 * du_t - half) * 65536);
        int64_t fv = std::llround((vBase + sx0 * dv_s + tx0 * dv_t - half) * 65536);
        auto* out = reinterpret_cast<uint32_t*>(&rgba[(static_cast<size_t>(py) * static_cast<size_t>(area.w) + static_cast<size_t>(x0)) * 4]);
        // s and t grow steadily along the row, so the pixels inside are one
        // run: its ends are found by the test, the pixels between need none.
        auto inside = [&](int px) {
            const double s = s0 + isx * px, t = tt0 + itx * px;
            return !(s < 0 || s >= 1 || t < 0 || t >= 1);
        };
        int first = x0, last = x1 - 1;
        while (first < x1 && !inside(first)) ++first;
        while (last >= first && !inside(last)) --last;
        if (first > last) continue;
        out += first - x0;
        fu += fixedUStep * (first - x0);
        fv += fixedVStep * (first - x0);
        // The sample at pixel first + k, clamped to the texture's edges.
        auto clampedSample = [&](int k) {
            const int64_t u = fu + fixedUStep * k, v = fv + fixedVStep * k;
            const int xf = static_cast<int>(u >> 16), yf = static_cast<int>(v >> 16);
            uint32_t c;
            if (!linear) {
                c = texel(std::clamp(xf, 0, maxX), std::clamp(yf, 0, maxY));
            } else {
                const auto wx = static_cast<uint32_t>((u >> 8) & 255), wy = static_cast<uint32_t>((v >> 8) & 255);
                const int xa = std::clamp(xf, 0, maxX), xb = std::clamp(xf + 1, 0, maxX);
                const int ya = std::clamp(yf, 0, maxY), yb = std::clamp(yf + 1, 0, maxY);
                c = Lerp(Lerp(texel(xa, ya), texel(xb, ya), wx), Lerp(texel(xa, yb), texel(xb, yb), wx), wy);
            }
            if (redBlueSwapped) c = QuadSwapRedBlue(c);
            std::memcpy(out + k, &c, 4);
        };
        // The run of pixels whose samples need no clamping (u and v move
        // steadily, so it is one run); the pixels before and after it are
        // clamped one by one.
        const int n = last - first + 1;
        int64_t kLo = 0, kHi = n - 1;
        constexpr int64_t kQuadFar = int64_t{1} << 52;
        if (std::llabs(fu) < kQuadFar && std::llabs(fv) < kQuadFar && std::llabs(fixedUStep) < kQuadFar &&
            std::llabs(fixedVStep) < kQuadFar) {
            const int64_t reachX = linear ? maxX : maxX + 1, reachY = linear ? maxY : maxY + 1;
            QuadNarrowSteps(fu, fixedUStep, 0, (reachX << 16) - 1, kLo, kHi);
            QuadNarrowSteps(fv, fixedVStep, 0, (reachY << 16) - 1, kLo, kHi);
        } else {
            kHi = kLo - 1;
        }
        if (kLo > kHi) {
            for (int k = 0; k < n; ++k) clampedSample(k);
            continue;
        }
        const int runStart = static_cast<int>(kLo), runEnd = static_cast<int>(kHi) + 1;
        for (int k = 0; k < runStart; ++k) clampedSample(k);
        const int64_t ru = fu + fixedUStep * runStart, rv = fv + fixedVStep * runStart;
        const auto w = static_cast<size_t>(width);
        uint32_t* run = out + runStart;
        const int runLength = runEnd - runStart;
        if (linear) {
            if (redBlueSwapped)
                QuadInsideRun<true, true>(run, runLength, ru, rv, fixedUStep, fixedVStep, texels, w);
            else
                QuadInsideRun<true, false>(run, runLength, ru, rv, fixedUStep, fixedVStep, texels, w);
        } else {
            if (redBlueSwapped)
                QuadInsideRun<false, true>(run, runLength, ru, rv, fixedUStep, fixedVStep, texels, w);
            else
                QuadInsideRun<false, false>(run, runLength, ru, rv, fixedUStep, fixedVStep, texels, w);
        }
        for (int k = runEnd; k < n; ++k) clampedSample(k);
    }
    return true;
}

void RedBlueSwapped(const uint8_t* rgba, int pitch, int w, int h, uint8_t* out) {
    if (!rgba || !out || w <= 0 || h <= 0) return;
    for (int y = 0; y < h; ++y) {
        const uint8_t* from = rgba + static_cast<size_t>(y) * static_cast<size_t>(pitch);
        uint8_t* to = out + static_cast<size_t>(y) * static_cast<size_t>(w) * 4;
        for (int x = 0; x < w; ++x) {
            uint32_t c;
            std::memcpy(&c, from + static_cast<size_t>(x) * 4, 4);
            // Masks and shifts, which the compiler does many pixels at a
            // time.
            c = (c & 0xFF00FF00u) | ((c >> 16) & 0xFFu) | ((c & 0xFFu) << 16);
            std::memcpy(to + static_cast<size_t>(x) * 4, &c, 4);
        }
    }
}

}  // namespace eng
