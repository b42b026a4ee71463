// The vector forms of the stamping loops give the same bytes as the
// portable forms, for every weight and for lengths that leave tails.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/render/detail/StampKernels.h"

using namespace eng::detail;

namespace {

// Runs each stamping loop next to its scalar form on the same random input and demands equal
// output. The horizontal pass blends bytes into 16-bit values, the vertical pass blends two such
// rows into bytes, and the apply pass works those into four-byte texels. The parameter is both the
// run length and the random seed, so a failing length repeats with the same data.
class StampKernelTest : public ::testing::TestWithParam<int> {
protected:
    std::mt19937 rng{static_cast<unsigned>(GetParam())};
    uint8_t Byte() { return static_cast<uint8_t>(rng() & 0xFF); }
};

TEST_P(StampKernelTest, HorizontalAgrees) {
    const int n = GetParam();
    // One byte more than the output length, since each result blends a byte with its right
    // neighbour.
    std::vector<uint8_t> s(n + 1);
    for (auto& b : s) b = Byte();
    // Steps of 17 reach both ends exactly: 0, 17, ... 255.
    for (int w = 0; w < 256; w += 17) {
        std::vector<uint16_t> a(n), b(n);
        StampHorizontal(s.data(), a.data(), n, w);
        StampHorizontalScalar(s.data(), b.data(), n, w);
        ASSERT_EQ(a, b) << "weight " << w;
    }
}

TEST_P(StampKernelTest, VerticalAgreesAndSaturates) {
    const int n = GetParam();
    std::vector<uint16_t> h0(n), h1(n);
    for (int k = 0; k < n; ++k) {
        // Scaled like the horizontal pass's output; the largest value, 255 * 256 = 65280, still
        // fits 16 bits.
        h0[k] = static_cast<uint16_t>(Byte() * 256);
        h1[k] = static_cast<uint16_t>(Byte() * 256);
    }
    for (int w : {0, 1, 64, 128, 200, 255}) {
        std::vector<uint8_t> d1(n), d2(n);
        for (int k = 0; k < n; ++k) d1[k] = d2[k] = Byte();
        StampVertical(h0.data(), h1.data(), d1.data(), n, w);
        StampVerticalScalar(h0.data(), h1.data(), d2.data(), n, w);
        ASSERT_EQ(d1, d2) << "weight " << w;
    }
    // An exact texel (weight 0) passes its byte through unchanged.
    std::vector<uint8_t> d(n, 0);
    StampVertical(h0.data(), h1.data(), d.data(), n, 0);
    for (int k = 0; k < n; ++k) ASSERT_EQ(d[k], h0[k] / 256);
}

TEST_P(StampKernelTest, ApplyAgreesOnTexelsSumsAndWeightedSums) {
    const int n = GetParam();
    for (bool subtract : {false, true}) {
        std::vector<uint8_t> px1(n * 4), acc1(n), weight(n);
        for (auto& b : px1) b = Byte();
        for (int k = 0; k < n; ++k) {
            // Every fifth sum is zero, so texels with nothing to apply are mixed in with the
            // others.
            acc1[k] = (k % 5 == 0) ? 0 : Byte();
            weight[k] = (rng() & 1) ? 0xFF : 0;
        }
        auto px2 = px1;
        auto acc2 = acc1;
        int64_t w1 = 0, w2 = 0;
        int64_t d1 = StampApply(px1.data(), acc1.data(), n, subtract, weight.data(), &w1);
        int64_t d2 = StampApplyScalar(px2.data(), acc2.data(), n, subtract, weight.data(), &w2);
        EXPECT_EQ(px1, px2);
        EXPECT_EQ(d1, d2);
        EXPECT_EQ(w1, w2);
        // Applying must leave the sums at zero.
        EXPECT_EQ(acc1, std::vector<uint8_t>(n, 0));
        EXPECT_EQ(acc2, std::vector<uint8_t>(n, 0));
    }
}

TEST_P(StampKernelTest, SumRedCountsOnlyRed) {
    const int n = GetParam();
    std::vector<uint8_t> px(n * 4);
    uint64_t want = 0;
    for (int k = 0; k < n; ++k) {
        for (int c = 0; c < 4; ++c) px[k * 4 + c] = Byte();
        want += px[k * 4];
    }
    EXPECT_EQ(SumRed(px.data(), n), want);
}

// Lengths just below, at and above 16 give runs with and without a tail.
INSTANTIATE_TEST_SUITE_P(Lengths, StampKernelTest, ::testing::Values(1, 3, 4, 15, 16, 17, 64, 129));

}  // namespace
