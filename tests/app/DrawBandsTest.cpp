// A picture drawn band by band (transparent margins skipped, opaque
// middles copied without blending, from a tinted picture when it is drawn
// tinted) must give exactly the pixels that
// blending all of it in one copy gives on SDL's software renderer: plain,
// tinted, see-through, cut by the clip or the screen's edge, part of the
// picture only, and replayed into a part of the screen only.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/backend/sdl/DrawOps.h"
#include "engine/backend/sdl/QuadPicture.h"

using namespace eng;

namespace {

constexpr int kBandScreenW = 160, kBandScreenH = 120;

// RGBA rows of a w x h picture: a shape (rectangle, rounded panel, disc or
// turned square) with a soft rim, a see-through stripe and a hole, over
// wholly transparent margins; colours vary texel to texel.
std::vector<uint8_t> BandPicture(int w, int h, int shape, uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
    const float cx = w / 2.0f, cy = h / 2.0f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float px = x + 0.5f - cx, py = y + 0.5f - cy;
            float inside = 0;  // distance inside the shape's edge, in texels
            switch (shape) {
                case 0: inside = std::min(cx - 3 - std::fabs(px), cy - 2 - std::fabs(py)); break;
                case 1: {
                    const float r = 6, ex = std::max(0.0f, std::fabs(px) - (cx - 2 - r)),
                                ey = std::max(0.0f, std::fabs(py) - (cy - 2 - r));
                    inside = r - std::hypot(ex, ey);
                    break;
                }
                case 2: inside = std::min(cx, cy) - 2 - std::hypot(px, py); break;
                default: inside = std::min(cx, cy) * 0.9f - (std::fabs(px) + std::fabs(py)); break;
            }
            int alpha = inside >= 1.5f ? 255 : inside <= 0 ? 0 : static_cast<int>(inside / 1.5f * 255);
            if (alpha == 255 && y == h / 3) alpha = 128;             // a see-through stripe
            if (std::hypot(px - 2, py + 1) < 2.5f) alpha = 0;        // a hole in the middle
            uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
            p[0] = static_cast<uint8_t>(random() & 255);
            p[1] = static_cast<uint8_t>(random() & 255);
            p[2] = static_cast<uint8_t>(random() & 255);
            p[3] = static_cast<uint8_t>(alpha);
        }
    return rgba;
}

struct BandCanvas {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    BandCanvas() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kBandScreenW, kBandScreenH, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    }
    ~BandCanvas() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    // A background of every colour, some of it see-through.
    void Clear() {
        std::mt19937 random(7);
        for (int y = 0; y < kBandScreenH; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < kBandScreenW; ++x) row[x] = static_cast<uint32_t>(random()) | (x % 5 == 0 ? 0u : 0xFF000000u);
        }
    }
    std::vector<uint32_t> Pixels() {
        SDL_RenderFlush(renderer);
        std::vector<uint32_t> out;
        for (int y = 0; y < kBandScreenH; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
            out.insert(out.end(), row, row + kBandScreenW);
        }
        return out;
    }
};

SDL_Texture* BandUpload(SDL_Renderer* renderer, const std::vector<uint8_t>& rgba, int w, int h) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    std::vector<uint8_t> argb(rgba.size());
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4, SDL_PIXELFORMAT_ARGB8888, argb.data(), w * 4);
    SDL_UpdateTexture(t, nullptr, argb.data(), w * 4);
    return t;
}

struct BandCase {
    const char* what;
    int w, h, shape;
    SDL_Color mod;
    SDL_Rect src;  // w 0: the whole picture
    SDL_Point at;
    SDL_Rect clip;
    SDL_Rect area;  // replayed into
};

void PrintTo(const BandCase& c, std::ostream* os) { *os << c.what; }

class DrawBands : public ::testing::TestWithParam<BandCase> {
protected:
    static void SetUpTestSuite() { SDL_Init(0); }
};

