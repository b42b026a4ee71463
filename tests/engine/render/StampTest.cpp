// Brush stamps into render textures, the coverage kept beside them, the
// progress draws that measure it and read-backs.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

using namespace eng;

namespace {

// A brush whose alpha differs at every texel, so misplaced texels show.
Texture2DPtr PatternBrush(int w, int h) {
    auto t = Texture2D::Create(w, h);
    // The alpha is 7x + 31y modulo 256, so a step to the right adds 7 and a step up adds 31;
    // swapped axes would show. Texel (0, 0) has alpha 0.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t->SetPixel32(x, y, {255, 255, 255, static_cast<uint8_t>((x * 7 + y * 31) % 256)});
    return t;
}

// Equal alpha everywhere means filtering and scaling cannot change the stamped value, so tests can
// state the expected byte directly.
Texture2DPtr SolidBrush(int w, int h, uint8_t alpha) {
    auto t = Texture2D::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t->SetPixel32(x, y, {255, 255, 255, alpha});
    return t;
}

// The brute-force measure: every red byte of a read-back, summed.
uint64_t BruteSum(const RenderTexture& rt) {
    // Goes through a read-back copy on purpose, so that the result depends neither on the sum the
    // mask keeps nor on its own recount.
    auto copy = rt.ReadBack();
    uint64_t sum = 0;
    for (const Color32& c : copy->GetPixels32()) sum += c.r;
    return sum;
}

// Stamps take their rects as fractions of the target. This lets the tests speak in texels: on the
// 64 x 48 mask, x = 16 becomes 0.25 and y = 12 becomes 0.25.
Rect PixelRect(const RenderTexture& rt, float x, float y, float w, float h) {
    return {x / rt.width(), y / rt.height(), w / rt.width(), h / rt.height()};
}

class StampTest : public ::testing::Test {
protected:
    // googletest builds a new fixture for each test, so every test starts with an untouched mask.
    // Width and height differ so that mixing them up changes the results.
    RenderTexturePtr mask = RenderTexture::Create(64, 48);
};

TEST_F(StampTest, AlignedStampCopiesTheBrushAlphaIntoEveryChannel) {
    auto brush = PatternBrush(8, 6);
    // The rect has the brush's own size and starts on whole texels, so each target texel meets
    // exactly one brush texel and no blending between neighbours takes place.
    mask->Stamp(*brush, PixelRect(*mask, 10, 20, 8, 6), BlendOp::Add);
    for (int y = 0; y < mask->height(); ++y)
        for (int x = 0; x < mask->width(); ++x) {
            Color32 got = mask->Texel(x, y);
            bool inside = x >= 10 && x < 18 && y >= 20 && y < 26;
            uint8_t want = inside ? brush->GetPixel32(x - 10, y - 20).a : 0;
            ASSERT_EQ(got, (Color32{want, want, want, want})) << x << "," << y;
        }
}

TEST_F(StampTest, CoverageAfterOneStampEqualsABruteForceCount) {
    auto brush = PatternBrush(16, 16);
    // Fractional position and size make the brush scaled and filtered, so the expected sum cannot
    // be worked out from the brush and is counted from the result instead.
    mask->Stamp(*brush, PixelRect(*mask, 3.3f, 7.7f, 21.5f, 13.2f), BlendOp::Add);
    uint64_t brute = BruteSum(*mask);
    EXPECT_GT(brute, 0u);
    EXPECT_EQ(mask->CoverageSum(), brute);
    EXPECT_EQ(mask->RecountCoverageSum(), brute);
    // Coverage is the red sum divided by its largest possible value, 255 for each of the 64 * 48
    // texels.
    EXPECT_DOUBLE_EQ(mask->Coverage(), static_cast<double>(brute) / (255.0 * 64 * 48));
}

TEST_F(StampTest, ManyRandomStampsKeepTheIncrementalSumExact) {
    auto brush = PatternBrush(12, 9);
    std::mt19937 rng(7);
    // Positions from -0.3 to 1.1 make stamps cross the edges or miss the mask altogether; at x =
    // -0.3 a width of 0.02 ends at -0.28.
    std::uniform_real_distribution<float> pos(-0.3f, 1.1f), size(0.02f, 0.6f);
    for (int k = 0; k < 300; ++k) {
        // The braces evaluate the four draws from left to right, so the fixed seed fills the rects
        // in a fixed order.
        Rect r{pos(rng), pos(rng), size(rng), size(rng)};
        // Every third stamp subtracts, so sums clamped at 0 and at 255 both occur. The kept sum
        // has to count the change a texel really made, not the amount that was asked for.
        mask->Stamp(*brush, r, k % 3 == 2 ? BlendOp::ReverseSubtract : BlendOp::Add);
        ASSERT_EQ(mask->CoverageSum(), mask->RecountCoverageSum()) << "after stamp " << k;
    }
    EXPECT_EQ(mask->CoverageSum(), BruteSum(*mask));
}

TEST_F(StampTest, EraseThenRestoreComesBackToExactlyZero) {
    auto brush = PatternBrush(10, 10);
    std::vector<Rect> stamps;
    // Neighbouring stamps overlap heavily, and the last one, at about (53.4, 35.1), still ends
    // inside the mask.
    for (int k = 0; k < 40; ++k) stamps.push_back(PixelRect(*mask, 1.37f * k, 0.9f * k, 10, 10));
    for (const Rect& r : stamps) mask->Stamp(*brush, r, BlendOp::Add);
    EXPECT_GT(mask->Coverage(), 0.0);
    // Each texel gets back the same amounts that were added. Where adding was cut off at 255 the
    // subtraction takes away even more than is there and stops at 0, so zero is reached in both
    // cases, provided one rect yields the same bytes for both operations.
    for (const Rect& r : stamps) mask->Stamp(*brush, r, BlendOp::ReverseSubtract);
    EXPECT_EQ(mask->CoverageSum(), 0u);
    EXPECT_EQ(mask->Coverage(), 0.0);
    EXPECT_EQ(BruteSum(*mask), 0u);
}

TEST_F(StampTest, FullFillMeasuresExactlyOneAndClearExactlyZero) {
    EXPECT_EQ(mask->Coverage(), 0.0);  // a new mask is untouched
    mask->Clear(Color(1, 1, 1, 1));
    // The comparison is exact, not approximate: the whole-number sum, 255 * 64 * 48 = 783360, is
    // divided by the same number.
    EXPECT_EQ(mask->Coverage(), 1.0);
    EXPECT_EQ(mask->RecountCoverageSum(), 255u * 64 * 48);
    mask->Clear(Color(0, 0, 0, 0));
    EXPECT_EQ(mask->Coverage(), 0.0);
    // Stamping a solid brush over everything also reaches exactly 1.
    auto solid = SolidBrush(4, 4, 255);
    // A 4 x 4 brush stretched over the whole mask is sampled close to its own border. The edge
    // must repeat the outer brush texels there; blending with emptiness would leave a rim below
    // 255.
    mask->Stamp(*solid, {0, 0, 1, 1}, BlendOp::Add);
    EXPECT_EQ(mask->Coverage(), 1.0);
}

TEST_F(StampTest, BlendsSaturateAtBothEnds) {
    auto brush = SolidBrush(4, 4, 153);  // 0.6
    Rect r = PixelRect(*mask, 0, 0, 4, 4);
    mask->Stamp(*brush, r, BlendOp::Add);
    EXPECT_EQ(mask->Texel(1, 1).r, 153);
    // 153 + 153 = 306 is held at 255, so the excess of 51 is lost.
    mask->Stamp(*brush, r, BlendOp::Add);
    EXPECT_EQ(mask->Texel(1, 1), (Color32{255, 255, 255, 255}));
    // Subtraction starts from the clamped value, 255 - 153 = 102, and the next one, 102 - 153, is
    // held at 0.
    mask->Stamp(*brush, r, BlendOp::ReverseSubtract);
    EXPECT_EQ(mask->Texel(1, 1).r, 102);
    mask->Stamp(*brush, r, BlendOp::ReverseSubtract);
    EXPECT_EQ(mask->Texel(1, 1), (Color32{0, 0, 0, 0}));
    EXPECT_EQ(mask->CoverageSum(), 0u);
}

TEST_F(StampTest, AStrokeDrawsExactlyWhatItsStampsDrawOneByOne) {
    auto brush = PatternBrush(9, 7);
    auto oneByOne = RenderTexture::Create(64, 48);
    std::vector<Rect> stroke;
    // The stamps are 11.5 texels wide but only 1.6 apart, so many of them fall on the same texel,
    // and it matters that a combined stroke clamps just as separate stamps do.
    for (int k = 0; k < 25; ++k) stroke.push_back(PixelRect(*mask, 2 + 1.6f * k, 5 + 0.7f * k, 11.5f, 8.25f));
    for (BlendOp op : {BlendOp::Add, BlendOp::ReverseSubtract}) {
        // Both targets start again from the same colour for each operation. Different values in
        // the channels show whether each one is clamped by itself.
        mask->Clear(Color(0.5f, 0.25f, 0.75f, 1));
        oneByOne->Clear(Color(0.5f, 0.25f, 0.75f, 1));
        mask->StampMany(*brush, stroke.data(), stroke.size(), op);
        for (const Rect& r : stroke) oneByOne->Stamp(*brush, r, op);
        EXPECT_EQ(mask->ReadBack()->GetPixels32(), oneByOne->ReadBack()->GetPixels32());
        EXPECT_EQ(mask->CoverageSum(), oneByOne->CoverageSum());
        EXPECT_EQ(mask->CoverageSum(), mask->RecountCoverageSum());
    }
}

TEST_F(StampTest, StampsAreClippedToTheTexture) {
    auto brush = SolidBrush(8, 8, 255);
    mask->Stamp(*brush, PixelRect(*mask, -4, -4, 8, 8), BlendOp::Add);  // lower-left quarter inside
    // Of the 8 x 8 stamp only 4 x 4 = 16 texels lie inside. Texel (3, 3) is the last one covered
    // and (4, 0) the first one beyond.
    EXPECT_EQ(mask->CoverageSum(), 255u * 16);
    EXPECT_EQ(mask->Texel(3, 3).r, 255);
    EXPECT_EQ(mask->Texel(4, 0).r, 0);
    mask->Stamp(*brush, PixelRect(*mask, 100, 100, 8, 8), BlendOp::Add);  // wholly outside
    mask->Stamp(*brush, PixelRect(*mask, 10, 10, 0, 8), BlendOp::Add);    // empty
    // The sum is unchanged after a stamp outside the mask and one of zero width, so neither wrote
    // anything.
    EXPECT_EQ(mask->CoverageSum(), 255u * 16);
}

TEST_F(StampTest, HalfTexelShiftFiltersBetweenNeighbours) {
    // A brush with a hard edge, moved by half a texel: the edge texel takes
    // the mean of both sides.
    auto brush = Texture2D::Create(4, 1);
    for (int x = 0; x < 4; ++x) brush->SetPixel32(x, 0, {0, 0, 0, static_cast<uint8_t>(x < 2 ? 0 : 200)});
    mask->Stamp(*brush, PixelRect(*mask, 10.5f, 0, 4, 1), BlendOp::Add);
    EXPECT_EQ(mask->Texel(11, 0).r, 0);
    // The centre of texel 12 is at 12.5, which is 2.0 in the brush, exactly between brush texel 1
    // (alpha 0) and 2 (alpha 200), hence 100. Texels 11 and 13 fall between two equal neighbours
    // and keep 0 and 200.
    EXPECT_EQ(mask->Texel(12, 0).r, 100);
    EXPECT_EQ(mask->Texel(13, 0).r, 200);
    // Point filtering takes the nearest brush texel instead.
    mask->Clear(Color::clear());
    // The filter mode belongs to the brush and is changed between two stamps of the same texture,
    // so it has to be read for each stamp.
    brush->filterMode = FilterMode::Point;
    mask->Stamp(*brush, PixelRect(*mask, 10.5f, 0, 4, 1), BlendOp::Add);
    EXPECT_EQ(mask->Texel(11, 0).r, 0);
    // Position 2.0 in the brush falls to brush texel 2, so the full 200 arrives instead of the
    // mean.
    EXPECT_EQ(mask->Texel(12, 0).r, 200);
}

TEST_F(StampTest, ReadBackOfARect) {
    auto brush = PatternBrush(6, 5);
    mask->Stamp(*brush, PixelRect(*mask, 20, 10, 6, 5), BlendOp::Add);
    // The block starts one texel left of and below the stamp. Its (0, 0) is therefore still empty,
    // and its (1, 1) is the brush's first texel.
    auto block = mask->ReadBack({19, 9, 4, 3});
    ASSERT_EQ(block->width(), 4);
    ASSERT_EQ(block->height(), 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(block->GetPixel32(x, y), mask->Texel(19 + x, 9 + y));
    EXPECT_EQ(block->GetPixel32(0, 0).r, 0);
    EXPECT_EQ(block->GetPixel32(1, 1).r, brush->GetPixel32(0, 0).a);
    // A rect reaching past the edge reads transparent black there.
    auto edge = mask->ReadBack({62, 46, 4, 4});
    // Only 2 x 2 of this block lies on the mask; its (3, 3) would be mask texel (65, 49).
    EXPECT_EQ(edge->GetPixel32(3, 3), (Color32{0, 0, 0, 0}));
    // Into an existing texture at an offset.
    auto dest = Texture2D::Create(8, 8);
    mask->ReadInto(*dest, {20, 10, 2, 2}, 5, 5);
    EXPECT_EQ(dest->GetPixel32(5, 5), mask->Texel(20, 10));
    EXPECT_EQ(dest->GetPixel32(6, 6), mask->Texel(21, 11));
    EXPECT_EQ(dest->GetPixel32(4, 4), (Color32{0, 0, 0, 0}));
}

TEST_F(StampTest, ReadPixelsTakesTheActiveTarget) {
    auto dest = Texture2D::Create(2, 2);
    // The active target is shared state outside the fixture, so the test sets it to none first and
    // puts it back after use. With no target ReadPixels returns false.
    RenderTexture::SetActive(nullptr);
    EXPECT_FALSE(dest->ReadPixels({0, 0, 2, 2}, 0, 0));
    mask->Clear(Color(1, 0, 0, 1));
    RenderTexture::SetActive(mask.get());
    // The last two arguments are the destination: mask texel (3, 3) lands at (1, 0), and the rest
    // of the texture keeps its zeros.
    EXPECT_TRUE(dest->ReadPixels({3, 3, 1, 1}, 1, 0));
    RenderTexture::SetActive(nullptr);
    EXPECT_EQ(dest->GetPixel32(1, 0), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(dest->GetPixel32(0, 0), (Color32{0, 0, 0, 0}));
    // Releasing the active target leaves none active rather than a
    // dangling one.
    RenderTexture::SetActive(mask.get());
    mask->Release();
    EXPECT_EQ(RenderTexture::active(), nullptr);
}

TEST_F(StampTest, ReleasedTextureTakesNoStampsAndCreateStartsClean) {
    auto brush = SolidBrush(4, 4, 255);
    // The mask is filled before it is released, so the zeros below show that neither the old
    // content nor the stamp in between has survived.
    mask->Clear(Color::white());
    mask->Release();
    EXPECT_FALSE(mask->IsCreated());
    mask->Stamp(*brush, {0, 0, 1, 1}, BlendOp::Add);
    EXPECT_EQ(mask->Coverage(), 0.0);
    EXPECT_TRUE(mask->Create());
    EXPECT_EQ(mask->CoverageSum(), 0u);
    EXPECT_EQ(mask->width(), 64);
}

TEST_F(StampTest, CoverageOverOpaqueSourceTexels) {
    // The right half of the picture is transparent: only the left counts.
    auto picture = Texture2D::Create(128, 96);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 128; ++x) picture->SetPixel32(x, y, {9, 9, 9, static_cast<uint8_t>(x < 64 ? 255 : 0)});
    auto solid = SolidBrush(4, 4, 255);
    EXPECT_EQ(mask->CoverageOver(*picture, 0.33f), 0.0);
    mask->Stamp(*solid, {0, 0, 0.5f, 1}, BlendOp::Add);  // the whole opaque half
    // The filled half is everything that counts over the picture, giving 1.0, while the plain
    // coverage of the same mask is 0.5.
    EXPECT_EQ(mask->CoverageOver(*picture, 0.33f), 1.0);
    EXPECT_DOUBLE_EQ(mask->Coverage(), 0.5);
    // This removes 16 of the 32 columns over the opaque half, leaving a half. The kept opaque sum
    // has to follow stamps as well as clears, which is why it is checked against a recount.
    mask->Stamp(*solid, {0, 0, 0.25f, 1}, BlendOp::ReverseSubtract);
    EXPECT_DOUBLE_EQ(mask->CoverageOver(*picture, 0.33f), 0.5);
    EXPECT_EQ(mask->OpaqueSum(), mask->RecountOpaqueSum());
    mask->Clear(Color::white());
    EXPECT_EQ(mask->CoverageOver(*picture, 0.33f), 1.0);
    // A picture with no opaque texel falls back to the whole mean.
    auto empty = Texture2D::Create(4, 4);
    mask->Clear(Color(0.5f, 0, 0, 0));
    // 0.5 is stored as 128, since 127.5 rounds up, so the mean over the whole mask is 128 / 255
    // and not exactly a half.
    EXPECT_DOUBLE_EQ(mask->CoverageOver(*empty, 0.33f), 128.0 / 255.0);
}

// ---- draws through command buffers ----

// Stroke quads as the scratch surface builds them, in the unit square.
MeshPtr StrokeMesh(const std::vector<Rect>& rects) {
    // Each rect becomes four corners and two triangles. Corners run from the upper left clockwise,
    // with texture coordinates that put 1 at the top, so the brush stands upright.
    std::vector<Vector3> v;
    std::vector<Vector2> uv;
    std::vector<int> tri;
    for (const Rect& r : rects) {
        // The number of vertices so far is the quad's first index and must be taken before the
        // corners are inserted. The second rect has k = 4 and yields 4, 5, 6 and 6, 7, 4.
        int k = static_cast<int>(v.size());
        v.insert(v.end(), {{r.xMin(), r.yMax(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMax(), r.yMin(), 0}, {r.xMin(), r.yMin(), 0}});
        uv.insert(uv.end(), {{0, 1}, {1, 1}, {1, 0}, {0, 0}});
        tri.insert(tri.end(), {k, k + 1, k + 2, k + 2, k + 3, k});
    }
    auto m = Mesh::Create();
    m->SetVertices(v);
    m->SetUVs(uv);
    m->SetTriangles(tri);
    return m;
}

// Draws a unit quad with the progress material into a 1 x 1 target and returns that pixel's red.
// The result passes through one stored byte, so it is a multiple of 1/255, which is why callers
// expect 128 / 255 instead of 0.5.
double MeasureWith(const MaterialPtr& progress) {
    auto one = RenderTexture::Create(1, 1);
    CommandBuffer cb("EraseProgress");
    cb.SetRenderTarget(one);
    // The flags stand for depth and colour; only the colour is cleared.
    cb.ClearRenderTarget(false, true, Color::clear());
    cb.SetViewProjection({0, 0, 1, 1});
    cb.DrawMesh(Mesh::Quad({1, 1, 1}, {0, 0, 0}), progress);
    Graphics::ExecuteCommandBuffer(cb);
    auto pixel = one->ReadBack({0, 0, 1, 1});
    return pixel->GetPixel(0, 0).r;
}

TEST_F(StampTest, BrushMaterialDrawsStrokesThroughACommandBuffer) {
    auto brushTex = PatternBrush(8, 8);
    auto brush = Material::Create("Scratch/Brush");
    brush->SetMainTexture(brushTex);
    // The second rect overlaps the first and lies between texels, so both the filtering and the
    // order of adding and clamping are compared with StampMany.
    std::vector<Rect> rects = {PixelRect(*mask, 4, 4, 8, 8), PixelRect(*mask, 9.5f, 6.25f, 8, 8)};
    CommandBuffer cb("RubsheetRenderer");
    cb.SetRenderTarget(mask);
    cb.SetViewProjection({0, 0, 1, 1});
    cb.DrawMesh(StrokeMesh(rects), brush);
    Graphics::ExecuteCommandBuffer(cb);

    auto expected = RenderTexture::Create(64, 48);
    expected->StampMany(*brushTex, rects.data(), rects.size(), BlendOp::Add);
    EXPECT_EQ(mask->ReadBack()->GetPixels32(), expected->ReadBack()->GetPixels32());

    // "_BlendOpValue" 2 lowers the mask by the same stroke, back to zero.
    brush->SetInt("_BlendOpValue", 2);
    // The same buffer is executed a second time without being recorded again. It refers to the
    // material, so the changed blend value takes effect at execution.
    Graphics::ExecuteCommandBuffer(cb);
    EXPECT_EQ(mask->CoverageSum(), 0u);
}

TEST_F(StampTest, ProgressDrawReadsBackExactlyZeroAndOneAndRoundsInBetween) {
    auto progress = Material::Create("Scratch/Progress");
    progress->SetMainTexture(mask);
    EXPECT_EQ(MeasureWith(progress), 0.0);
    mask->Clear(Color::white());
    EXPECT_EQ(MeasureWith(progress), 1.0);
    // Half the mask full: a mean of exactly 0.5 is stored as 128 / 255.
    mask->Clear(Color::clear());
    mask->Stamp(*SolidBrush(2, 2, 255), {0, 0, 0.5f, 1}, BlendOp::Add);
    EXPECT_FLOAT_EQ(static_cast<float>(MeasureWith(progress)), 128.0f / 255.0f);
    // Nearly full is not full: one texel short of the whole mask.
    mask->Clear(Color::white());
    auto tiny = RenderTexture::Create(2, 2);
    tiny->Clear(Color::white());
    tiny->Stamp(*SolidBrush(1, 1, 255), {0, 0, 0.5f, 0.5f}, BlendOp::ReverseSubtract);
    progress->SetMainTexture(tiny);
    // Three of four texels are full: 0.75 * 255 = 191.25, stored as 191.
    EXPECT_FLOAT_EQ(static_cast<float>(MeasureWith(progress)), 191.0f / 255.0f);  // 0.75 -> 191.25
}

TEST_F(StampTest, CutOffProgressCountsOnlyOpaqueTexels) {
    auto picture = Texture2D::Create(64, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) picture->SetPixel32(x, y, {0, 0, 0, static_cast<uint8_t>(y < 24 ? 255 : 0)});
    auto progress = Material::Create("Scratch/ProgressCutOff");
    EXPECT_TRUE(progress->HasProperty("_SourceTex"));
    EXPECT_FALSE(Material::Create("Scratch/Progress")->HasProperty("_SourceTex"));
    progress->SetMainTexture(mask);
    progress->SetTexture("_SourceTex", picture);
    mask->Stamp(*SolidBrush(2, 2, 255), {0, 0, 1, 0.5f}, BlendOp::Add);  // the opaque lower half
    // Half of the mask is still empty, but the picture is transparent there, so the result is
    // exactly 1.
    EXPECT_EQ(MeasureWith(progress), 1.0);
    mask->Stamp(*SolidBrush(2, 2, 255), {0, 0, 1, 0.25f}, BlendOp::ReverseSubtract);
    // Clearing the lower quarter takes away half of the opaque rows; 0.5 * 255 = 127.5 is stored
    // as 128.
    EXPECT_FLOAT_EQ(static_cast<float>(MeasureWith(progress)), 128.0f / 255.0f);
}

TEST_F(StampTest, TrianglesPastShrunkVerticesAreNotDrawn) {
    auto m = Material::Create("Sprites/Default");
    auto mesh = Mesh::Quad({1, 1, 0}, {0, 0, 0});
    // Replacing the vertices leaves the index list alone, so the draw itself has to check the
    // indices. Both the plain sprite material and the brush are tried, and neither may write a
    // texel.
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}});  // the quad's triangles now point past the end
    Graphics::DrawMesh(*mask, *mesh, *m);
    EXPECT_EQ(mask->CoverageSum(), 0u);
    auto brush = Material::Create("Scratch/Brush");
    brush->SetMainTexture(SolidBrush(2, 2, 255));
    Graphics::DrawMesh(*mask, *mesh, *brush);
    EXPECT_EQ(mask->CoverageSum(), 0u);
}

