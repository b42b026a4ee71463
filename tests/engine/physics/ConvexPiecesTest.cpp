/*
 * Two separate helpers are checked here. Table-driven cases cut outlines into pieces and test what
 * any valid cut must satisfy: each piece turns counter-clockwise, has three to eight corners, and
 * the areas add up to the outline's. No exact cut is expected, so the splitting method may change.
 * The last test feeds two successive pair lists to one set and reads the differences.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/detail/ConvexPieces.h"
#include "engine/physics/detail/PairSet.h"

using namespace eng;
using namespace eng::detail;

namespace {

// Takes the cross product at each corner, wrapping round the end, and fails on a clockwise turn.
// The small tolerance admits collinear points. An empty polygon passes, so callers check the size
// separately.
bool IsConvexCcw(const Polygon2& p) {
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        Vector2 a = p[i], b = p[(i + 1) % n], c = p[(i + 2) % n];
        if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < -1e-6f) return false;
    }
    return true;
}

struct OutlineCase {
    const char* name;
    Polygon2 outline;
    size_t maxPieces;  // 0: expect none
};

// GoogleTest finds this by argument lookup and prints the case name instead of raw bytes.
void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.name; }

class ConvexPiecesCases : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(ConvexPiecesCases, PiecesAreConvexSmallAndCoverTheArea) {
    const auto& c = GetParam();
    auto pieces = ConvexPieces(c.outline);
    if (c.maxPieces == 0) {
        EXPECT_TRUE(pieces.empty());
        return;
    }
    ASSERT_FALSE(pieces.empty());
    EXPECT_LE(pieces.size(), c.maxPieces);
    float area = 0;
    for (const auto& p : pieces) {
        EXPECT_GE(p.size(), 3u);
        EXPECT_LE(p.size(), 8u);
        EXPECT_TRUE(IsConvexCcw(p));
        EXPECT_GT(SignedArea(p), 0);
        area += SignedArea(p);
    }
    // The absolute value is needed because a clockwise outline has a negative signed area:
    // square_cw gives -1, while its piece gives +1.
    EXPECT_NEAR(area, std::fabs(SignedArea(c.outline)), 1e-4f);
}

Polygon2 Circleish(int n, float r) {
    Polygon2 p;
    for (int i = 0; i < n; ++i) {
        // The angle stops one step short of a full turn, so the first point is not repeated.
        float a = 6.2831853f * float(i) / float(n);
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return p;
}

// For sixteen_gon, each cut between corners adds two corners to the total: two pieces would need
// 18 but hold at most 16, so three is the fewest.
INSTANTIATE_TEST_SUITE_P(
    Outlines, ConvexPiecesCases,
    ::testing::Values(
        OutlineCase{"square_ccw", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        OutlineCase{"square_cw", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1},
        OutlineCase{"l_shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2},
        OutlineCase{"u_shape", {{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3},
        OutlineCase{"sixteen_gon", Circleish(16, 1), 3},
        OutlineCase{"repeated_and_collinear", {{0, 0}, {0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, 1},
        OutlineCase{"flat", {{0, 0}, {1, 0}, {2, 0}}, 0},
        OutlineCase{"too_few", {{0, 0}, {1, 1}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PairSet, ReportsBeganOngoingAndEndedPairs) {
    PairSet set;
    PairChanges ch;
    // The last entry is the first pair with its ids swapped, so only two pairs enter.
    std::vector<PairKey> now = {MakePair(1, 2), MakePair(3, 1), MakePair(2, 1)};
    set.Update(now, ch);
    EXPECT_EQ(ch.entered, (std::vector<PairKey>{MakePair(1, 2), MakePair(1, 3)}));
    EXPECT_TRUE(ch.stayed.empty());
    EXPECT_TRUE(ch.exited.empty());

    ch.Clear();
    now = {MakePair(1, 3), MakePair(4, 5)};
    set.Update(now, ch);
    EXPECT_EQ(ch.entered, (std::vector<PairKey>{MakePair(4, 5)}));
    EXPECT_EQ(ch.stayed, (std::vector<PairKey>{MakePair(1, 3)}));
    EXPECT_EQ(ch.exited, (std::vector<PairKey>{MakePair(1, 2)}));

    std::vector<PairKey> removed;
    set.RemoveId(3, removed);
    EXPECT_EQ(removed, (std::vector<PairKey>{MakePair(1, 3)}));
    EXPECT_FALSE(set.Contains(MakePair(3, 1)));
    EXPECT_TRUE(set.Contains(MakePair(5, 4)));
    // The smaller id comes first whatever the argument order.
    EXPECT_EQ(PairFirst(MakePair(9, 7)), 7u);
    EXPECT_EQ(PairSecond(MakePair(9, 7)), 9u);
}

}  // namespace
