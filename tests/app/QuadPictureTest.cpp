// A turned, sheared or scaled quad made into the pixels of its screen area
// gives exactly the pixels the plain per-pixel making gives (kept here as
// the reference: every pixel of the area tested on its own), nearest or
// bilinear, mirrored, cut by the area, and in the screen's byte order;
// over clear, one-coloured and noisy texels, upright or turned a quarter,
// and sampled past the texture's edges.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "engine/backend/sdl/QuadPicture.h"

using namespace eng;

namespace {

inline uint32_t ReferenceLerp(uint32_t a, uint32_t b, uint32_t w) {
    const uint32_t rb = (((a & 0xFF00FFu) * (256 - w) + (b & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
    const uint32_t ga = (((a >> 8) & 0xFF00FFu) * (256 - w) + ((b >> 8) & 0xFF00FFu) * w) & 0xFF00FF00u;
    return rb | ga;
}


bool ReferenceQuadPicture(const SDL_Vertex q[4], const uint8_t* texels, int width, int height, bool linear, const SDL_Rect& area,
                 std::vector<uint8_t>& rgba) {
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
        for (int px = x0; px < x1; ++px, ++out, fu += fixedUStep, fv += fixedVStep) {
            const double s = s0 + isx * px, t = tt0 + itx * px;
            if (s < 0 || s >= 1 || t < 0 || t >= 1) continue;
            const int xf = static_cast<int>(fu >> 16), yf = static_cast<int>(fv >> 16);
            if (!linear) {
                const uint32_t c = texel(std::clamp(xf, 0, maxX), std::clamp(yf, 0, maxY));
                std::memcpy(out, &c, 4);
                continue;
            }
            const auto wx = static_cast<uint32_t>((fu >> 8) & 255), wy = static_cast<uint32_t>((fv >> 8) & 255);
            const int xa = std::clamp(xf, 0, maxX), xb = std::clamp(xf + 1, 0, maxX);
            const int ya = std::clamp(yf, 0, maxY), yb = std::clamp(yf + 1, 0, maxY);
            const uint32_t c = ReferenceLerp(ReferenceLerp(texel(xa, ya), texel(xb, ya), wx), ReferenceLerp(texel(xa, yb), texel(xb, yb), wx), wy);
            std::memcpy(out, &c, 4);
        }
    }
    return true;
}


// Noise: every texel random. Patches: blocks of clear texels, of one
// colour, of clear texels that keep a colour, and of noise, so samples fall
// wholly in, wholly out of and across see-through parts.
enum class Texels { Noise, Patches };

struct QuadCase {
    const char* what;
    float turn, scaleX, scaleY, shear;
    bool linear, mirrored;
    SDL_Rect area;  // w 0: the quad's whole reach
    Texels texels = Texels::Noise;
    float past = 0;  // texture coordinates run from -past to 1 + past: beyond both edges
};

std::vector<uint8_t> QuadTexels(Texels kind, int w, int h) {
    std::mt19937 random(3);
    std::vector<uint8_t> texels(static_cast<size_t>(w) * h * 4);
    for (auto& b : texels) b = static_cast<uint8_t>(random() & 255);
    if (kind == Texels::Noise) return texels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* t = &texels[(static_cast<size_t>(y) * w + x) * 4];
            switch ((x / 4 + 2 * (y / 3)) % 4) {
                case 0: std::memset(t, 0, 4); break;
                case 1: t[0] = 200, t[1] = 40, t[2] = 90, t[3] = 255; break;
                case 2: t[3] = 0; break;
                default: break;
            }
        }
    return texels;
}

void PrintTo(const QuadCase& c, std::ostream* os) { *os << c.what; }

class QuadPictureExact : public ::testing::TestWithParam<QuadCase> {};

TEST_P(QuadPictureExact, SameAsEveryPixelTested) {
    const QuadCase& c = GetParam();
    const int tw = 23, th = 17;
    const std::vector<uint8_t> texels = QuadTexels(c.texels, tw, th);
    const float k = std::cos(c.turn), s = std::sin(c.turn);
    const SDL_Color white{255, 255, 255, 255};
    auto corner = [&](float x, float y, float u, float v) {
        const float sx = x * c.scaleX + y * c.shear, sy = y * c.scaleY;
        if (c.mirrored) u = 1 - u;
        u = -c.past + u * (1 + 2 * c.past);
        v = -c.past + v * (1 + 2 * c.past);
        return SDL_Vertex{{100.3f + sx * k - sy * s, 90.7f + sx * s + sy * k}, white, {u, v}};
    };
    const SDL_Vertex q[4] = {corner(-11.5f, -8.5f, 0, 0), corner(11.5f, -8.5f, 1, 0), corner(11.5f, 8.5f, 1, 1),
                             corner(-11.5f, 8.5f, 0, 1)};
    SDL_Rect area = c.area;
    if (area.w == 0) {
        float x0 = q[0].position.x, x1 = x0, y0 = q[0].position.y, y1 = y0;
        for (const SDL_Vertex& v : q) {
            x0 = std::min(x0, v.position.x);
            x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y);
            y1 = std::max(y1, v.position.y);
        }
        area = {static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
                static_cast<int>(std::ceil(x1) - std::floor(x0)), static_cast<int>(std::ceil(y1) - std::floor(y0))};
    }
    std::vector<uint8_t> want, got, swapped;
    ASSERT_TRUE(ReferenceQuadPicture(q, texels.data(), tw, th, c.linear, area, want));
    ASSERT_TRUE(QuadPicture(q, texels.data(), tw, th, c.linear, area, got));
    ASSERT_TRUE(QuadPicture(q, texels.data(), tw, th, c.linear, area, swapped, true));
    ASSERT_EQ(got.size(), want.size());
    int painted = 0, differing = 0, swapDiffering = 0;
    for (size_t i = 0; i < want.size(); i += 4) {
        painted += want[i + 3] != 0 || want[i] != 0;
        differing += std::memcmp(&want[i], &got[i], 4) != 0;
        const uint8_t bgra[4] = {want[i + 2], want[i + 1], want[i], want[i + 3]};
        swapDiffering += std::memcmp(bgra, &swapped[i], 4) != 0;
    }
    EXPECT_GT(painted, 50);
    EXPECT_EQ(differing, 0) << c.what;
    EXPECT_EQ(swapDiffering, 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Quads, QuadPictureExact,
    ::testing::Values(QuadCase{"turned a little, bilinear", 0.2f, 3, 3, 0, true, false, {}},
                      QuadCase{"turned, nearest", 0.9f, 2.5f, 2.5f, 0, false, false, {}},
                      QuadCase{"turned past a quarter", 2.1f, 2, 3, 0, true, false, {}},
                      QuadCase{"sheared", 0.3f, 2, 2, 1.2f, true, false, {}},
                      QuadCase{"shrunk", 0.6f, 0.7f, 0.5f, 0, true, false, {}},
                      QuadCase{"mirrored", 0.5f, 2, 2, 0, true, true, {}},
                      QuadCase{"cut by the screen's edge", 0.7f, 3, 3, 0, true, false, {90, 70, 40, 25}},
                      QuadCase{"see-through patches, bilinear", 0.4f, 3, 3, 0, true, false, {}, Texels::Patches},
                      QuadCase{"see-through patches, nearest", 0.4f, 3, 3, 0, false, false, {}, Texels::Patches},
                      QuadCase{"see-through patches, grown large", 1.3f, 7, 6, 0, true, false, {}, Texels::Patches},
                      QuadCase{"see-through patches, shrunk", 2.6f, 0.6f, 0.8f, 0, true, false, {}, Texels::Patches},
                      QuadCase{"see-through patches, mirrored", 0.5f, 2, 2, 0, true, true, {}, Texels::Patches},
                      QuadCase{"see-through patches, cut by the screen's edge", 0.7f, 4, 4, 0, true, false, {60, 50, 50, 40},
                               Texels::Patches},
                      QuadCase{"upright, rows along the texture's rows", 0, 3, 2, 0, true, false, {}, Texels::Patches},
                      QuadCase{"a quarter turn, rows along its columns", 1.5707964f, 3, 2, 0, true, false, {},
                               Texels::Patches},
                      QuadCase{"upright, nearest", 0, 2.5f, 3, 0, false, false, {}, Texels::Patches},
                      QuadCase{"sampled past the texture's edges, bilinear", 0.3f, 3, 3, 0, true, false, {}, Texels::Noise, 0.3f},
                      QuadCase{"sampled past the texture's edges, nearest", 0.3f, 3, 3, 0, false, false, {}, Texels::Noise, 0.3f},
                      QuadCase{"sampled past the edges, upright", 0, 3, 3, 0, true, false, {}, Texels::Patches, 0.2f}),
    [](const ::testing::TestParamInfo<QuadCase>& info) {
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });

}  // namespace

namespace {

// The software screen's layout made from RGBA rows equals SDL's own
// conversion, padded source rows and odd widths included.
TEST(RedBlueSwappedTest, SameAsSdlsConversion) {
    for (const auto [w, h, pad] : {std::tuple{1, 1, 0}, std::tuple{7, 3, 12}, std::tuple{33, 5, 4}, std::tuple{64, 2, 0}}) {
        const int pitch = w * 4 + pad;
        std::mt19937 random(static_cast<unsigned>(w * 31 + h));
        std::vector<uint8_t> rgba(static_cast<size_t>(pitch) * h);
        for (auto& b : rgba) b = static_cast<uint8_t>(random() & 255);
        std::vector<uint8_t> want(static_cast<size_t>(w) * h * 4), got(want.size(), 0xAB);
        ASSERT_EQ(SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, rgba.data(), pitch, SDL_PIXELFORMAT_BGRA32, want.data(), w * 4),
                  0);
        RedBlueSwapped(rgba.data(), pitch, w, h, got.data());
        EXPECT_EQ(got, want) << w << " x " << h << ", " << pad << " bytes of padding";
    }
}

}  // namespace
