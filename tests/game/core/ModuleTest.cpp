// The static helpers: interface texts, date checks, random numbers, the
// sticker balance and its notice, vectors, placement and the device calls.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/kit/SceneKit.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Module.h"
#include "support/TestRuntime.h"

namespace {

// ---- texts ----

struct TextCase {
    // Becomes the last part of the test's name, so it must be unique in the table and use only
    // letters, digits and underscores.
    const char* name;
    // A function pointer lets one table cover all the formatters, which share the same signature.
    std::string (*format)(int);
    int seconds;
    const char* expected;
};

class SecondTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(SecondTextTest, Formats) {
    EXPECT_EQ(GetParam().format(GetParam().seconds), GetParam().expected);
}

// The largest unit is never carried over: 6000 s is "100:00", 360000 s has 100 hours and 90000 s
// has 25. Units too small for the format are cut off, not rounded, so 3599 s is "0H 59M" and 86399
// s is "0D 23H". For days, 90000 - 86400 = 3600 leaves "1D 01H".
INSTANTIATE_TEST_SUITE_P(
    Texts, SecondTextTest,
    ::testing::Values(TextCase{"Time_59", Module::SecondCustomToTime, 59, "00:59"},
                      TextCase{"Time_600", Module::SecondCustomToTime, 600, "10:00"},
                      TextCase{"Time_6000_MinutesNotCapped", Module::SecondCustomToTime, 6000, "100:00"},
                      TextCase{"Time_0", Module::SecondCustomToTime, 0, "00:00"},
                      TextCase{"Time_65", Module::SecondCustomToTime, 65, "01:05"},
                      TextCase{"Time2_3661", Module::SecondCustomToTime2, 3661, "01 : 01 : 01"},
                      TextCase{"Time2_86399", Module::SecondCustomToTime2, 86399, "23 : 59 : 59"},
                      TextCase{"Time2_360000", Module::SecondCustomToTime2, 360000, "100 : 00 : 00"},
                      TextCase{"Time3_125", Module::SecondCustomToTime3, 125, "2 : 05"},
                      TextCase{"Time3_5", Module::SecondCustomToTime3, 5, "0 : 05"},
                      TextCase{"MS_125", Module::SecondCustomToTimeMS, 125, "2M 05S"},
                      TextCase{"MS_600", Module::SecondCustomToTimeMS, 600, "10M 00S"},
                      TextCase{"HM_3661", Module::SecondCustomToTimeHM, 3661, "1H 01M"},
                      TextCase{"HM_3599", Module::SecondCustomToTimeHM, 3599, "0H 59M"},
                      TextCase{"HM_90000", Module::SecondCustomToTimeHM, 90000, "25H 00M"},
                      TextCase{"DH_90000", Module::SecondCustomToTimeDH, 90000, "1D 01H"},
                      TextCase{"DH_86399", Module::SecondCustomToTimeDH, 86399, "0D 23H"}),
    [](const auto& info) { return std::string(info.param.name); });

struct NumberCase {
    const char* name;
    float value;
    const char* expected;
};

class NumberTextTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberTextTest, Formats) { EXPECT_EQ(Module::NumberCustomToString(GetParam().value), GetParam().expected); }

