// Untextured flat-coloured triangles filled into one picture and blended
// once must give exactly the pixels SDL's software renderer gives when it
// fills and blends them one by one (SDL_RenderGeometry): fans round a
// point, thin slivers, meshes whose triangles share edges, corners cut at
// the screen's edge and by the clip, opaque and see-through colours, into
// a surface and into a target texture. What is not drawn alike is refused
// with no pixel changed.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/backend/sdl/DrawOps.h"
#include "engine/backend/sdl/FlatTriangles.h"

using namespace eng;

namespace {

constexpr int kFlatScreenW = 200, kFlatScreenH = 150;
constexpr SDL_Rect kFlatAll{0, 0, kFlatScreenW, kFlatScreenH};

struct FlatMesh {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

SDL_Vertex FlatCorner(float x, float y, SDL_Color c) { return SDL_Vertex{{x, y}, c, {0, 0}}; }

// A fan of `rays` triangles round (cx, cy) from angle a0 to a1, the rays
// `reach` long, each ray's length varied as a light cone's are by what
// they meet.
FlatMesh FlatFan(float cx, float cy, float a0, float a1, int rays, float reach, SDL_Color c, uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> shorter(0.4f, 1.0f);
    FlatMesh m;
    m.vertices.push_back(FlatCorner(cx, cy, c));
    for (int k = 0; k <= rays; ++k) {
        const float a = a0 + (a1 - a0) * static_cast<float>(k) / static_cast<float>(rays);
        const float r = reach * (k % 3 == 0 ? 1.0f : shorter(random));
        m.vertices.push_back(FlatCorner(cx + r * std::cos(a), cy + r * std::sin(a), c));
        if (k > 0) m.indices.insert(m.indices.end(), {0, k, k + 1});
    }
    return m;
}

// A grid of jittered corners cut into two triangles a cell: every inner
// edge is shared by two triangles. Whole-pixel corners put many pixel
// centres exactly on the shared edges.
FlatMesh FlatGrid(int cols, int rows, float x0, float y0, float cell, bool whole, uint32_t seed, bool colours) {
    std::mt19937 random(seed);
    // Sheared by more than the jitter, so that no edge lies along an axis.
    std::uniform_real_distribution<float> jitter(-1.4f, 1.4f);
    FlatMesh m;
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= cols; ++i) {
            float x = x0 + cell * static_cast<float>(i) + 3 * static_cast<float>(j) + jitter(random);
            float y = y0 + cell * static_cast<float>(j) + 3 * static_cast<float>(i) + jitter(random);
            if (whole) {
                x = std::round(x);
                y = std::round(y);
            }
            m.vertices.push_back(FlatCorner(x, y, {0, 0, 0, 0}));
        }
    // Corners hold one colour per triangle, so each triangle gets its own.
    FlatMesh out;
    std::uniform_int_distribution<int> channel(0, 255);
    const int stride = cols + 1;
    int n = 0;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            const int a = j * stride + i, b = a + 1, c = a + stride, d = c + 1;
            const int corners[2][3] = {{a, b, d}, {a, d, c}};
            for (const auto& tri : corners) {
                const SDL_Color col = colours ? SDL_Color{static_cast<uint8_t>(channel(random)),
                                                          static_cast<uint8_t>(channel(random)),
                                                          static_cast<uint8_t>(channel(random)),
                                                          static_cast<uint8_t>(60 + channel(random) % 150)}
                                              : SDL_Color{30, 160, 230, 120};
                for (int k : tri) {
                    SDL_Vertex v = m.vertices[static_cast<size_t>(k)];
                    v.color = col;
                    out.vertices.push_back(v);
                    out.indices.push_back(n++);
                }
            }
        }
    return out;
}