TEST_P(DrawBands, SameAsOneBlendedCopy) {
    const BandCase& c = GetParam();
    BandCanvas canvas;
    ASSERT_TRUE(canvas.renderer) << SDL_GetError();
    const std::vector<uint8_t> rgba = BandPicture(c.w, c.h, c.shape, 11);
    SDL_Texture* texture = BandUpload(canvas.renderer, rgba, c.w, c.h);
    ASSERT_TRUE(texture);
    auto bands = std::make_shared<const CoverBands>(CoverBandsOf(rgba.data(), c.w * 4, c.w, c.h));
    // The shape's margins are cut off, and some middle is opaque.
    ASSERT_FALSE(bands->empty());
    bool margins = false, middles = false;
    for (const CoverBand& b : *bands) {
        margins |= b.x0 > 0 || b.x1 < c.w;
        middles |= b.opaqueX1 > b.opaqueX0;
    }
    EXPECT_TRUE(margins);
    // A turned square's opaque middle narrows row by row: its bands may
    // well blend all of it.
    if (c.shape != 3) EXPECT_TRUE(middles);

    const SDL_Rect src = c.src.w > 0 ? c.src : SDL_Rect{0, 0, c.w, c.h};
    const SDL_Rect dst{c.at.x, c.at.y, src.w, src.h};
    // A tinted copy takes its opaque middles from the picture tinted once.
    const bool tint = c.mod.r != 255 || c.mod.g != 255 || c.mod.b != 255;
    std::vector<uint8_t> tintedPixels = rgba;
    TintPixels(tintedPixels.data(), c.w * 4, c.w, c.h, c.mod);
    SDL_Texture* tinted = tint ? BandUpload(canvas.renderer, tintedPixels, c.w, c.h) : nullptr;
    DrawOps whole, banded;
    whole.Copy(texture, 1, true, c.clip, src, dst, c.mod);
    banded.Copy(texture, 1, c.clip, src, dst, c.mod, bands, tinted);

    canvas.Clear();
    whole.Replay(canvas.renderer, c.area);
    const std::vector<uint32_t> want = canvas.Pixels();
    canvas.Clear();
    banded.Replay(canvas.renderer, c.area);
    const std::vector<uint32_t> got = canvas.Pixels();
    canvas.Clear();
    const std::vector<uint32_t> before = canvas.Pixels();

    int differing = 0, changed = 0;
    for (size_t i = 0; i < want.size(); ++i) {
        differing += want[i] != got[i];
        changed += want[i] != before[i];
    }
    EXPECT_GT(changed, 0) << "the copy drew nothing";
    EXPECT_EQ(differing, 0) << c.what;
    // What the banded copy may change lies inside what the whole one may.
    ASSERT_EQ(banded.size(), 1u);
    const SDL_Rect& b = banded[0].bounds;
    const SDL_Rect& w = whole[0].bounds;
    EXPECT_TRUE(b.x >= w.x && b.y >= w.y && b.x + b.w <= w.x + w.w && b.y + b.h <= w.y + w.h);
    if (tinted) SDL_DestroyTexture(tinted);
    SDL_DestroyTexture(texture);
}

constexpr SDL_Rect kBandAll{0, 0, kBandScreenW, kBandScreenH};
constexpr SDL_Color kBandPlain{255, 255, 255, 255};

