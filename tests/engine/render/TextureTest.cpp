// CPU textures: texels rows from the bottom, blocks, copies, decoding of
// PNG and JPEG bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/content/ImageData.h"
#include "engine/render/Texture2D.h"

using namespace eng;

namespace {

// A 3 x 2 RGBA PNG: top row red, green, blue; bottom row white at alpha
// 128, black, transparent.
const std::vector<uint8_t> kPng = {
    137, 80, 78, 71, 13, 10, 26, 10, 0, 0, 0, 13, 73, 72, 68, 82, 0, 0, 0, 3, 0, 0, 0, 2, 8, 6, 0, 0, 0, 157, 116,
    102, 26, 0, 0, 0, 26, 73, 68, 65, 84, 120, 156, 99, 248, 207, 192, 240, 31, 12, 25, 254, 3, 201, 255, 255, 27, 24,
    64, 2, 64, 0, 0, 156, 2, 10, 119, 162, 209, 76, 17, 0, 0, 0, 0, 73, 69, 78, 68, 174, 66, 96, 130};

// An 8 x 8 JPEG of one colour, (200, 40, 40).
const std::vector<uint8_t> kJpeg = {
    255, 216, 255, 224, 0, 16, 74, 70, 73, 70, 0, 1, 1, 0, 0, 1, 0, 1, 0, 0, 255, 219, 0, 67, 0, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 255, 219, 0, 67, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 255, 192, 0, 17, 8, 0, 8, 0, 8, 3, 1, 34, 0, 2, 17, 1,
    3, 17, 1, 255, 196, 0, 31, 0, 0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9,
    10, 11, 255, 196, 0, 181, 16, 0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 125, 1, 2, 3, 0, 4, 17, 5, 18, 33,
    49, 65, 6, 19, 81, 97, 7, 34, 113, 20, 50, 129, 145, 161, 8, 35, 66, 177, 193, 21, 82, 209, 240, 36, 51, 98,
    114, 130, 9, 10, 22, 23, 24, 25, 26, 37, 38, 39, 40, 41, 42, 52, 53, 54, 55, 56, 57, 58, 67, 68, 69, 70, 71,
    72, 73, 74, 83, 84, 85, 86, 87, 88, 89, 90, 99, 100, 101, 102, 103, 104, 105, 106, 115, 116, 117, 118, 119,
    120, 121, 122, 131, 132, 133, 134, 135, 136, 137, 138, 146, 147, 148, 149, 150, 151, 152, 153, 154, 162, 163,
    164, 165, 166, 167, 168, 169, 170, 178, 179, 180, 181, 182, 183, 184, 185, 186, 194, 195, 196, 197, 198, 199,
    200, 201, 202, 210, 211, 212, 213, 214, 215, 216, 217, 218, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234,
    241, 242, 243, 244, 245, 246, 247, 248, 249, 250, 255, 196, 0, 31, 1, 0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0,
    0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 255, 196, 0, 181, 17, 0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1,
    2, 119, 0, 1, 2, 3, 17, 4, 5, 33, 49, 6, 18, 65, 81, 7, 97, 113, 19, 34, 50, 129, 8, 20, 66, 145, 161, 177,
    193, 9, 35, 51, 82, 240, 21, 98, 114, 209, 10, 22, 36, 52, 225, 37, 241, 23, 24, 25, 26, 38, 39, 40, 41, 42,
    53, 54, 55, 56, 57, 58, 67, 68, 69, 70, 71, 72, 73, 74, 83, 84, 85, 86, 87, 88, 89, 90, 99, 100, 101, 102,
    103, 104, 105, 106, 115, 116, 117, 118, 119, 120, 121, 122, 130, 131, 132, 133, 134, 135, 136, 137, 138, 146,
    147, 148, 149, 150, 151, 152, 153, 154, 162, 163, 164, 165, 166, 167, 168, 169, 170, 178, 179, 180, 181, 182,
    183, 184, 185, 186, 194, 195, 196, 197, 198, 199, 200, 201, 202, 210, 211, 212, 213, 214, 215, 216, 217, 218,
    226, 227, 228, 229, 230, 231, 232, 233, 234, 242, 243, 244, 245, 246, 247, 248, 249, 250, 255, 218, 0, 12, 3,
    1, 0, 2, 17, 3, 17, 0, 63, 0, 252, 191, 162, 138, 43, 248, 156, 255, 0, 168, 3, 255, 217};

// Each side is raised to at least 1 on its own, so 0 x -5 becomes 1 x 1 and there is a texel for a
// clamped read to land on.
TEST(TextureTest, NewTextureIsTransparentBlackAndSizesBelowOneAreOne) {
    auto t = Texture2D::Create(4, 3);
    EXPECT_EQ(t->width(), 4);
    EXPECT_EQ(t->height(), 3);
    // Color32 compares all four channels here, so an opaque black start would fail on alpha alone.
    for (const Color32& c : t->GetPixels32()) EXPECT_EQ(c, (Color32{0, 0, 0, 0}));
    auto z = Texture2D::Create(0, -5);
    EXPECT_EQ(z->width(), 1);
    EXPECT_EQ(z->height(), 1);
}

TEST(TextureTest, PixelsRoundToBytesAndOutsideReadsClampWritesIgnored) {
    auto t = Texture2D::Create(2, 2);
    // A channel is clamped to 0..1, scaled by 255 and rounded to nearest: 0.5 gives 127.5 and so
    // 128, 0.2 gives 51, and the alpha of 1.5 is cut to 1 and gives 255.
    t->SetPixel(0, 0, Color(1, 0.5f, 0.2f, 1.5f));
    EXPECT_EQ(t->GetPixel32(0, 0), (Color32{255, 128, 51, 255}));
    t->SetPixel(5, 5, Color::white());  // ignored
    // (1, 1) is the last texel of a 2 x 2 texture, so the read at (7, 9) lands on it: 7 and 9 are
    // both cut to 1. The write at (5, 5) above must not have been cut in the same way.
    t->SetPixel32(1, 1, {1, 2, 3, 4});
    EXPECT_EQ(t->GetPixel32(7, 9), (Color32{1, 2, 3, 4}));  // clamped read
    // A negative coordinate is cut to 0, so x = -3 reads column 0.
    EXPECT_EQ(t->GetPixel32(-3, 0), t->GetPixel32(0, 0));
    t->wrapMode = WrapMode::Repeat;
    EXPECT_EQ(t->GetPixel32(3, 3), (Color32{1, 2, 3, 4}));
}

TEST(TextureTest, BlocksAreClippedAndRowsRunFromTheBottom) {
    auto t = Texture2D::Create(4, 4);
    std::vector<Color32> block(3 * 2);
    // Red holds the source index plus one, so a texel tells which element landed on it: the first
    // source row is 1, 2, 3 and the second 4, 5, 6.
    for (int i = 0; i < 6; ++i) block[i] = {static_cast<uint8_t>(i + 1), 0, 0, 255};
    // The block spans x 2..4 and y 3..4, while the texture ends at 3 on both axes. Source elements
    // 0 and 1 remain, with red 1 and 2.
    t->SetPixels32(2, 3, 3, 2, block.data());  // only (2,3) and (3,3) land
    EXPECT_EQ(t->GetPixel32(2, 3).r, 1);
    EXPECT_EQ(t->GetPixel32(3, 3).r, 2);
    // The second source row belongs at y = 4, above the first. If rows ran downwards, it would
    // land here with red 4.
    EXPECT_EQ(t->GetPixel32(2, 2).r, 0);
    auto read = t->GetPixels(2, 3, 3, 2);
    // A read gives back the clipped area, not the area asked for: 2 colours instead of 6. Callers
    // must take the size from the result before they index it.
    ASSERT_EQ(read.size(), 2u);  // the clipped block
    EXPECT_EQ(read[1], ToColor(Color32{2, 0, 0, 255}));
    EXPECT_TRUE(t->GetPixels(10, 10, 2, 2).empty());
    EXPECT_TRUE(t->GetPixels(0, 0, -2, 2).empty());
    // The block spans -5..-4 on both axes and clips to nothing, so the null source is not read.
    t->SetPixels(-5, -5, 2, 2, nullptr);  // nothing to write, no crash
    std::vector<Color> one(4, Color::white());
    // The block spans -1..0, so just its last element, index 3, reaches the texture, at (0, 0).
    // The neighbour at (1, 0) keeps its alpha of 0.
    t->SetPixels(-1, -1, 2, 2, one.data());
    EXPECT_EQ(t->GetPixel32(0, 0), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(t->GetPixel32(1, 0).a, 0);
}

TEST(TextureTest, FromImageTurnsTopDownRowsBottomUp) {
    ImageData img;
    img.name = "pic";
    img.width = 1;
    img.height = 2;
    img.rgba = {10, 0, 0, 255, 20, 0, 0, 255};  // first row is the top
    // Row r of the image goes to y = height - 1 - r: the top row, r = 0, with red 10 ends at y =
    // 1, and the lower one with red 20 at y = 0.
    auto t = Texture2D::FromImage(img);
    EXPECT_EQ(t->name, "pic");
    EXPECT_EQ(t->GetPixel32(0, 1).r, 10);
    EXPECT_EQ(t->GetPixel32(0, 0).r, 20);
    // The size promises 16 texels, 64 bytes, but rgba is empty. FromImage answers with a 1 x 1
    // texture rather than null, so the result can be used without a check.
    ImageData broken;
    broken.width = 4;
    broken.height = 4;  // no pixels
    EXPECT_EQ(Texture2D::FromImage(broken)->width(), 1);
}

TEST(TextureTest, DecodesPngBytes) {
    auto t = Texture2D::Create(1, 1);
    // LoadImage has to raise the version by itself, with no Apply call after it, unlike a single
    // texel write.
    uint64_t v = t->version();
    ASSERT_TRUE(t->LoadImage(kPng));
    EXPECT_GT(t->version(), v);
    ASSERT_EQ(t->width(), 3);
    ASSERT_EQ(t->height(), 2);
    // The PNG stores its top row first, so the red texel that opens the data is read at y = 1, not
    // at y = 0.
    EXPECT_EQ(t->GetPixel32(0, 1), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(t->GetPixel32(2, 1), (Color32{0, 0, 255, 255}));
    // White stays 255 beside an alpha of 128. Colours multiplied by alpha would read 128 in all
    // four channels.
    EXPECT_EQ(t->GetPixel32(0, 0), (Color32{255, 255, 255, 128}));
    EXPECT_EQ(t->GetPixel32(2, 0), (Color32{0, 0, 0, 0}));
}

TEST(TextureTest, DecodesJpegBytes) {
    auto t = Texture2D::Create(1, 1);
    ASSERT_TRUE(t->LoadImage(kJpeg));
    ASSERT_EQ(t->width(), 8);
    ASSERT_EQ(t->height(), 8);
    Color32 c = t->GetPixel32(4, 4);
    // JPEG is lossy and goes through another colour space, so a channel may be off by a few steps.
    // The format has no alpha, which is therefore exactly 255.
    EXPECT_NEAR(c.r, 200, 3);
    EXPECT_NEAR(c.g, 40, 3);
    EXPECT_NEAR(c.b, 40, 3);
    EXPECT_EQ(c.a, 255);
}

TEST(TextureTest, BytesThatAreNoPictureLeaveTheTextureAsItWas) {
    auto t = Texture2D::Create(2, 2);
    // A texel that differs from a fresh texture shows whether a failed load cleared or replaced
    // the pixels.
    t->SetPixel32(1, 1, {9, 9, 9, 9});
    std::vector<uint8_t> garbage = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_FALSE(t->LoadImage(garbage));
    // The PNG signature takes 8 bytes and the header chunk 25, so a cut at 40 leaves a readable
    // size of 3 x 2 and no pixel data. The texture must still not be resized.
    std::vector<uint8_t> truncated(kPng.begin(), kPng.begin() + 40);
    EXPECT_FALSE(t->LoadImage(truncated));
    EXPECT_FALSE(t->LoadImage(nullptr, 0));
    EXPECT_EQ(t->width(), 2);
    EXPECT_EQ(t->GetPixel32(1, 1), (Color32{9, 9, 9, 9}));
}

TEST(TextureTest, CopyAndCloneAreIndependent) {
    auto a = Texture2D::Create(3, 3);
    a->SetPixel32(1, 1, {5, 6, 7, 8});
    // The clone is taken before the source is cleared, so it can still hold 5, 6, 7, 8 only if it
    // has pixels of its own.
    auto b = a->Clone();
    a->SetPixel32(1, 1, {0, 0, 0, 0});
    EXPECT_EQ(b->GetPixel32(1, 1), (Color32{5, 6, 7, 8}));
    EXPECT_NE(a->uid(), b->uid());
    auto c = Texture2D::Create(2, 2);
    // Source column 1 would go to x = -1 and is dropped; column 2 goes to x = 0. So (0, 0)
    // receives b's empty texel (2, 1). Clipping that forgot to move the source along would put 5,
    // 6, 7, 8 there.
    c->CopyFrom(*b, {1, 1, 2, 2}, -1, 0);  // clipped on the left
    EXPECT_EQ(c->GetPixel32(0, 0), (Color32{0, 0, 0, 0}));
    c->CopyFrom(*b, {1, 1, 1, 1}, 1, 1);
    EXPECT_EQ(c->GetPixel32(1, 1), (Color32{5, 6, 7, 8}));
    // Without a rectangle the copy takes the source's size too, so c grows from 2 x 2 to 3 x 3.
    c->CopyFrom(*b);
    EXPECT_EQ(c->width(), 3);
    EXPECT_EQ(c->GetPixel32(1, 1), (Color32{5, 6, 7, 8}));
}

TEST(TextureTest, BilinearSamplesBetweenTexelCentres) {
    auto t = Texture2D::Create(2, 1);
    t->SetPixel32(0, 0, {0, 0, 0, 255});
    t->SetPixel32(1, 0, {255, 0, 0, 255});
    // The position in texels is u * width - 0.5. For u = 0.5 that is 0.5, halfway between the two
    // centres; for 0.25 it is 0, exactly the first centre; for 0 it is -0.5, where both neighbours
    // clamp to texel 0.
    EXPECT_NEAR(t->GetPixelBilinear(0.5f, 0.5f).r, 0.5f, 1e-6);
    EXPECT_NEAR(t->GetPixelBilinear(0.25f, 0.5f).r, 0.0f, 1e-6);
    EXPECT_NEAR(t->GetPixelBilinear(0.0f, 0.5f).r, 0.0f, 1e-6);  // clamped at the edge
    t->filterMode = FilterMode::Point;
    // Point picks the texel that contains u: 0.6 * 2 = 1.2, so texel 1 at full red. A bilinear
    // blend would give 0.7.
    EXPECT_EQ(t->Sample(0.6f, 0.5f).r, 1.0f);
}

TEST(TextureTest, ApplyBumpsTheVersion) {
    auto t = Texture2D::Create(2, 2);
    uint64_t v = t->version();
    t->SetPixel(0, 0, Color::red());
    // Texel writes leave the version alone, so whoever compares versions sees a batch of writes as
    // one change, at Apply.
    EXPECT_EQ(t->version(), v);  // written, not yet applied
    t->Apply();
    EXPECT_GT(t->version(), v);
}

}  // namespace