// The unit is chosen before rounding: 999999 is below a million, so it is divided by 1000 and
// rounds to "1000K", not "1M". Thousands keep one decimal, 12350 giving 12.35 and then "12.4K",
// millions two, and trailing zeros are dropped. The two-digit padding does not count the minus
// sign, hence "-03".
INSTANTIATE_TEST_SUITE_P(
    Numbers, NumberTextTest,
    ::testing::Values(NumberCase{"Zero", 0, "00"}, NumberCase{"Five", 5, "05"}, NumberCase{"Hundred", 100, "100"},
                      NumberCase{"HalfRoundsAwayFromZero", 12.5f, "13"}, NumberCase{"Fraction", 7.4f, "07"},
                      NumberCase{"BelowTenThousand", 9999, "9999"}, NumberCase{"TenThousand", 10000, "10K"},
                      NumberCase{"TwelveThousand", 12345, "12.3K"}, NumberCase{"HalfTenthUp", 12350, "12.4K"},
                      NumberCase{"JustBelowMillion", 999999, "1000K"}, NumberCase{"Million", 1000000, "1M"},
                      NumberCase{"TwoAndAHalfMillion", 2500000, "2.5M"},
                      NumberCase{"TwoDecimals", 1234567, "1.23M"}, NumberCase{"Billion", 1000000000, "1B"},
                      NumberCase{"BillionAndAHalf", 1500000000, "1.5B"},
                      NumberCase{"Negative", -3, "-03"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- dates ----

class ModuleDateTest : public ::testing::Test {
protected:
    // The pinned moment puts UTC and local time on different dates, so a check that used the wrong
    // clock would give the wrong answer. The in-memory store starts without a "NewDay" key.
    void SetUp() override {
        eng::PlayerPrefs::OpenInMemory();
        // 23:30 UTC; the local clock is an hour ahead, already on the 11th.
        eng::Clock::Pin(*eng::DateTime::FromParts(2024, 3, 10, 23, 30, 0), 60);
    }
    // A pinned clock is global, so it is released or later tests would stay at this moment.
    void TearDown() override { eng::Clock::Release(); }
};

// Only the date counts, not the hours passed: one second before midnight is already another day.
// The whole date is compared, so the same day a year earlier is new too. Text that cannot be read
// counts as a new day.
TEST_F(ModuleDateTest, NewDayAgainstTheUtcDate) {
    EXPECT_TRUE(Module::CheckNewDay(""));
    EXPECT_TRUE(Module::CheckNewDay("not a date"));
    EXPECT_TRUE(Module::CheckNewDay("2024-03-09T23:59:59"));
    EXPECT_TRUE(Module::CheckNewDay("2023-03-10T10:00:00"));
    EXPECT_FALSE(Module::CheckNewDay("2024-03-10T00:00:00"));
    EXPECT_FALSE(Module::CheckNewDay(Module::NowUtcText()));
}

// The second date is still today in UTC but yesterday on the local clock, so it must count as new
// here.
TEST_F(ModuleDateTest, NewDayNowAgainstTheLocalDate) {
    EXPECT_FALSE(Module::CheckNewDayNow("2024-03-11T00:10:00"));
    EXPECT_TRUE(Module::CheckNewDayNow("2024-03-10T23:00:00"));
    EXPECT_TRUE(Module::CheckNewDayNow(""));
}

// No stored day counts as the first day, and so does a stored day equal to the UTC date. Only a
// different stored day gives false.
TEST_F(ModuleDateTest, FirstDayIsTrueWithAFreshStoreAndFalseForAnotherStoredDay) {
    EXPECT_TRUE(Module::CheckFirstDay());
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("NewDay"));  // nothing writes the key
    eng::PlayerPrefs::SetString("NewDay", "2024-03-09T08:00:00");
    EXPECT_FALSE(Module::CheckFirstDay());
    eng::PlayerPrefs::SetString("NewDay", "2024-03-10T01:00:00");
    EXPECT_TRUE(Module::CheckFirstDay());
}

struct SpanCase {
    const char* name;
    // The earlier time comes first; when the order is reversed the result is negative, not an
    // absolute value.
    int (*measure)(std::string_view, std::string_view);
    const char* last;
    const char* next;
    int expected;
};

// Takes its pinned clock from the date fixture, although the results depend only on the two given
// texts.
class TimeSpanTest : public ModuleDateTest, public ::testing::WithParamInterface<SpanCase> {};

TEST_P(TimeSpanTest, Measures) {
    const SpanCase& c = GetParam();
    EXPECT_EQ(c.measure(c.last, c.next), c.expected);
}

// GetTimeTotalDay counts whole 24-hour spans and cuts towards zero: one second short of two days
// gives 1, and -2.5 days give -2. GetTimeTotalDay2 counts calendar dates, so two hours across
// midnight give 1. February 2024 has 29 days, so the 28th to 1 March is 2, while 30 February is
// malformed and gives 0. Spans too long for an int stop at 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Spans, TimeSpanTest,
    ::testing::Values(
        SpanCase{"Seconds", Module::GetTimeTotalSecond, "2024-03-10T12:00:00", "2024-03-10T12:01:30", 90},
        SpanCase{"SecondsBackwards", Module::GetTimeTotalSecond, "2024-03-10T12:01:30", "2024-03-10T12:00:00", -90},
        SpanCase{"SecondsMalformed", Module::GetTimeTotalSecond, "12:00", "2024-03-10T12:00:00", 0},
        SpanCase{"SecondsEmpty", Module::GetTimeTotalSecond, "2024-03-10T12:00:00", "", 0},
        SpanCase{"SecondsClampedToInt", Module::GetTimeTotalSecond, "0001-01-01T00:00:00", "9999-12-31T23:59:59",
                 2147483647},
        SpanCase{"DaysCutOff", Module::GetTimeTotalDay, "2024-03-10T12:00:00", "2024-03-12T11:59:59", 1},
        SpanCase{"DaysBackwards", Module::GetTimeTotalDay, "2024-03-12T12:00:00", "2024-03-10T00:00:00", -2},
        SpanCase{"DaysMalformed", Module::GetTimeTotalDay, "yesterday", "2024-03-10T12:00:00", 0},
        SpanCase{"CalendarDaysAcrossMidnight", Module::GetTimeTotalDay2, "2024-03-10T23:00:00", "2024-03-11T01:00:00", 1},
        SpanCase{"HoursAcrossMidnightAreNoWholeDay", Module::GetTimeTotalDay, "2024-03-10T23:00:00",
                 "2024-03-11T01:00:00", 0},
        SpanCase{"CalendarDaysLeapYear", Module::GetTimeTotalDay2, "2024-02-28T10:00:00", "2024-03-01T09:00:00", 2},
        SpanCase{"CalendarDaysMalformed", Module::GetTimeTotalDay2, "2024-02-30T10:00:00", "2024-03-01T09:00:00", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- random numbers ----

TEST(ModuleRandom, UpperBoundIsNeverReturned) {
    // A fixed seed makes the draws repeatable, so the test cannot fail by chance on some runs
    // only.
    Module::SeedRandom(3);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Module::EasyRandom(0, 1), 0);
    // Each of the five values must turn up at least once. With 500 draws, a value that never comes
    // means a range that is too narrow.
    std::vector<int> seen(5, 0);
    for (int i = 0; i < 500; ++i) {
        const int v = Module::EasyRandom(5);
        // The range is asserted before the value is used as an index, because a wrong one would
        // write outside the vector.
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 5);
        ++seen[v];
    }
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int n) { return n > 0; }));
    // A range across zero gives -3 to 1. Taking a plain remainder of a negative number would break
    // the lower bound.
    for (int i = 0; i < 200; ++i) {
        const int v = Module::EasyRandom(-3, 2);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 2);
    }
}

