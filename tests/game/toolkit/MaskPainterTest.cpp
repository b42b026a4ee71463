// The scrape mask: discs whiten the texels within their radius, each
// counted once, clamped onto the border at the edges; the clean share is
// measured against every texel of the mask.
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "game/toolkit/MaskPainter.h"

namespace {

// All four channels have to be full. Alpha alone would say nothing, since an untouched texel is
// opaque as well.
bool White(const MaskPainter& mask, int x, int y) {
    const eng::Color32 c = mask.texture()->GetPixel32(x, y);
    return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
}

TEST(MaskPainter, StartsOpaqueBlackWithNothingClean) {
    MaskPainter mask;
    EXPECT_EQ(mask.texture()->width(), 1024);
    EXPECT_EQ(mask.texture()->height(), 1024);
    EXPECT_EQ(mask.totalPixels(), 1024 * 1024);
    EXPECT_EQ(mask.cleanPixels(), 0);
    const eng::Color32 c = mask.texture()->GetPixel32(512, 512);
    EXPECT_EQ(c, (eng::Color32{0, 0, 0, 255}));
}

TEST(MaskPainter, ADiscInTheMiddleWhitensExactlyTheTexelsWithinItsRadius) {
    MaskPainter mask;
    const int painted = mask.PaintDisc({0.5f, 0.5f}, 0.1f);
    // The disc's numbers in texels: 0.1 of 1024 is 102.4, cut to 102, and 0.5 of 1024 is 512.
    // Texels exactly on the radius count as inside, and the loops go 2 texels beyond it to catch
    // paint that spills over.
    constexpr int r = 102, cx = 512, cy = 512;
    int inside = 0;
    for (int y = cy - r - 2; y <= cy + r + 2; ++y)
        for (int x = cx - r - 2; x <= cx + r + 2; ++x) {
            const int dx = x - cx, dy = y - cy;
            const bool within = dx * dx + dy * dy <= r * r;
            inside += within;
            ASSERT_EQ(White(mask, x, y), within) << "texel (" << x << ", " << y << ")";
        }
    EXPECT_EQ(painted, inside);
    EXPECT_EQ(mask.cleanPixels(), inside);
}

TEST(MaskPainter, ADiscOverTheCornerCountsEachClampedTexelOnce) {
    MaskPainter mask;
    const int painted = mask.PaintDisc({0, 0}, 0.1f);
    // Negative offsets are pulled to 0, so (-5, 3) and (0, 3) are the same texel and the set keeps
    // one of them. What remains is the quarter disc with its two border lines.
    std::set<std::pair<int, int>> distinct;
    for (int dy = -102; dy <= 102; ++dy)
        for (int dx = -102; dx <= 102; ++dx)
            if (dx * dx + dy * dy <= 102 * 102) distinct.insert({std::max(dx, 0), std::max(dy, 0)});
    EXPECT_EQ(painted, static_cast<int>(distinct.size()));
    EXPECT_EQ(mask.cleanPixels(), painted);
    EXPECT_TRUE(White(mask, 0, 0));
    EXPECT_TRUE(White(mask, 102, 0));
    EXPECT_FALSE(White(mask, 103, 0));
}

TEST(MaskPainter, OverlappingDiscsCountOnlyNewTexelsAndClearStartsOver) {
    MaskPainter mask;
    const int first = mask.PaintDisc({0.5f, 0.5f}, 0.1f);
    EXPECT_EQ(mask.PaintDisc({0.5f, 0.5f}, 0.1f), 0) << "the same disc again whitens nothing new";
    // The centre moves by 0.05 of the width, about 51 texels, which is less than the radius, so
    // the discs overlap and only part of the second one is new.
    const int second = mask.PaintDisc({0.55f, 0.5f}, 0.1f);
    EXPECT_GT(second, 0);
    EXPECT_LT(second, first);
    EXPECT_EQ(mask.cleanPixels(), first + second);
    mask.Clear();
    EXPECT_EQ(mask.cleanPixels(), 0);
    EXPECT_FALSE(White(mask, 512, 512));
}

// The limits fall between whole texels: 0.4 of 1048576 is 419430.4, so 419430 falls short and
// 419431 is enough; 0.7 gives 734003.2 in the same way.
TEST(MaskPainter, TheCleanShareIsMeasuredOverEveryTexel) {
    constexpr int kAll = 1024 * 1024;
    const struct {
        int clean;
        double share;
        bool reached;
    } cases[] = {
        {419430, 0.4, false}, {419431, 0.4, true},  // the skins of the kimbap fillings
        {734003, 0.7, false}, {734004, 0.7, true},  // a dirt layer washed off at 70 %
        {0, 0.0, true},       {kAll, 1.0, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MaskPainter::Reached(c.clean, kAll, c.share), c.reached) << c.clean << " at " << c.share;
    // A total of 0 needs its own rule, because 0 clean out of 0 would otherwise satisfy a share of
    // 0.
    EXPECT_FALSE(MaskPainter::Reached(0, 0, 0.0)) << "an empty mask is never clean";
}

TEST(MaskPainter, MapsASpritesLocalPointOntoTheMask) {
    // These are half sizes, so the sprite runs from -2 to 2 and from -1 to 1. The point (1, -0.5)
    // maps to (1 + 2) / 4 = 0.75 and (-0.5 + 1) / 2 = 0.25.
    const eng::Vector2 e{2, 1};
    const struct {
        eng::Vector2 local, uv;
    } cases[] = {{{0, 0}, {0.5f, 0.5f}}, {{-2, -1}, {0, 0}}, {{2, 1}, {1, 1}}, {{1, -0.5f}, {0.75f, 0.25f}}};
    for (const auto& c : cases) {
        const eng::Vector2 uv = MaskPainter::UV(c.local, e);
        EXPECT_FLOAT_EQ(uv.x, c.uv.x);
        EXPECT_FLOAT_EQ(uv.y, c.uv.y);
    }
}

}  // namespace
