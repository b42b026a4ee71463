/*
 * Checks how numbers become text and text becomes numbers, in a fixed invariant form and in a
 * device form whose separators can be set. Values go through tables of exact expected texts, and a
 * last test sends formatted text back through the parser. The device form is state shared by the
 * whole process, so the test that sets it must reset it before it ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/storage/Culture.h"

using eng::Culture;
using eng::NumberFormat;

namespace {

// The digits are the fewest that still identify the value. Exponents begin below 0.0001, and at
// the large end where more than 15 integer digits would need filling with zeros: 1e15 becomes
// 1E+15, while 1234567890123456 has 16 digits of its own and stays plain.
TEST(Culture, InvariantDoublesInTheGeneralStyle) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {14, "14"},
        {16.5, "16.5"},
        {-1, "-1"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.3333333333333333"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1.5e-7, "1.5E-07"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1234567890123456.0, "1234567890123456"},
        {12345678901234567890.0, "1.2345678901234567E+19"},
        {1e20, "1E+20"},
        {-2.5e100, "-2.5E+100"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
        {std::nan(""), "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(Culture::FormatInvariant(c.value), c.text) << c.text;
}

// Widened to double, 0.1f would print as 0.10000000149011612, so floats need their own overload.
// Its plain form is also shorter: 1e7f already takes an exponent, while 16777216f keeps its eight
// real digits.
TEST(Culture, InvariantFloatsUseTheFloatsOwnShortestText) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.1f, "0.1"}, {16.5f, "16.5"}, {4.0f, "4"}, {1234567.0f, "1234567"}, {1e7f, "1E+07"},
        {16777216.0f, "16777216"}, {0.3f, "0.3"}, {-0.5f, "-0.5"}, {3.4028235e38f, "3.4028235E+38"}, {1e-5f, "1E-05"}, {0.0001f, "0.0001"},
    };
    for (const auto& c : cases) EXPECT_EQ(Culture::FormatInvariant(c.value), c.text) << c.text;
}

TEST(Culture, DeviceCultureIsASetting) {
    EXPECT_EQ(Culture::FormatDevice(16.5), "16.5") << "the invariant form until set";
    // The decimal mark comes first, then the group mark, then the currency sign in UTF-8.
    Culture::SetDevice({',', '.', "\xE2\x82\xAB"});
    EXPECT_EQ(Culture::FormatDevice(16.5), "16,5");
    // Group marks are accepted when parsing but not written.
    EXPECT_EQ(Culture::FormatDevice(1234.25f), "1234,25");
    EXPECT_EQ(Culture::FormatDevice(1.5e-7), "1,5E-07");
    EXPECT_EQ(Culture::FormatInvariant(16.5), "16.5") << "the invariant form does not follow the device";
    EXPECT_EQ(Culture::ParseDevice("1.234,5"), 1234.5);
    EXPECT_EQ(Culture::ParseDevice("12,5 \xE2\x82\xAB"), 12.5);
    EXPECT_EQ(Culture::ParseInvariant("1,234.5"), 1234.5);
    // Without this, later tests in the process would format with a comma.
    Culture::ResetDevice();
    EXPECT_EQ(Culture::FormatDevice(16.5), "16.5");
}

TEST(Culture, InvariantParseAcceptsEveryNumberStyle) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // Text too large for a double gives infinity, not a failure. A minus may lead, trail or be
    // written as parentheses, but not twice, and a group mark needs a digit before it.
    const Case cases[] = {
        {"0", 0.0},
        {"14", 14.0},
        {"16.5", 16.5},
        {"-1", -1.0},
        {"+2", 2.0},
        {"  12  ", 12.0},
        {"\t-3.25\n", -3.25},
        {"1,234,567.5", 1234567.5},
        {"1e3", 1000.0},
        {"2.5E-2", 0.025},
        {".5", 0.5},
        {"5.", 5.0},
        {"(42)", -42.0},
        {"5-", -5.0},
        {"\xC2\xA4" "7.5", 7.5},
        {"-\xC2\xA4" "7", -7.0},
        {"7\xC2\xA4", 7.0},
        {"1e400", std::numeric_limits<double>::infinity()},
        {"Infinity", std::numeric_limits<double>::infinity()},
        {"-Infinity", -std::numeric_limits<double>::infinity()},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {",5", std::nullopt},
        {"--5", std::nullopt},
        {"-5-", std::nullopt},
        {"(5", std::nullopt},
        {"5 6", std::nullopt},
        {"0x10", std::nullopt},
        {"$5", std::nullopt},
        {".", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Culture::ParseInvariant(c.text), c.value) << '"' << c.text << '"';
    // NaN is unequal to itself, so it can't be compared in the table.
    auto nan = Culture::ParseInvariant("NaN");
    ASSERT_TRUE(nan);
    EXPECT_TRUE(std::isnan(*nan));
}

TEST(Culture, FormattedNumbersParseBackToTheSameValue) {
    for (double v : {0.1, 1.0 / 7.0, 123456.789, 1e-300, 6.02214076e23, -0.000123}) {
        auto back = Culture::ParseInvariant(Culture::FormatInvariant(v));
        ASSERT_TRUE(back) << v;
        // Exact equality is meant: a tolerance would hide a lost last digit.
        EXPECT_EQ(*back, v);
    }
}

}  // namespace
