/*
 * Pins down the text, number list, collection and date helpers of VeltraSdkHelper and
 * VeltraSdkUtils, largely through parameterized tables of input and expected result. Two list
 * parsers behave differently on bad input: GetIntListFromRegex drops the piece it cannot use and
 * keeps the rest, while ListIntFromString gives up the whole list and logs an error. Where a
 * helper speaks through the console, the test holds a ConsoleCapture and checks the captured lines
 * along with the result.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "sdk/analytics/AdTypeLog.h"
#include "sdk/core/VeltraSdkHelper.h"
#include "sdk/core/VeltraSdkUtils.h"
#include "sdk/remoteconfig/RemoteConfigKey.h"
#include "support/ConsoleCapture.h"

using Veltra::VeltraSdkHelper;
using Veltra::VeltraSdkUtils;

namespace {

// Captures the console for the life of a test.
class Quiet : public ::testing::Test {
protected:
    // gtest builds a new fixture object for each test, so as a member the capture is fresh every
    // time and ends with the test.
    eng::test::ConsoleCapture console;
    static size_t Count(eng::LogLevel level) { return eng::test::ConsoleCapture::Count(level); }
};

struct TrackingCase {
    std::string input;
    std::string expected;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of TrackingCase.
// The quotes make leading and trailing blanks visible in a failure message.
void PrintTo(const TrackingCase& c, std::ostream* os) { *os << '"' << c.input << '"'; }

class ToTrackingNameTable : public ::testing::TestWithParam<TrackingCase> {};

TEST_P(ToTrackingNameTable, GivesTheAnalyticsForm) {
    EXPECT_EQ(VeltraSdkHelper::ToTrackingName(GetParam().input), GetParam().expected);
}

// Groups in parentheses are removed before the capitals are handled: "A(x)B" becomes "AB" and then
// "a_b". Every capital after the first character gets its own underscore, with no special case for
// acronyms, hence "m_r_e_c", and even after a blank, hence "big _ad".
INSTANTIATE_TEST_SUITE_P(
    Identifiers, ToTrackingNameTable,
    ::testing::Values(TrackingCase{"Interstitial", "interstitial"}, TrackingCase{"AppOpen", "app_open"},
                      TrackingCase{"Max_ad_close", "max_ad_close"}, TrackingCase{"NativeAd (Clone)", "native_ad"},
                      TrackingCase{"MREC", "m_r_e_c"},
                      TrackingCase{"NativeAdsFullScreen", "native_ads_full_screen"},
                      TrackingCase{"", ""}, TrackingCase{"already_snake", "already_snake"},
                      // Every group goes, each with the blanks directly before it.
                      TrackingCase{"Banner \t(1) (Clone)", "banner"},
                      TrackingCase{"A(x)B", "a_b"},
                      // A group ends at its first closing parenthesis.
                      TrackingCase{"Ad (a (b) c)", "ad c)"},
                      // An unclosed parenthesis stays with its blank; other blanks stay too.
                      TrackingCase{"Big Ad (open", "big _ad (open"},
                      // The first character of what is left is not prefixed.
                      TrackingCase{"(x)Reward", "reward"}, TrackingCase{"Level2Start", "level2_start"}));

struct ListCase {
    std::string input;
    std::vector<int> expected;
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << '"' << c.input << '"'; }

class IntListFromRegexTable : public ::testing::TestWithParam<ListCase> {};

TEST_P(IntListFromRegexTable, ParsesNumbersAndRanges) {
    EXPECT_EQ(VeltraSdkHelper::GetIntListFromRegex(GetParam().input), GetParam().expected);
}

// Blanks go before the numbers are read, so " 1 2 , 3" gives 12 and 3, and repeated numbers are
// kept. A step counts from the lower end: [1-10%3] reaches 10 as 1 + 3 * 3, while [0-10%3] ends at
// 9 because 12 is past the end. The rows near 2147483647 guard the loop arithmetic: 2147483646 + 3
// does not fit in an int, and an int counter that must exceed 2147483647 to stop could not.
INSTANTIATE_TEST_SUITE_P(
    Lists, IntListFromRegexTable,
    ::testing::Values(
        ListCase{"", {}}, ListCase{"1,3,5", {1, 3, 5}},
        ListCase{"1, [3-6], [10-50%10]", {1, 3, 4, 5, 6, 10, 20, 30, 40, 50}},
        ListCase{"[1-10%3]", {1, 4, 7, 10}}, ListCase{"[0-10%3]", {0, 3, 6, 9}}, ListCase{"7,7", {7, 7}},
        ListCase{"x[2-4]", {2, 3, 4}}, ListCase{"-3,+4", {-3, 4}}, ListCase{" 1 2 , 3", {12, 3}},
        ListCase{",,5,", {5}},
        // Ranges that add nothing: equal ends, reversed, step 0, out of 32 bits.
        ListCase{"[5-5]", {}}, ListCase{"[6-2]", {}}, ListCase{"[1-5%0]", {}}, ListCase{"[6-2%2]", {}},
        ListCase{"[1-3000000000]", {}}, ListCase{"99999999999", {}}, ListCase{"abc", {}}, ListCase{"[1-]", {}},
        ListCase{"[a-3]", {}}, ListCase{"--1", {}},
        // A stepped range that fails falls back to a plain range in the same piece.
        ListCase{"[1-5%0][2-4]", {2, 3, 4}},
        // The first range of a piece counts.
        ListCase{"[1-2][5-6]", {1, 2}},
        // The step runs from `from` up to `to`; `to` itself only when it is on the step.
        ListCase{"[3-12%4]", {3, 7, 11}}, ListCase{"[2147483640-2147483647%3]", {2147483640, 2147483643, 2147483646}},
        ListCase{"[2147483645-2147483647]", {2147483645, 2147483646, 2147483647}}));

class IntListRangeGuard : public Quiet {};

// The first range would hold 2147483648 numbers and the second 1000000001. Each is refused whole
// with one warning, and 1, 2 and 3 around them keep their order.
TEST_F(IntListRangeGuard, RefusesAHugeRangeAndKeepsTheRest) {
    auto list = VeltraSdkHelper::GetIntListFromRegex("1,[0-2147483647],2,[0-2000000000%2],3");
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Count(eng::LogLevel::Warning), 2u);
    EXPECT_TRUE(eng::Log::Contains("[0-2147483647]"));
}

TEST_F(IntListRangeGuard, AcceptsExactlyTheLimit) {
    auto plain = VeltraSdkHelper::GetIntListFromRegex("[1-10000]");
    ASSERT_EQ(plain.size(), 10000u);
    EXPECT_EQ(plain.front(), 1);
    EXPECT_EQ(plain.back(), 10000);
    // The limit is on the count of numbers, not on the distance between the ends: 99990 / 10 + 1
    // is exactly 10000.
    auto stepped = VeltraSdkHelper::GetIntListFromRegex("[0-99990%10]");
    EXPECT_EQ(stepped.size(), 10000u);
    EXPECT_TRUE(eng::Log::Captured().empty());
    // One number over the limit yields an empty list, not a shortened one. The stepped range below
    // has 100000 / 10 + 1 = 10001 numbers, and the two refusals add one warning each.
    EXPECT_TRUE(VeltraSdkHelper::GetIntListFromRegex("[1-10001]").empty());
    EXPECT_TRUE(VeltraSdkHelper::GetIntListFromRegex("[0-100000%10]").empty());
    EXPECT_EQ(Count(eng::LogLevel::Warning), 2u);
}

TEST_F(IntListRangeGuard, TheWholeListStopsAtItsCapWithOneLine) {
    // Each range reserved room for the whole list again, and nothing capped
    // the sum of many allowed ranges.
    std::string text = "7";
    // The text now asks for 1 + 3 * 10000 + 1 = 30002 numbers, although no single range is over
    // the limit for a range.
    for (int i = 0; i < 3; ++i) text += ",[1-10000]";
    text += ",8";
    auto list = VeltraSdkHelper::GetIntListFromRegex(text);
    ASSERT_EQ(list.size(), VeltraSdkHelper::kMaxListEntries);
    EXPECT_EQ(list[0], 7);
    EXPECT_EQ(list[1], 1);
    // The leading 7 uses one of the 10000 places, so the first range fits up to 9999. A range that
    // meets the full list is cut short, unlike a range that is too long by itself.
    EXPECT_EQ(list.back(), 9999);
    EXPECT_EQ(Count(eng::LogLevel::Warning), 1u);
    EXPECT_TRUE(eng::Log::Contains("more than 10000 entries"));

    // Restarting the capture drops the warning from the first half, which would otherwise fail the
    // empty check below.
    eng::Log::StopCapture();
    eng::Log::StartCapture();
    // 9999 numbers and one more fill the list exactly, which must not count as going over.
    std::string exact = "[1-9999],5";
    EXPECT_EQ(VeltraSdkHelper::GetIntListFromRegex(exact).size(), VeltraSdkHelper::kMaxListEntries);
    EXPECT_TRUE(eng::Log::Captured().empty());
}

struct ParseCase {
    std::string input;
    std::vector<int> expected;
    bool error;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.input << '"'; }

class ListIntFromStringTable : public Quiet, public ::testing::WithParamInterface<ParseCase> {};

TEST_P(ListIntFromStringTable, ParsesOrReportsParseErr) {
    const auto& c = GetParam();
    EXPECT_EQ(VeltraSdkUtils::ListIntFromString(c.input), c.expected);
    // An empty result is ambiguous: "" gives it as a valid empty list and "," gives it as a
    // failure. The console line is what tells them apart, so its presence and its absence are both
    // checked.
    if (c.error) {
        ASSERT_EQ(eng::Log::Captured().size(), 1u);
        EXPECT_EQ(eng::Log::Captured()[0].level, eng::LogLevel::Error);
        EXPECT_EQ(eng::Log::Captured()[0].text, "Parse err");
    } else {
        EXPECT_TRUE(eng::Log::Captured().empty());
    }
}

// One bad piece discards the good ones before it: "1,2,x" gives nothing, not {1, 2}. A blank in
// front of a number is accepted, but "1 2" is an error here, where GetIntListFromRegex would read
// 12. Both ends of the int range parse, and 2147483648 is one too many.
INSTANTIATE_TEST_SUITE_P(
    Texts, ListIntFromStringTable,
    ::testing::Values(ParseCase{"", {}, false}, ParseCase{"5", {5}, false}, ParseCase{"1,2,3", {1, 2, 3}, false},
                      ParseCase{" 3, 4", {3, 4}, false}, ParseCase{"-1,+2", {-1, 2}, false},
                      ParseCase{"2147483647,-2147483648", {2147483647, -2147483648}, false},
                      ParseCase{"1,2,x", {}, true}, ParseCase{"1,,2", {}, true}, ParseCase{"1,", {}, true},
                      ParseCase{",", {}, true}, ParseCase{" ", {}, true}, ParseCase{"1 2", {}, true},
                      ParseCase{"2147483648", {}, true}, ParseCase{"1.5", {}, true}, ParseCase{"[1-3]", {}, true}));

TEST(VeltraSdkUtilsToString, JoinsWithCommasAndRoundTrips) {
    EXPECT_EQ(VeltraSdkUtils::ToString(std::vector<int>{}), "");
    // An empty list joins to "", which must read back as no numbers and not as one unreadable
    // piece.
    EXPECT_TRUE(VeltraSdkUtils::ListIntFromString(VeltraSdkUtils::ToString(std::vector<int>{})).empty());
    std::vector<int> numbers{3, -7, 0, 2147483647};
    EXPECT_EQ(VeltraSdkUtils::ToString(numbers), "3,-7,0,2147483647");
    EXPECT_EQ(VeltraSdkUtils::ListIntFromString(VeltraSdkUtils::ToString(numbers)), numbers);
}

TEST(VeltraSdkHelperText, RemoveWhiteSpaceAndLowercaseFirstLetter) {
    EXPECT_EQ(VeltraSdkHelper::RemoveWhiteSpace(" a \t b\n\r c  "), "abc");
    EXPECT_EQ(VeltraSdkHelper::LowercaseFirstLetter("AdUnit"), "adUnit");
    EXPECT_EQ(VeltraSdkHelper::LowercaseFirstLetter("x"), "x");
    EXPECT_EQ(VeltraSdkHelper::LowercaseFirstLetter(""), "");
}

TEST(VeltraSdkHelperCollections, HasDuplicate) {
    EXPECT_FALSE(VeltraSdkHelper::HasDuplicate({}));
    EXPECT_FALSE(VeltraSdkHelper::HasDuplicate({1, 2, 3}));
    // The equal values are not neighbours, so comparing adjacent entries would not be enough.
    EXPECT_TRUE(VeltraSdkHelper::HasDuplicate({1, 2, 1}));
    EXPECT_TRUE(VeltraSdkHelper::HasDuplicate({4, 4}));
}

TEST(VeltraSdkHelperCollections, TrySetValueAddsOrReplaces) {
    std::map<std::string, int> map;
    VeltraSdkHelper::TrySetValue(map, std::string("a"), 1);
    // The second call must overwrite; a plain std::map insert would have kept 1.
    VeltraSdkHelper::TrySetValue(map, std::string("a"), 2);
    VeltraSdkHelper::TrySetValue(map, std::string("b"), 3);
    EXPECT_EQ(map, (std::map<std::string, int>{{"a", 2}, {"b", 3}}));
}

TEST(VeltraSdkHelperCollections, TryRemoveValueRemovesOnlyTheFirstMatch) {
    // The search is by value, not by key. A std::map is walked in key order, so of the two 9s the
    // one under key 1 goes and the one under key 3 stays.
    std::map<int, int> map{{1, 9}, {2, 5}, {3, 9}};
    VeltraSdkHelper::TryRemoveValue(map, 9);
    EXPECT_EQ(map, (std::map<int, int>{{2, 5}, {3, 9}}));
    VeltraSdkHelper::TryRemoveValue(map, 42);
    EXPECT_EQ(map.size(), 2u);
}

TEST(VeltraSdkNames, EnumerationNamesAreTheAnalyticsTexts) {
    EXPECT_EQ(Veltra::ToString(Veltra::AdTypeLog::rewarded_video), "rewarded_video");
    EXPECT_EQ(Veltra::ToString(Veltra::AdTypeLog::native_advanced), "native_advanced");
    EXPECT_EQ(Veltra::ToString(Veltra::AdTypeLog::undefined), "undefined");
    EXPECT_EQ(Veltra::ToString(Veltra::AdsPlatform::googleadmob), "googleadmob");
    EXPECT_EQ(Veltra::ToString(Veltra::RemoteConfigKey::priority_mediation), "priority_mediation");
    EXPECT_EQ(Veltra::ToString(Veltra::RemoteConfigKey::remote_level_data), "remote_level_data");
    // 99 has no name in the enumeration, so the text falls back to the number.
    EXPECT_EQ(Veltra::ToString(static_cast<Veltra::AdTypeLog>(99)), "99");
}

}  // namespace

namespace {

struct EpochCase {
    int year, month, day, hour;
    int expected;
};

void PrintTo(const EpochCase& c, std::ostream* os) { *os << c.year << '-' << c.month << '-' << c.day << ' ' << c.hour << 'h'; }

class EpochDateTable : public ::testing::TestWithParam<EpochCase> {};

TEST_P(EpochDateTable, CountsWholeDaysTowardZero) {
    const auto& c = GetParam();
    auto date = eng::DateTime::FromParts(c.year, c.month, c.day, c.hour);
    // The date comes back as something that can be empty; stopping here keeps a bad table row from
    // being dereferenced below.
    ASSERT_TRUE(date);
    EXPECT_EQ(VeltraSdkHelper::GetEpochDate(*date), c.expected);
    EXPECT_EQ(VeltraSdkUtils::GetEpochDate(*date), c.expected);
}

// Noon on 31 December 1969 is -0.5 days and gives 0, where rounding down would give -1. Midnight
// on 30 December is exactly -2. On the positive side, 1.5 days give 1, and the 23 hours of 1 March
// 2024 are dropped from 19783.
INSTANTIATE_TEST_SUITE_P(Dates, EpochDateTable,
                         ::testing::Values(EpochCase{1970, 1, 1, 0, 0}, EpochCase{1970, 1, 2, 12, 1},
                                           EpochCase{1969, 12, 31, 12, 0}, EpochCase{1969, 12, 30, 0, -2},
                                           EpochCase{2024, 3, 1, 23, 19783}));

TEST(EpochDate, TodayUsesTheLocalDate) {
    eng::Clock::Pin(*eng::DateTime::FromParts(2024, 3, 1, 23, 30), 60);  // local: 2 March 00:30
    EXPECT_EQ(VeltraSdkUtils::GetEpochDate(), 19784);
    EXPECT_EQ(VeltraSdkHelper::GetEpochDate(), 19784);
    // The pin is set by a static call and does not end with this scope, so it has to be undone by
    // hand. The checks above are EXPECTs, which let the test reach this line even when they fail.
    eng::Clock::Release();
}

TEST(EpochDate, FromDayMonthYear) {
    // The order is day, month, year: this is 2 January, one day after the epoch. Read month first
    // it would be 1 February, or 31.
    EXPECT_EQ(VeltraSdkUtils::GetEpochDate(std::array<int, 3>{2, 1, 1970}), 1);
    EXPECT_EQ(VeltraSdkUtils::GetEpochDate(std::array<int, 3>{1, 3, 2024}), 19783);
    eng::test::ConsoleCapture console;
    // The result for an impossible date is 0, the same as for 1 January 1970, so only the console
    // line shows the difference.
    EXPECT_EQ(VeltraSdkUtils::GetEpochDate(std::array<int, 3>{30, 2, 2024}), 0);
    EXPECT_TRUE(eng::Log::Contains("no such date"));
}

}  // namespace
