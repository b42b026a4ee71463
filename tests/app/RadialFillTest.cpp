// Radial fills: the part of the picture shown, by its area and by which
// side it grows from.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/backend/sdl/RadialFill.h"

using namespace eng;

namespace {

// Sums the triangles fan[0], fan[i], fan[i + 1], each half the absolute cross product of two edges
// from fan[0]. Either winding therefore counts as positive, but triangles that overlapped would be
// counted twice. An empty fan gives 0.
float FanArea(const std::vector<Vector2>& fan) {
    float area = 0;
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        const Vector2 a = fan[i] - fan[0], b = fan[i + 1] - fan[0];
        area += std::fabs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return area;
}

// A point lies in a triangle when its three edge cross products share a sign. Both signs are
// accepted because the fan's winding changes with the direction of fill; a zero, a point on an
// edge, counts as shown.
bool Shows(const std::vector<Vector2>& fan, Vector2 p) {
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        const Vector2 a = fan[0], b = fan[i], c = fan[i + 1];
        const float d1 = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        const float d2 = (c.x - b.x) * (p.y - b.y) - (c.y - b.y) * (p.x - b.x);
        const float d3 = (a.x - c.x) * (p.y - c.y) - (a.y - c.y) * (p.x - c.x);
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
}

struct AreaCase {
    // Becomes the test's name, so it must be unique and hold only letters, digits or underscores.
    const char* what;
    RadialKind kind;
    int origin;
    bool clockwise;
    float amount;
    // Expected share of the unit square. An eighth, for instance, is the triangle from the centre
    // to a side's middle and a corner: 0.5 * 0.5 / 2 = 0.125. An amount of 7 still covers just 1.
    float area;
};

class RadialArea : public ::testing::TestWithParam<AreaCase> {};

TEST_P(RadialArea, CoversTheExpectedPart) {
    const AreaCase& c = GetParam();
    EXPECT_NEAR(FanArea(RadialFillFan(c.kind, c.origin, c.clockwise, c.amount)), c.area, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Fills, RadialArea,
    ::testing::Values(AreaCase{"Full360", RadialKind::Radial360, 0, true, 1, 1},
                      AreaCase{"Half360", RadialKind::Radial360, 0, true, 0.5f, 0.5f},
                      AreaCase{"Quarter360FromTheRight", RadialKind::Radial360, 1, false, 0.25f, 0.25f},
                      AreaCase{"Eighth360", RadialKind::Radial360, 2, true, 0.125f, 0.125f},
                      AreaCase{"Full180", RadialKind::Radial180, 0, true, 1, 1},
                      AreaCase{"Half180", RadialKind::Radial180, 1, true, 0.5f, 0.5f},
                      AreaCase{"Full90", RadialKind::Radial90, 3, true, 1, 1},
                      AreaCase{"Half90", RadialKind::Radial90, 0, false, 0.5f, 0.5f},
                      AreaCase{"MoreThanFull", RadialKind::Radial360, 0, true, 7, 1}),
    [](const ::testing::TestParamInfo<AreaCase>& i) { return std::string(i.param.what); });

TEST(RadialFill, NothingShowsAtZero) {
    EXPECT_TRUE(RadialFillFan(RadialKind::Radial360, 0, true, 0).empty());
    // A negative amount gives the same empty fan as zero.
    EXPECT_TRUE(RadialFillFan(RadialKind::Radial90, 0, true, -1).empty());
}

// The two points mirror each other about x = 0.5, so reversing the direction must swap the
// answers.
TEST(RadialFill, HalfAClockwiseTurnFromTheBottomShowsTheLeftSide) {
    auto fan = RadialFillFan(RadialKind::Radial360, 0, true, 0.5f);
    EXPECT_TRUE(Shows(fan, {0.2f, 0.5f}));
    EXPECT_FALSE(Shows(fan, {0.8f, 0.5f}));
    auto ccw = RadialFillFan(RadialKind::Radial360, 0, false, 0.5f);
    EXPECT_FALSE(Shows(ccw, {0.2f, 0.5f}));
    EXPECT_TRUE(Shows(ccw, {0.8f, 0.5f}));
}

// y grows upwards here. A quarter of the 90 degrees is 22.5: (0.1, 0.9) lies about 6 degrees from
// the left side and shows, (0.9, 0.1) about 84 and does not.
TEST(RadialFill, Radial90FromTheBottomLeftStartsAtTheTop) {
    auto fan = RadialFillFan(RadialKind::Radial90, 0, true, 0.25f);
    EXPECT_TRUE(Shows(fan, {0.1f, 0.9f}));
    EXPECT_FALSE(Shows(fan, {0.9f, 0.1f}));
}

}  // namespace