INSTANTIATE_TEST_SUITE_P(
    Copies, DrawBands,
    ::testing::Values(BandCase{"plain rectangle", 64, 48, 0, kBandPlain, {}, {20, 30}, kBandAll, kBandAll},
                      BandCase{"rounded panel", 90, 60, 1, kBandPlain, {}, {10, 10}, kBandAll, kBandAll},
                      BandCase{"disc", 70, 70, 2, kBandPlain, {}, {40, 20}, kBandAll, kBandAll},
                      BandCase{"turned square", 80, 80, 3, kBandPlain, {}, {30, 15}, kBandAll, kBandAll},
                      BandCase{"tinted", 90, 60, 1, {200, 120, 60, 255}, {}, {10, 10}, kBandAll, kBandAll},
                      BandCase{"tinted rectangle", 64, 48, 0, {170, 150, 130, 255}, {}, {20, 30}, kBandAll, kBandAll},
                      BandCase{"see-through", 70, 70, 2, {255, 255, 255, 140}, {}, {40, 20}, kBandAll, kBandAll},
                      BandCase{"tinted and see-through", 80, 80, 3, {90, 220, 130, 200}, {}, {30, 15}, kBandAll, kBandAll},
                      BandCase{"past the screen's edges", 90, 70, 1, kBandPlain, {}, {110, -25}, kBandAll, kBandAll},
                      BandCase{"cut by the clip", 90, 60, 1, {230, 230, 255, 255}, {}, {10, 10}, {25, 20, 50, 40}, kBandAll},
                      BandCase{"part of the picture", 80, 80, 3, kBandPlain, {13, 9, 50, 61}, {20, 20}, kBandAll, kBandAll},
                      BandCase{"replayed into a part", 90, 60, 1, kBandPlain, {}, {10, 10}, kBandAll, {30, 25, 41, 33}}),
    [](const ::testing::TestParamInfo<BandCase>& info) {
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });

// A turned picture made on the CPU, drawn by bands, matches its one copy
// too (its corners are wide transparent margins).
TEST(DrawBandsTurned, TurnedPictureSameAsOneBlendedCopy) {
    SDL_Init(0);
    BandCanvas canvas;
    ASSERT_TRUE(canvas.renderer);
    const int tw = 24, th = 16;
    const std::vector<uint8_t> texels = BandPicture(tw, th, 0, 5);
    const SDL_Color white{255, 255, 255, 255};
    const float k = std::cos(0.5f), s = std::sin(0.5f);
    auto corner = [&](float x, float y, float u, float v) {
        return SDL_Vertex{{80 + 3 * (x * k - y * s), 60 + 3 * (x * s + y * k)}, white, {u, v}};
    };
    const SDL_Vertex q[4] = {corner(-12, -8, 0, 0), corner(12, -8, 1, 0), corner(12, 8, 1, 1), corner(-12, 8, 0, 1)};
    const SDL_Rect area{30, 15, 100, 90};
    std::vector<uint8_t> picture;
    ASSERT_TRUE(QuadPicture(q, texels.data(), tw, th, true, area, picture));
    SDL_Texture* texture = BandUpload(canvas.renderer, picture, area.w, area.h);
    auto bands = std::make_shared<const CoverBands>(CoverBandsOf(picture.data(), area.w * 4, area.w, area.h));
    DrawOps whole, banded;
    whole.Copy(texture, 1, true, kBandAll, {0, 0, area.w, area.h}, area, white);
    banded.Copy(texture, 1, kBandAll, {0, 0, area.w, area.h}, area, white, bands);
    canvas.Clear();
    whole.Replay(canvas.renderer, kBandAll);
    const std::vector<uint32_t> want = canvas.Pixels();
    canvas.Clear();
    banded.Replay(canvas.renderer, kBandAll);
    EXPECT_EQ(canvas.Pixels(), want);
    SDL_DestroyTexture(texture);
}