// Both runs must use the same range and number of draws, since each draw moves the generator on.
TEST(ModuleRandom, SeedRepeatsTheSequence) {
    Module::SeedRandom(42);
    std::vector<int> a;
    for (int i = 0; i < 20; ++i) a.push_back(Module::EasyRandom(0, 1000));
    Module::SeedRandom(42);
    std::vector<int> b;
    for (int i = 0; i < 20; ++i) b.push_back(Module::EasyRandom(0, 1000));
    EXPECT_EQ(a, b);
}

// The float arguments select another overload, which may return its upper end, unlike the integer
// one. It is seeded through eng::Random here, not through Module::SeedRandom.
TEST(ModuleRandom, FloatRangeIncludesBothEnds) {
    eng::Random::Seed(5);
    for (int i = 0; i < 200; ++i) {
        const float v = Module::EasyRandom(1.5f, 2.5f);
        ASSERT_GE(v, 1.5f);
        ASSERT_LE(v, 2.5f);
    }
    // A range of zero width must give its single value exactly.
    EXPECT_EQ(Module::EasyRandom(2.0f, 2.0f), 2.0f);
}

TEST(ModuleRandom, RandomListShufflesInPlaceAndKeepsEveryElement) {
    std::vector<int> list(20);
    std::iota(list.begin(), list.end(), 0);
    // Two sources with the same seed must give the same order, which shows that the shuffle draws
    // only from the source passed in.
    eng::RandomSource a(9), b(9);
    std::vector<int> first = list, second = list;
    Module::RandomList(first, a);
    Module::RandomList(second, b);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, list);
    // Sorting the shuffled list must give back 0 to 19, so no element was lost or doubled on the
    // way.
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, list);

    // Lists of one and no elements have nothing to swap. Counting down from size() - 1 would wrap
    // around on the empty one, as the size is unsigned.
    std::vector<int> one{7}, none;
    Module::RandomList(one);
    Module::RandomList(none);
    EXPECT_EQ(one, std::vector<int>{7});
    EXPECT_TRUE(none.empty());
}