TEST_F(StampTest, NonQuadBrushGeometryUsesTheSameByteArithmetic) {
    auto brush = Material::Create("Scratch/Brush");
    brush->SetMainTexture(SolidBrush(4, 4, 100));
    auto tri = Mesh::Create();
    tri->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    tri->SetUVs({{0, 0}, {1, 0}, {0, 1}});
    tri->SetTriangles({0, 1, 2});
    // Three draws of alpha 100 would make 300, so texel (0, 0) stops at 255. The triangle covers
    // only the lower-left half, which leaves the opposite corner at 0.
    Graphics::DrawMesh(*mask, *tri, *brush);
    Graphics::DrawMesh(*mask, *tri, *brush);
    Graphics::DrawMesh(*mask, *tri, *brush);
    EXPECT_EQ(mask->Texel(0, 0), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(mask->Texel(63, 47).r, 0);
    EXPECT_EQ(mask->CoverageSum(), mask->RecountCoverageSum());
}

}  // namespace

namespace {

// A card the way the scratch surface drives these primitives: a picture of
// 200 x 100 pixels, a mask at half resolution, a 32-pixel soft brush,
// strokes of one stamp per two picture pixels, measured by the progress
// draw into a 1 x 1 target.
class ScratchScenarioTest : public ::testing::Test {
protected:
    // Brush sizes and stroke points are in picture pixels, and quality links them to the mask: 200
    // x 100 divided by 2 is the mask's 100 x 50. Stroke uses the same number as the spacing of its
    // stamps.
    const Vector2 imageSize{200, 100};
    const int quality = 2;
    RenderTexturePtr mask = RenderTexture::Create(100, 50);
    MaterialPtr brush = Material::Create("Scratch/Brush");
    MaterialPtr progress = Material::Create("Scratch/Progress");
    // One mesh object is kept for all strokes and refilled by each, so after a stroke it holds
    // that stroke's quads alone.
    MeshPtr line = Mesh::Create();