// Triangles whose corners are all wholly transparent, plain or textured,
// leave every pixel as it was on SDL's software renderer: the drawer may
// leave them out.
TEST(DrawBandsTurned, WhollyTransparentTrianglesChangeNoPixel) {
    SDL_Init(0);
    BandCanvas canvas;
    ASSERT_TRUE(canvas.renderer);
    const std::vector<uint8_t> rgba = BandPicture(32, 32, 1, 9);
    SDL_Texture* texture = BandUpload(canvas.renderer, rgba, 32, 32);
    for (SDL_Texture* with : {static_cast<SDL_Texture*>(nullptr), texture}) {
        // A fan over most of the screen, in several colours.
        std::vector<SDL_Vertex> fan{{{80, 10}, {255, 0, 0, 0}, {0.5f, 0}}};
        std::vector<int> indices;
        for (int k = 0; k <= 12; ++k) {
            const float a = 0.3f + 0.2f * static_cast<float>(k);
            fan.push_back({{80 + 150 * std::cos(a), 10 + 150 * std::sin(a)},
                           {static_cast<uint8_t>(20 * k), 200, 90, 0},
                           {static_cast<float>(k) / 12, 1}});
            if (k > 0) indices.insert(indices.end(), {0, k, k + 1});
        }
        DrawOps ops;
        ops.Triangles(with, 1, SDL_ScaleModeLinear, kBandAll, fan.data(), static_cast<int>(fan.size()), indices.data(),
                      static_cast<int>(indices.size()));
        canvas.Clear();
        const std::vector<uint32_t> before = canvas.Pixels();
        EXPECT_GT(ops.Replay(canvas.renderer, kBandAll), 0);
        EXPECT_EQ(canvas.Pixels(), before) << (with ? "textured" : "plain");
        // The same fan a little opaque does change them.
        for (SDL_Vertex& v : fan) v.color.a = 40;
        DrawOps shown;
        shown.Triangles(with, 1, SDL_ScaleModeLinear, kBandAll, fan.data(), static_cast<int>(fan.size()), indices.data(),
                        static_cast<int>(indices.size()));
        shown.Replay(canvas.renderer, kBandAll);
        EXPECT_NE(canvas.Pixels(), before);
    }
    SDL_DestroyTexture(texture);
}

}  // namespace

namespace {

// A band's edges are exact: its first and last columns that are not wholly
// clear, and its longest wholly opaque run (the first of equals), whatever
// the lengths of the clear margins, of the runs and of the see-through
// texels between them. Rows of one band are alike, so the band is the row.
TEST(DrawBandsEdges, ClearMarginsAndOpaqueRunsFoundToTheColumn) {
    std::mt19937 random(11);
    auto length = [&](int most) { return static_cast<int>(random() % static_cast<unsigned>(most + 1)); };
    for (int trial = 0; trial < 300; ++trial) {
        std::vector<uint8_t> alpha;
        const int leftMargin = length(19), rightMargin = length(19);
        alpha.insert(alpha.end(), static_cast<size_t>(leftMargin), 0);
        const int x0 = static_cast<int>(alpha.size());
        // See-through stretches (a clear texel inside the longer ones) between
        // opaque runs; the longest run, 60 to 69 columns, comes once.
        const int longest = 60 + length(9), runs = 1 + length(4), longestAt = length(runs - 1);
        int opaqueX0 = 0;
        auto seeThrough = [&] {
            const int n = 1 + length(6);
            for (int i = 0; i < n; ++i) alpha.push_back(i == 1 && n > 2 ? 0 : static_cast<uint8_t>(1 + random() % 254));
        };
        seeThrough();
        for (int run = 0; run < runs; ++run) {
            const int n = run == longestAt ? longest : 1 + length(longest - 2);
            if (run == longestAt) opaqueX0 = static_cast<int>(alpha.size());
            alpha.insert(alpha.end(), static_cast<size_t>(n), 255);
            seeThrough();
        }
        const int x1 = static_cast<int>(alpha.size());
        alpha.insert(alpha.end(), static_cast<size_t>(rightMargin), 0);
        const int w = static_cast<int>(alpha.size()), h = 8;
        std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
                p[0] = static_cast<uint8_t>(x);
                p[1] = static_cast<uint8_t>(y);
                p[2] = 90;
                p[3] = alpha[static_cast<size_t>(x)];
            }
        const CoverBands bands = CoverBandsOf(rgba.data(), w * 4, w, h);
        ASSERT_EQ(bands.size(), 1u) << "trial " << trial;
        const CoverBand& b = bands[0];
        EXPECT_EQ(b.y0, 0);
        EXPECT_EQ(b.y1, h);
        EXPECT_EQ(b.x0, x0) << "trial " << trial;
        EXPECT_EQ(b.x1, x1) << "trial " << trial;
        EXPECT_EQ(b.opaqueX0, opaqueX0) << "trial " << trial;
        EXPECT_EQ(b.opaqueX1, opaqueX0 + longest) << "trial " << trial;
    }
}

}  // namespace
