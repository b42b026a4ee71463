/*
 * Checks how a config value's text is read as an integer, a floating-point number or a boolean,
 * and how a typed default is written as text. The readers return an empty optional when the text
 * does not fit, so a bad value can be told from a real 0 or false. The cases are tables of text
 * and expected result, each run as a test of its own. The numeric readers skip blanks around the
 * text, while the boolean reader does not.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "services/remoteconfig/RemoteConfig.h"

using svc::ConfigValue;
using svc::ValueSource;

namespace {

// Wraps a text as if it had come from the remote side, so that the cases need to name the text
// alone.
ConfigValue Text(std::string text) { return {std::move(text), ValueSource::Remote}; }

// An empty expected value means that the text must be refused.
struct LongCase {
    const char* text;
    std::optional<int64_t> expected;
};
// GoogleTest finds this by argument type and prints the case's text. Without it a failing case
// would be shown as raw bytes.
inline void PrintTo(const LongCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class LongValueTest : public ::testing::TestWithParam<LongCase> {};

TEST_P(LongValueTest, ReadsTheWholeTextAsADecimal64BitInteger) {
    EXPECT_EQ(Text(GetParam().text).LongValue(), GetParam().expected) << '"' << GetParam().text << '"';
}

// 4294967298 is 2 to the 32nd plus 2, so a reader that cut to 32 bits would return 2. The two
// limits of the 64-bit range are read, and one step beyond either is refused, not clamped. The
// leading zeros of 007 do not make it octal.
INSTANTIATE_TEST_SUITE_P(
    Texts, LongValueTest,
    ::testing::Values(LongCase{"42", 42}, LongCase{" -7\t", -7}, LongCase{"+5", 5}, LongCase{"007", 7},
                      LongCase{"4294967298", 4294967298LL},
                      LongCase{"9223372036854775807", std::numeric_limits<int64_t>::max()},
                      LongCase{"-9223372036854775808", std::numeric_limits<int64_t>::min()},
                      LongCase{"9223372036854775808", std::nullopt}, LongCase{"-9223372036854775809", std::nullopt},
                      LongCase{"", std::nullopt}, LongCase{"  ", std::nullopt}, LongCase{"-", std::nullopt},
                      LongCase{"1.5", std::nullopt}, LongCase{"12abc", std::nullopt},
                      LongCase{"1,000", std::nullopt}, LongCase{"1 2", std::nullopt},
                      LongCase{"--1", std::nullopt}, LongCase{"1e3", std::nullopt}));

struct DoubleCase {
    const char* text;
    std::optional<double> expected;
};
inline void PrintTo(const DoubleCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class DoubleValueTest : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(DoubleValueTest, ReadsTheWholeTextWithThePointAsDecimalSeparator) {
    // The comparison is exact, so 0.01 must be the nearest double to that decimal text.
    EXPECT_EQ(Text(GetParam().text).DoubleValue(), GetParam().expected) << '"' << GetParam().text << '"';
}

// Commas between digits are dropped without checking the size of the groups, so "1,234.5" gives
// 1234.5 and "1,5" gives 15, not 1.5. A comma at either end is refused. 1e400 lies beyond the
// largest double, about 1.8e308, and is refused instead of becoming infinity.
INSTANTIATE_TEST_SUITE_P(
    Texts, DoubleValueTest,
    ::testing::Values(DoubleCase{"1.5", 1.5}, DoubleCase{" 2 ", 2.0}, DoubleCase{"-3.25e2", -325.0},
                      DoubleCase{"+1E-2", 0.01}, DoubleCase{"1,234.5", 1234.5}, DoubleCase{".5", 0.5},
                      DoubleCase{"5.", 5.0}, DoubleCase{"30", 30.0}, DoubleCase{"", std::nullopt},
                      DoubleCase{"abc", std::nullopt}, DoubleCase{"1.2.3", std::nullopt},
                      DoubleCase{"1e", std::nullopt}, DoubleCase{"1e400", std::nullopt},
                      DoubleCase{"NaN", std::nullopt}, DoubleCase{"Infinity", std::nullopt},
                      DoubleCase{",5", std::nullopt}, DoubleCase{"5,", std::nullopt}, DoubleCase{".", std::nullopt},
                      DoubleCase{"1,5", 15.0}, DoubleCase{"0x10", std::nullopt}));

struct BoolCase {
    const char* text;
    std::optional<bool> expected;
};
inline void PrintTo(const BoolCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class BooleanValueTest : public ::testing::TestWithParam<BoolCase> {};

TEST_P(BooleanValueTest, KnowsTheWordsInAnyLetterCase) {
    EXPECT_EQ(Text(GetParam().text).BooleanValue(), GetParam().expected) << '"' << GetParam().text << '"';
}

// The empty text reads as false, whereas both numeric readers refuse it. A leading blank, an
// unfinished word such as "o" and the number 2 give no value.
INSTANTIATE_TEST_SUITE_P(Words, BooleanValueTest,
                         ::testing::Values(BoolCase{"1", true}, BoolCase{"true", true}, BoolCase{"T", true},
                                           BoolCase{"Yes", true}, BoolCase{"y", true}, BoolCase{"ON", true},
                                           BoolCase{"0", false}, BoolCase{"False", false}, BoolCase{"f", false},
                                           BoolCase{"NO", false}, BoolCase{"n", false}, BoolCase{"OFF", false},
                                           BoolCase{"", false}, BoolCase{"2", std::nullopt},
                                           BoolCase{" true", std::nullopt}, BoolCase{"yess", std::nullopt},
                                           BoolCase{"o", std::nullopt}));

TEST(DefaultTextTest, WritesEachKindInItsPlainForm) {
    EXPECT_EQ(svc::DefaultText(svc::DefaultValue{std::string("a b")}), "a b");
    EXPECT_EQ(svc::DefaultText(svc::DefaultValue{int64_t{-12}}), "-12");
    // The float is written in its own short form. Widened to double first, it would show as about
    // 0.10000000149.
    EXPECT_EQ(svc::DefaultText(svc::DefaultValue{0.1f}), "0.1");
    EXPECT_EQ(svc::DefaultText(svc::DefaultValue{2.5f}), "2.5");
    EXPECT_EQ(svc::DefaultText(svc::DefaultValue{true}), "true");
    EXPECT_EQ(svc::DefaultText(svc::DefaultValue{false}), "false");
}

}  // namespace