// Long triangles a pixel or less wide: crossing one another in every
// direction, or side by side, each at its own slope.
FlatMesh FlatSlivers(SDL_Color c, bool crossing) {
    FlatMesh m;
    int n = 0;
    for (int k = 0; k < 9; ++k) {
        const float w = 0.3f + 0.25f * static_cast<float>(k % 4);
        float x0, y0, x1, y1;
        if (crossing) {
            const float a = 0.35f * static_cast<float>(k);
            const float cx = 100 + 10 * std::cos(a * 3), cy = 75 + 8 * std::sin(a * 2);
            x0 = cx - 90 * std::cos(a);
            y0 = cy - 90 * std::sin(a);
            x1 = cx + 90 * std::cos(a);
            y1 = cy + 90 * std::sin(a);
        } else {
            x0 = 4.5f + static_cast<float>(k);
            y0 = 8 + 15 * static_cast<float>(k);
            x1 = 196 - 2 * static_cast<float>(k);
            y1 = y0 + 0.7f * static_cast<float>(k) - 3;
        }
        const float len = std::hypot(x1 - x0, y1 - y0), nx = -(y1 - y0) / len * w, ny = (x1 - x0) / len * w;
        m.vertices.push_back(FlatCorner(x0, y0, c));
        m.vertices.push_back(FlatCorner(x1 + nx, y1 + ny, c));
        m.vertices.push_back(FlatCorner(x1 - nx, y1 - ny, c));
        m.indices.insert(m.indices.end(), {n, n + 1, n + 2});
        n += 3;
    }
    return m;
}

FlatMesh FlatJoin(FlatMesh a, const FlatMesh& b) {
    const int base = static_cast<int>(a.vertices.size());
    a.vertices.insert(a.vertices.end(), b.vertices.begin(), b.vertices.end());
    for (int i : b.indices) a.indices.push_back(base + i);
    return a;
}

// A software renderer drawing into an ARGB8888 surface, or into an
// ARGB8888 target texture as the game's screen is.
struct FlatCanvas {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* target = nullptr;
    bool wantTexture = false;
    explicit FlatCanvas(bool intoTexture) : wantTexture(intoTexture) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kFlatScreenW, kFlatScreenH, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (renderer && intoTexture) {
            target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kFlatScreenW,
                                       kFlatScreenH);
            if (target) SDL_SetRenderTarget(renderer, target);
        }
    }
    ~FlatCanvas() {
        if (target) SDL_DestroyTexture(target);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    bool ok() const { return renderer && (target || !wantTexture); }
    // A background of every colour, some of it see-through.
    void Clear() {
        std::mt19937 random(3);
        std::vector<uint32_t> pixels(static_cast<size_t>(kFlatScreenW) * kFlatScreenH);
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = static_cast<uint32_t>(random()) | (i % 7 == 0 ? 0u : 0xFF000000u);
        SDL_RenderSetClipRect(renderer, nullptr);
        if (target) {
            SDL_UpdateTexture(target, nullptr, pixels.data(), kFlatScreenW * 4);
        } else {
            for (int y = 0; y < kFlatScreenH; ++y)
                std::memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch, &pixels[static_cast<size_t>(y) * kFlatScreenW],
                            kFlatScreenW * 4);
        }
    }
    std::vector<uint32_t> Pixels() {
        std::vector<uint32_t> out(static_cast<size_t>(kFlatScreenW) * kFlatScreenH);
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), kFlatScreenW * 4);
        return out;
    }
};

SDL_Rect FlatMeet(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r{};
    if (!SDL_IntersectRect(&a, &b, &r)) return SDL_Rect{0, 0, 0, 0};
    return r;
}

struct FlatCase {
    const char* what;
    FlatMesh mesh;
    SDL_Rect clip = kFlatAll;
    SDL_Rect area = kFlatAll;  // replayed into
};

void PrintTo(const FlatCase& c, std::ostream* os) { *os << c.what; }

constexpr SDL_Color kFlatCone{255, 0, 0, 102};
constexpr SDL_Color kFlatOpaque{40, 200, 90, 255};