// ---- sticker balance and notices ----

TEST(ModuleSticker, BalanceIsTheStoredKeyAndEveryWriteNotifies) {
    eng::PlayerPrefs::OpenInMemory();
    int notices = 0;
    // The subscription returns a token, and only with it can this lambda be removed again.
    auto token = Module::Event_NoticeSticker += [&] { ++notices; };
    EXPECT_EQ(Module::DrSticker(), 0);
    Module::SetDrSticker(25);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Sticker"), 25);
    EXPECT_EQ(Module::DrSticker(), 25);
    Module::SetDrSticker(25);  // unchanged, still a notice
    Module::SetDrSticker(-4);  // no bound
    EXPECT_EQ(Module::DrSticker(), -4);
    // The three notices come from writing 25, 25 again and -4. Reading the balance raises none.
    EXPECT_EQ(notices, 3);
    // The event is static and the lambda refers to a local counter, so leaving it subscribed would
    // give later writes a dangling reference.
    Module::Event_NoticeSticker -= token;
    Module::SetDrSticker(1);
    EXPECT_EQ(notices, 3);
}

// A raise works through the listeners present at its start. The first listener removes the second,
// which is still called in this round and missing from the next, so listeners may unsubscribe
// during a raise without disturbing it.
TEST(ModuleNotice, RaiseCallsTheListAsItWasWhenTheRaiseBegan) {
    std::vector<std::string> calls;
    // Declared before the first listener because that lambda captures it by reference; the real
    // token is assigned only after the second subscription.
    eng::EventToken second = 0;
    auto first = Module::Event_SoundAction += [&] {
        calls.push_back("first");
        Module::Event_SoundAction -= second;  // removes the next listener mid-raise
    };
    second = Module::Event_SoundAction += [&] { calls.push_back("second"); };
    Module::Action_EventSoundAction();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    Module::Action_EventSoundAction();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first"}));
    // Only the first listener is left to remove. It refers to local variables and must not outlive
    // the test.
    Module::Event_SoundAction -= first;
    Module::Action_NoticeHint();  // no listener: nothing happens
    Module::Action_NoticeDaily();
    Module::Action_NoticeLive();
    Module::Action_EventMusicAction();
}

// ---- vectors ----

TEST(ModuleVectors, AnglesAndDirections) {
    EXPECT_EQ(Module::ReturnVector3(1, 2), eng::Vector3(1, 2, 0));
    EXPECT_EQ(Module::ReturnVector3(1, 2, 3), eng::Vector3(1, 2, 3));
    EXPECT_EQ(Module::ReturnVector2(4, 5), eng::Vector2(4, 5));
    EXPECT_EQ(Module::GetVectorFromAngle(90), eng::Vector3(0, 1, 0));
    EXPECT_EQ(Module::GetVectorFromAngle(180), eng::Vector3(-1, 0, 0));
    // Straight down is -90 degrees, and negative angles get 360 added, which gives 270.
    EXPECT_NEAR(Module::GetAngleFromVectorFloat({0, -3, 0}), 270.0f, 1e-4f);
    EXPECT_NEAR(Module::GetAngleFromVectorFloat({1, 1, 0}), 45.0f, 1e-4f);
    // The tiny negative y gives an angle just above -180, and adding 360 leaves it just above 180,
    // not near zero.
    EXPECT_NEAR(Module::GetAngleFromVectorFloat({-1, -1e-7f, 0}), 180.0f, 1e-3f);
    // Without the zero check this vector would give 45 degrees, though it is too short to have a
    // direction worth using.
    EXPECT_EQ(Module::GetAngleFromVectorFloat({1e-6f, 1e-6f, 0}), 0.0f);  // counts as zero
}

// ---- placement ----

class ModuleSceneTest : public eng::test::RuntimeTest {};