    void SetUp() override {
        auto tex = Texture2D::Create(32, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                float dx = (x + 0.5f) / 16 - 1, dy = (y + 0.5f) / 16 - 1;
                // The alpha falls off with distance d from the centre: full up to d = 1/3, 0.75 at
                // d = 0.5 and zero from d = 1. Texel centres are used, so the brush is symmetric.
                tex->SetPixel(x, y, Color(1, 1, 1, std::clamp(1.5f - std::sqrt(dx * dx + dy * dy) * 1.5f, 0.0f, 1.0f)));
            }
        brush->SetMainTexture(tex);
        progress->SetMainTexture(mask);
    }
    // Centres the 32-pixel brush on a picture point and scales it to the unit square: (50, 50)
    // gives x 0.17, y 0.34, width 0.16 and height 0.32.
    Rect BrushRect(Vector2 p) const {
        return {(p.x - 16) / imageSize.x, (p.y - 16) / imageSize.y, 32 / imageSize.x, 32 / imageSize.y};
    }
    void Stroke(Vector2 a, Vector2 b) {
        // The length is cut to whole pixels and then divided, so 100 pixels give 50 stamps. Below
        // 2 pixels n is 0; the loop then does not run, and the division by n inside it is never
        // reached.
        int n = static_cast<int>((b - a).magnitude()) / quality;
        std::vector<Rect> rects;
        // The stamps start at a and stop one step short of b, so strokes joined end to end do not
        // stamp the joint twice.
        for (int i = 0; i < n; ++i) rects.push_back(BrushRect(a + (b - a) * (static_cast<float>(i) / n)));
        *line = *StrokeMesh(rects);
        CommandBuffer cb("RubsheetRenderer");
        cb.SetRenderTarget(mask);
        cb.SetViewProjection({0, 0, 1, 1});
        cb.DrawMesh(line, brush);
        Graphics::ExecuteCommandBuffer(cb);
    }
    void SweepEverything() {
        // Rows 6 pixels apart lie well within the 32-pixel brush, and they start and end outside
        // the picture. Edges and corners thus get enough overlapping stamps to fill up, not just
        // the soft rim of one.
        for (float y = -8; y <= 108; y += 6) Stroke({-10, y}, {210, y});
    }
};

TEST_F(ScratchScenarioTest, ErasingEverythingReadsExactlyOneAndRestoringExactlyZero) {
    mask->Clear(Color::clear());
    EXPECT_EQ(MeasureWith(progress), 0.0);
    Stroke({20, 50}, {120, 50});
    double part = MeasureWith(progress);
    EXPECT_GT(part, 0.0);
    EXPECT_LT(part, 1.0);
    EXPECT_EQ(mask->CoverageSum(), mask->RecountCoverageSum());
    SweepEverything();
    // Exactly 1 needs every mask byte at 255. The soft brush gets there only because the added
    // amounts clamp at the top.
    EXPECT_EQ(mask->Coverage(), 1.0);
    EXPECT_EQ(MeasureWith(progress), 1.0);
    brush->SetInt("_BlendOpValue", 2);  // restore
    // The restoring sweep does not repeat the single stroke made earlier. It still reaches zero
    // because no texel holds more than 255 and the sweep alone takes off at least that much
    // everywhere.
    SweepEverything();
    EXPECT_EQ(mask->CoverageSum(), 0u);
    EXPECT_EQ(MeasureWith(progress), 0.0);
}

TEST_F(ScratchScenarioTest, ShortMovesAndStampsOutsideChangeNothing) {
    mask->Clear(Color::clear());
    Stroke({50, 50}, {51, 50});  // shorter than the quality step: no stamp
    EXPECT_EQ(mask->CoverageSum(), 0u);
    Stroke({-200, -200}, {-100, -200});  // wholly outside the picture
    EXPECT_EQ(mask->CoverageSum(), 0u);
    // 100 pixels at one stamp per 2 make 50 quads of 4 vertices. The count shows that the zero
    // coverage comes from clipping, not from an empty stroke as in the first case.
    EXPECT_EQ(line->vertexCount(), 200);  // the quads were there, only clipped away
}

}  // namespace