std::vector<FlatCase> FlatCases() {
    std::vector<FlatCase> cases;
    cases.push_back({"light cone", FlatFan(100.5f, 20.5f, 0.9f, 2.2f, 50, 160, kFlatCone, 1)});
    cases.push_back({"cone past the screen's edges", FlatFan(-12.3f, 140.7f, -1.7f, 0.2f, 50, 260, kFlatCone, 2)});
    cases.push_back({"whole turn round a point", FlatFan(97.25f, 71.75f, 0.0f, 6.2831853f, 37, 70, {250, 250, 30, 77}, 3)});
    cases.push_back({"whole turn round a whole pixel", FlatFan(100, 75, 0.0f, 6.2831853f, 64, 60, {10, 20, 250, 200}, 4)});
    cases.push_back({"opaque fan", FlatFan(60.5f, 60.5f, -0.5f, 2.5f, 40, 90, kFlatOpaque, 5)});
    cases.push_back({"thin slivers", FlatSlivers({255, 255, 255, 90}, false)});
    cases.push_back({"opaque slivers crossing", FlatSlivers(kFlatOpaque, true)});
    cases.push_back({"shared edges on whole pixels", FlatGrid(8, 6, 12, 6, 19, true, 6, true)});
    cases.push_back({"shared edges between pixels", FlatGrid(9, 7, 5.3f, 4.6f, 17.1f, false, 7, false)});
    cases.push_back({"cut by the clip", FlatFan(100.5f, 20.5f, 0.9f, 2.2f, 50, 160, kFlatCone, 8), {40, 30, 90, 70}});
    cases.push_back({"replayed into a part", FlatFan(100.5f, 20.5f, 0.9f, 2.2f, 50, 160, kFlatCone, 9), kFlatAll, {70, 50, 61, 43}});
    // Later opaque triangles over earlier ones cover them.
    cases.push_back({"opaque over see-through",
                     FlatJoin(FlatFan(80.5f, 70.5f, 0.0f, 3.0f, 30, 60, kFlatCone, 10),
                              FlatFan(90.5f, 80.5f, 1.0f, 4.0f, 30, 60, kFlatOpaque, 11))});
    return cases;
}

class FlatTrianglesSame : public ::testing::TestWithParam<std::tuple<FlatCase, bool>> {
protected:
    static void SetUpTestSuite() { SDL_Init(0); }
};

TEST_P(FlatTrianglesSame, AsSdlFillsThemOneByOne) {
    const FlatCase& c = std::get<0>(GetParam());
    FlatCanvas canvas(std::get<1>(GetParam()));
    ASSERT_TRUE(canvas.ok()) << SDL_GetError();
    DrawOps ops;
    ops.Triangles(nullptr, 0, SDL_ScaleModeNearest, c.clip, c.mesh.vertices.data(), static_cast<int>(c.mesh.vertices.size()),
                  c.mesh.indices.data(), static_cast<int>(c.mesh.indices.size()));
    ASSERT_EQ(ops.size(), 1u);

    canvas.Clear();
    const std::vector<uint32_t> before = canvas.Pixels();
    // SDL's own: one fill and blend a triangle.
    ops.Replay(canvas.renderer, c.area);
    const std::vector<uint32_t> want = canvas.Pixels();

    // In one picture, blended once.
    canvas.Clear();
    FlatTriangles flat;
    const SDL_Rect clip = FlatMeet(c.clip, c.area);
    SDL_RenderSetClipRect(canvas.renderer, &clip);
    ASSERT_TRUE(flat.Draw(canvas.renderer, FlatMeet(ops[0].bounds, c.area), c.mesh.vertices.data(),
                          static_cast<int>(c.mesh.vertices.size()), c.mesh.indices.data(),
                          static_cast<int>(c.mesh.indices.size())))
        << "refused";
    const std::vector<uint32_t> got = canvas.Pixels();

    // And the recorded call replayed with it.
    canvas.Clear();
    ops.Replay(canvas.renderer, c.area, &flat);
    const std::vector<uint32_t> replayed = canvas.Pixels();

    int changed = 0, differing = 0, replayDiffering = 0, outside = 0;
    for (int y = 0; y < kFlatScreenH; ++y)
        for (int x = 0; x < kFlatScreenW; ++x) {
            const size_t i = static_cast<size_t>(y) * kFlatScreenW + static_cast<size_t>(x);
            changed += want[i] != before[i];
            differing += want[i] != got[i];
            replayDiffering += want[i] != replayed[i];
            const SDL_Point p{x, y};
            outside += got[i] != before[i] && !SDL_PointInRect(&p, &clip);
        }
    EXPECT_GT(changed, 200) << "the triangles drew (almost) nothing";
    EXPECT_EQ(differing, 0) << c.what;
    EXPECT_EQ(replayDiffering, 0) << c.what;
    EXPECT_EQ(outside, 0) << "drawn outside the clip";
}