TEST_F(ModuleSceneTest, PlacesInterfaceRectsAndMapsPoints) {
    eng::Camera* cam = nullptr;
    eng::Canvas* canvas = nullptr;
    eng::RectTransform* panel = nullptr;
    rt.BuildScene([&](eng::Scene&) {
        cam = eng::kit::MainCamera();
        auto* canvasRect = eng::RectTransform::Create("Canvas");
        canvas = canvasRect->gameObject()->AddComponent<eng::Canvas>();
        panel = eng::RectTransform::Create("Panel", canvasRect);
    });

    // With the anchors on opposite corners, the offsets measure the distance from each edge, which
    // is what SetRect sets.
    panel->SetAnchors({0, 0}, {1, 1});
    // The arguments are left, top, right and bottom. The lower corner takes (left, bottom) and the
    // upper one (-right, -top), because insets from the right and top edges are negative offsets.
    Module::SetRect(*panel, 10, 20, 30, 40);
    EXPECT_EQ(panel->offsetMin(), eng::Vector2(10, 40));
    EXPECT_EQ(panel->offsetMax(), eng::Vector2(-30, -20));

    // The camera's centre maps to the canvas's centre (pivot at the middle);
    // its upper-right corner to half the canvas size.
    const eng::Vector2 size = canvas->rectTransform()->size();
    // The mapping is (viewport - pivot) * size on each axis. The camera's centre has viewport 0.5,
    // so a pivot of 0.5 gives 0, and the corner at 1 gives half the size.
    const eng::Vector2 centre = Module::ConvertPosToAnchorPos(*canvas, *cam, {0, 0, 0});
    EXPECT_NEAR(centre.x, size.x * (0.5f - canvas->rectTransform()->pivot().x), 1e-3f);
    EXPECT_NEAR(centre.y, size.y * (0.5f - canvas->rectTransform()->pivot().y), 1e-3f);
    // The third value is the distance in front of the camera, not a world z.
    const eng::Vector3 corner = cam->ViewportToWorldPoint({1, 1, 10});
    const eng::Vector2 mapped = Module::ConvertPosToAnchorPos(*canvas, *cam, corner);
    EXPECT_NEAR(mapped.x, size.x * (1 - canvas->rectTransform()->pivot().x), 1e-2f);
    EXPECT_NEAR(mapped.y, size.y * (1 - canvas->rectTransform()->pivot().y), 1e-2f);

    // A camera looking straight down meets the plane y = 2 under the point.
    cam->transform()->SetPosition({3, 10, 1});
    // A pitch of 90 degrees points the camera down. From height 10 the centre ray meets height 2
    // after 8 units, still at x = 3 and z = 1.
    cam->transform()->SetEulerAngles({90, 0, 0});
    const eng::Vector3 screenCentre = cam->ViewportToScreenPoint({0.5f, 0.5f, 0});
    const eng::Vector3 hit = Module::ConvertUIOverlayToPos3DCamera2D(*cam, screenCentre, 2);
    EXPECT_NEAR(hit.x, 3, 1e-3f);
    EXPECT_NEAR(hit.y, 2, 1e-3f);
    EXPECT_NEAR(hit.z, 1, 1e-3f);
}

// ---- device ----

TEST_F(ModuleSceneTest, VibratesOrSaysTheDeviceCannot) {
    // Clears earlier vibrations, since the next check compares the whole recorded list.
    eng::Platform::Reset();
    Module::Vibrate(100);
    EXPECT_EQ(eng::Platform::Vibrations(), std::vector<int>{100});
    EXPECT_FALSE(rt.LogContains("Devices not supported vibration"));
    eng::Platform::SetVibrationSupported(false);
    Module::Vibrate(100);
    EXPECT_TRUE(rt.LogContains("Devices not supported vibration"));
    eng::Platform::Reset();
}

// A mobile connection counts as online just as any other would; only NotReachable means offline.
// The platform is reset before the last check, so the reachability set here does not stay behind.
TEST(ModuleDevice, NetworkingFollowsReachabilityAndTheScreenCountsAsLong) {
    eng::Platform::SetInternetReachability(eng::NetworkReachability::NotReachable);
    EXPECT_FALSE(Module::isNetworking());
    eng::Platform::SetInternetReachability(eng::NetworkReachability::ViaCarrier);
    EXPECT_TRUE(Module::isNetworking());
    eng::Platform::Reset();
    EXPECT_TRUE(Module::CheckLongScreen());
}

}  // namespace
