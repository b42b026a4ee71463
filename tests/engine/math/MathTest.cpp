/*
 * Pins down the numeric rules of the engine's vectors, scalar helpers, colours and boxes against
 * values worked out by hand. The cases share no state and need no runtime. Vectors and colours are
 * compared through their own tolerant equality, so EXPECT_EQ on them lets tiny differences pass.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

using namespace eng;

// A difference of 0.000001 squares to 1e-12 and counts as equal; 0.001 squares to 1e-6 and does
// not.
TEST(Vector, EqualityIsSquaredDistanceBelowTinyThreshold) {
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.001f));
    EXPECT_EQ(Vector2(0, 0), Vector2(0.000001f, 0));
    EXPECT_EQ(Color(1, 0, 0, 1), Color(1, 0.000001f, 0, 1));
    EXPECT_NE(Color(1, 0, 0, 1), Color(1, 0, 0, 0.99f));
}

TEST(Vector, NormalizeGivesZeroAtOrBelowMinimumLength) {
    EXPECT_EQ(Vector3(0.00001f, 0, 0).normalized(), Vector3::zero());
    EXPECT_EQ(Vector2(0.000005f, 0.000005f).normalized(), Vector2::zero());
    EXPECT_EQ(Vector3(0.0001f, 0, 0).normalized(), Vector3(1, 0, 0));
    EXPECT_EQ(Vector3(3, 4, 0).normalized(), Vector3(0.6f, 0.8f, 0));
}

TEST(Vector, AnglesAndSignedAngles) {
    struct Case { Vector3 from, to, axis; float expected; };
    // The axis sets the sign: the fourth turn is 45 degrees counter-clockwise about +z, hence -45
    // about -z.
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 90},
        {{1, 0, 0}, {0, -1, 0}, {0, 0, 1}, -90},
        {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, 180},
        {{1, 0, 0}, {1, 1, 0}, {0, 0, -1}, -45},
        {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 0},  // degenerate: angle counts as 0
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.expected, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle({1, 0}, {0, 1}), 90, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle({0, 1}, {1, 0}), -90, 1e-3f);
}

TEST(Mathf, ScalarRules) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0000001f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(Mathf::Repeat(370, 360), 10);
    // Repeat wraps negatives upwards: -30 + 360 = 330. PingPong folds back at the length, so 3
    // with length 2 gives 2 - 1 = 1.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-30, 360), 330);
    EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5, 2), 1);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 2), 10);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, 2), 20);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
}

TEST(Mathf, RoundingIsHalfToEven) {
    struct Case { float in; int out; };
    for (auto c : {Case{0.5f, 0}, Case{1.5f, 2}, Case{2.5f, 2}, Case{-0.5f, 0}, Case{-1.5f, -2}, Case{2.6f, 3}})
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
    // Taken as decimals both are ties: 234.5 hundredths go to the even 234, 235.5 to 236.
    EXPECT_DOUBLE_EQ(Mathf::RoundHalfEven(2.345, 2), 2.34);
    EXPECT_DOUBLE_EQ(Mathf::RoundHalfEven(2.355, 2), 2.36);
    EXPECT_DOUBLE_EQ(Mathf::RoundHalfEven(12.5), 12);
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    float v = 0, x = 0;
    for (int i = 0; i < 600; ++i) {
        // v carries the speed from one call to the next, so it lives outside the loop.
        x = Mathf::SmoothDamp(x, 10, v, 0.3f, 1 / 60.0f);
        ASSERT_LE(x, 10.0f);
    }
    EXPECT_NEAR(x, 10, 1e-3f);
    Vector3 vel;
    Vector3 p = Vector3::SmoothDamp({0, 0, 0}, {5, 5, 0}, vel, 0.1f, 1.0f);
    EXPECT_LE(p.x, 5.0f);
    EXPECT_NEAR(p.x, 5.0f, 0.1f);
    EXPECT_FLOAT_EQ(p.x, p.y);
}

TEST(Color, ParseHtmlAndBytes) {
    Color c;
    ASSERT_TRUE(Color::TryParseHtml("#FF8000", c));
    EXPECT_EQ(ToColor32(c), (Color32{255, 128, 0, 255}));
    ASSERT_TRUE(Color::TryParseHtml("#00000080", c));
    EXPECT_EQ(ToColor32(c).a, 128);
    EXPECT_FALSE(Color::TryParseHtml("FF8000", c));
    EXPECT_FALSE(Color::TryParseHtml("#GG0000", c));
    EXPECT_FALSE(Color::TryParseHtml("#FFF", c));
    // Channels are clamped: 2 gives 255 and -1 gives 0, while 0.5 is 127.5 and becomes 128.
    EXPECT_EQ(ToColor32(Color(2, -1, 0.5f, 1)), (Color32{255, 0, 128, 255}));
}

TEST(Bounds, EncapsulateAndContain) {
    // Centre and size: x and y run from -1 to 1, and the edge itself counts as inside.
    Bounds b({0, 0, 0}, {2, 2, 0});
    EXPECT_TRUE(b.Contains({1, -1, 0}));
    EXPECT_FALSE(b.Contains({1.1f, 0, 0}));
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(b.min(), Vector3(-1, -1, 0));
    EXPECT_EQ(b.max(), Vector3(3, 1, 0));
    // This box starts at 3.0, exactly on the edge, and touching counts; the next starts at 4.1.
    EXPECT_TRUE(b.Intersects(Bounds({3.5f, 0, 0}, {1, 1, 0})));
    EXPECT_FALSE(b.Intersects(Bounds({4.6f, 0, 0}, {1, 1, 0})));
    Rect r(0, 0, 2, 1);
    EXPECT_TRUE(r.Contains({1.9f, 0.5f}));
    // Unlike with Bounds, the far edge at x = 2 is outside.
    EXPECT_FALSE(r.Contains({2, 0.5f}));
}