INSTANTIATE_TEST_SUITE_P(Meshes, FlatTrianglesSame, ::testing::Combine(::testing::ValuesIn(FlatCases()), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<FlatCase, bool>>& info) {
                             std::string name;
                             for (const char* p = std::get<0>(info.param).what; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name + (std::get<1>(info.param) ? "IntoTexture" : "IntoSurface");
                         });

// Random triangles, all sizes and both windings, on whole and half pixels
// (where pixel centres fall on edges) and between them.
TEST(FlatTrianglesRandom, EachTriangleAsSdlFillsIt) {
    SDL_Init(0);
    FlatCanvas canvas(false);
    ASSERT_TRUE(canvas.ok());
    std::mt19937 random(12);
    std::uniform_real_distribution<float> px(-30, kFlatScreenW + 30), py(-30, kFlatScreenH + 30);
    FlatTriangles flat;
    int drawn = 0;
    for (int t = 0; t < 400; ++t) {
        FlatMesh m;
        const SDL_Color c{static_cast<uint8_t>(random()), static_cast<uint8_t>(random()), static_cast<uint8_t>(random()),
                          static_cast<uint8_t>(1 + random() % 255)};
        for (int k = 0; k < 3; ++k) {
            float x = px(random), y = py(random);
            if (t % 3 == 0) {
                x = std::round(x);
                y = std::round(y);
            } else if (t % 3 == 1) {
                x = std::round(x) + 0.5f;
                y = std::round(y) + 0.5f;
            }
            m.vertices.push_back(FlatCorner(x, y, c));
        }
        m.indices = {0, 1, 2};
        DrawOps ops;
        ops.Triangles(nullptr, 0, 0, kFlatAll, m.vertices.data(), 3, m.indices.data(), 3);
        if (ops.size() == 0) continue;
        canvas.Clear();
        ops.Replay(canvas.renderer, kFlatAll);
        const std::vector<uint32_t> want = canvas.Pixels();
        canvas.Clear();
        SDL_RenderSetClipRect(canvas.renderer, &kFlatAll);
        if (!flat.Draw(canvas.renderer, ops[0].bounds, m.vertices.data(), 3, m.indices.data(), 3)) continue;
        ++drawn;
        ASSERT_EQ(canvas.Pixels(), want) << "triangle " << t << ": (" << m.vertices[0].position.x << ", "
                                         << m.vertices[0].position.y << ") (" << m.vertices[1].position.x << ", "
                                         << m.vertices[1].position.y << ") (" << m.vertices[2].position.x << ", "
                                         << m.vertices[2].position.y << ")";
    }
    // Only triangles with an edge along each axis are refused.
    EXPECT_GT(drawn, 350);
}

// What the one-picture fill rests on: SDL gives a pixel on an edge two
// triangles share to one of them, so a see-through fan over one colour
// leaves the background and the background blended once, never twice.
TEST(FlatTrianglesSdl, SharedEdgesAreBlendedOnce) {
    SDL_Init(0);
    FlatCanvas canvas(false);
    ASSERT_TRUE(canvas.ok());
    for (const FlatMesh& m : {FlatFan(100, 75, 0.0f, 6.2831853f, 64, 60, kFlatCone, 1),
                              FlatFan(100.5f, 20.5f, 0.9f, 2.2f, 50, 160, kFlatCone, 2),
                              FlatGrid(8, 6, 12, 6, 19, true, 6, false)}) {
        SDL_FillRect(canvas.surface, nullptr, 0xFF204060);
        SDL_SetRenderDrawBlendMode(canvas.renderer, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(canvas.renderer, nullptr, m.vertices.data(), static_cast<int>(m.vertices.size()), m.indices.data(),
                           static_cast<int>(m.indices.size()));
        const std::vector<uint32_t> pixels = canvas.Pixels();
        const std::set<uint32_t> values(pixels.begin(), pixels.end());
        EXPECT_EQ(values.size(), 2u);
    }
}

// Refused, with no pixel changed: a see-through triangle over another, a
// corner colour of its own, a wholly transparent triangle, half a
// rectangle or two, an index past the corners, a target of another layout;
// replayed with the one-picture fill at hand, SDL draws them as ever.
TEST(FlatTrianglesRefused, LeavesTheScreenAsItWas) {
    SDL_Init(0);
    FlatCanvas canvas(false);
    ASSERT_TRUE(canvas.ok());
    struct Refused {
        const char* what;
        FlatMesh mesh;
        uint32_t format = SDL_PIXELFORMAT_ARGB8888;
    };
    FlatMesh blended = FlatJoin(FlatFan(80.5f, 70.5f, 0.0f, 3.0f, 30, 60, kFlatCone, 10),
                                FlatFan(90.5f, 80.5f, 1.0f, 4.0f, 30, 60, kFlatCone, 11));
    FlatMesh shaded = FlatFan(100.5f, 20.5f, 0.9f, 2.2f, 20, 160, kFlatCone, 1);
    shaded.vertices[5].color.g = 90;
    FlatMesh clear = FlatFan(100.5f, 20.5f, 0.9f, 2.2f, 20, 160, {255, 0, 0, 0}, 1);
    FlatMesh half{{FlatCorner(10, 10, kFlatCone), FlatCorner(90, 10, kFlatCone), FlatCorner(10, 70, kFlatCone)}, {0, 1, 2}};
    // SDL fills a pair like this as one rectangle, blended its own way.
    FlatMesh rectangle{{FlatCorner(10, 10, kFlatCone), FlatCorner(90, 10, kFlatCone), FlatCorner(90, 70, kFlatCone),
                        FlatCorner(10, 70, kFlatCone)},
                       {0, 1, 2, 0, 2, 3}};
    FlatMesh past = FlatFan(100.5f, 20.5f, 0.9f, 2.2f, 20, 160, kFlatCone, 1);
    past.indices.back() = static_cast<int>(past.vertices.size());
    const std::vector<Refused> cases{{"see-through over see-through", blended},
                                     {"corner colours", shaded},
                                     {"wholly transparent", clear},
                                     {"half a rectangle", half},
                                     {"a rectangle in two halves", rectangle},
                                     {"index past the corners", past},
                                     {"another layout", FlatFan(100.5f, 20.5f, 0.9f, 2.2f, 20, 160, kFlatCone, 1),
                                      SDL_PIXELFORMAT_ABGR8888}};
    for (const Refused& r : cases) {
        canvas.Clear();
        const std::vector<uint32_t> before = canvas.Pixels();
        FlatTriangles flat;
        flat.SetTargetFormat(r.format);
        SDL_RenderSetClipRect(canvas.renderer, &kFlatAll);
        EXPECT_FALSE(flat.Draw(canvas.renderer, kFlatAll, r.mesh.vertices.data(), static_cast<int>(r.mesh.vertices.size()),
                               r.mesh.indices.data(), static_cast<int>(r.mesh.indices.size())))
            << r.what;
        EXPECT_EQ(canvas.Pixels(), before) << r.what;
        // Replayed with it, SDL draws them as ever.
        if (r.what == std::string("index past the corners")) continue;
        DrawOps ops;
        ops.Triangles(nullptr, 0, 0, kFlatAll, r.mesh.vertices.data(), static_cast<int>(r.mesh.vertices.size()),
                      r.mesh.indices.data(), static_cast<int>(r.mesh.indices.size()));
        canvas.Clear();
        ops.Replay(canvas.renderer, kFlatAll);
        const std::vector<uint32_t> want = canvas.Pixels();
        if (r.mesh.vertices[0].color.a > 0) {
            EXPECT_NE(want, before) << r.what;
        }
        canvas.Clear();
        ops.Replay(canvas.renderer, kFlatAll, &flat);
        EXPECT_EQ(canvas.Pixels(), want) << r.what;
    }
}

}  // namespace
