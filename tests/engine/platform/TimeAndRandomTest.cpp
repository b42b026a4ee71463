/*
 * Exercises calendar dates, the process clock, the two random generators and scene seeding against
 * fixed expected values. The date tests build their values through one checked helper, then
 * compare text, parts, differences and sums, with clamping observed through captured console
 * output. Clock, the engine and shared generators and the scene seed are static state, so the
 * tests pin, seed or reset them before relying on them, and a pinned clock has to be released
 * afterwards. The scene tests run a whole runtime, because the seed takes effect when a scene is
 * built.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <ctime>
#include <set>
#include <string>
#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Random.h"
#include "engine/platform/SceneSeed.h"
#include "support/TestRuntime.h"
#include "support/ConsoleCapture.h"

using eng::Clock;
using eng::DateTime;
using eng::TimeSpan;

namespace {

// A bad date is recorded as a failure but does not stop the test: the caller gets a default
// DateTime, and its later comparisons go on. Dates that are meant to be refused therefore call
// FromParts directly.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    auto t = DateTime::FromParts(y, mo, d, h, mi, s);
    EXPECT_TRUE(t) << y << "-" << mo << "-" << d;
    return t.value_or(DateTime{});
}

TEST(DateTime, TextFormRoundTrips) {
    struct Case {
        DateTime t;
        const char* text;
    };
    // The values sit at edges: the epoch, one second before it (a negative count), the first and
    // last second of the calendar, and a leap day.
    const Case cases[] = {
        {At(1970, 1, 1), "1970-01-01T00:00:00"},
        {At(2026, 12, 26, 9, 5, 7), "2026-12-26T09:05:07"},
        {At(2024, 2, 29, 23, 59, 59), "2024-02-29T23:59:59"},
        {At(1969, 12, 31, 23, 59, 59), "1969-12-31T23:59:59"},
        {At(1, 1, 1), "0001-01-01T00:00:00"},
        {At(9999, 12, 31, 23, 59, 59), "9999-12-31T23:59:59"},
        {At(2000, 3, 1, 12), "2000-03-01T12:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.t.ToString(), c.text);
        auto back = DateTime::Parse(c.text);
        // This has to be an ASSERT, since the next line dereferences the result.
        ASSERT_TRUE(back) << c.text;
        EXPECT_EQ(*back, c.t) << c.text;
    }
    // Fractions of a second are not part of the text.
    EXPECT_EQ(At(2026, 1, 2, 3, 4, 5).Add({250000}).ToString(), "2026-01-02T03:04:05");
}

TEST(DateTime, ParseRejectsAnythingElse) {
    // The form is exact: a missing time, a space for the T, a zone, a fraction, a leading blank or
    // a one-digit month is refused. Well-formed text is refused too when a field is out of range,
    // such as month 13, hour 24 or second 60. 1900 had no 29 February, being divisible by 100 but
    // not by 400.
    for (const char* text : {
             "",
             "NULL",
             "2026-01-02",
             "2026-01-02 03:04:05",
             "2026-01-02T03:04:05Z",
             "2026-01-02T03:04:05.000",
             " 2026-01-02T03:04:05",
             "2026-1-02T03:04:05",
             "2026-13-01T00:00:00",
             "2026-00-10T00:00:00",
             "2026-02-29T00:00:00",
             "1900-02-29T00:00:00",
             "2026-04-31T00:00:00",
             "2026-01-00T00:00:00",
             "2026-01-01T24:00:00",
             "2026-01-01T00:60:00",
             "2026-01-01T00:00:60",
             "0000-01-01T00:00:00",
             "20x6-01-01T00:00:00",
             "2026-01-01T0-:00:00",
             "12/26/2026 9:05:07 AM",
         })
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    EXPECT_TRUE(DateTime::Parse("2000-02-29T00:00:00")) << "2000 is a leap year";
}

TEST(DateTime, PartsAndCalendarArithmetic) {
    DateTime t = At(2026, 12, 26, 9, 5, 7);
    EXPECT_EQ(t.Year(), 2026);
    EXPECT_EQ(t.Month(), 12);
    EXPECT_EQ(t.Day(), 26);
    EXPECT_EQ(t.Hour(), 9);
    EXPECT_EQ(t.Minute(), 5);
    EXPECT_EQ(t.Second(), 7);
    EXPECT_EQ(t.DayOfWeek(), 6);  // a Saturday
    // Weekdays count from Sunday as 0, so the epoch, a Thursday, gives 4. The next date lies four
    // days before it and gives 0.
    EXPECT_EQ(At(1970, 1, 1).DayOfWeek(), 4);
    EXPECT_EQ(At(1969, 12, 28).DayOfWeek(), 0);
    EXPECT_EQ(At(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(t.Date(), At(2026, 12, 26));
    // This time is -1 second from the epoch. Division that truncates toward zero would put it on
    // day 0, 1970-01-01; rounding down gives day -1.
    EXPECT_EQ(At(1969, 12, 31, 23, 59, 59).Date(), At(1969, 12, 31)) << "days before 1970 round down";
    EXPECT_EQ(At(1969, 12, 31, 23, 59, 59).Hour(), 23);

    EXPECT_EQ(t.AddDays(6), At(2027, 1, 1, 9, 5, 7));
    // 09:05:07 is 32707 seconds into the day, and taking off 32708 lands one second before
    // midnight on the day before.
    EXPECT_EQ(t.AddSeconds(-9 * 3600 - 5 * 60 - 8), At(2026, 12, 25, 23, 59, 59));
    EXPECT_EQ((At(2026, 3, 1) - At(2026, 2, 1)).TotalDays(), 28);
    EXPECT_EQ((At(2026, 1, 1, 0, 0, 10) - At(2026, 1, 1, 0, 0, 30)).TotalSeconds(), -20);
    EXPECT_TRUE(At(2026, 1, 1, 23, 59, 59).SameDay(At(2026, 1, 1)));
    EXPECT_FALSE(At(2026, 1, 2).SameDay(At(2026, 1, 1, 23, 59, 59)));
    EXPECT_LT(At(2025, 12, 31), At(2026, 1, 1));
    // 2026-01-01 is 20454 days after the epoch, and 20454 * 86400 = 1767225600.
    EXPECT_EQ(At(2026, 1, 1).UnixSeconds(), 1767225600);
    EXPECT_EQ(At(1969, 12, 31, 23, 59, 59).UnixSeconds(), -1);
}

TEST(DateTime, FromPartsRejectsImpossibleDates) {
    EXPECT_FALSE(DateTime::FromParts(2026, 2, 29));
    EXPECT_FALSE(DateTime::FromParts(2026, 0, 1));
    EXPECT_FALSE(DateTime::FromParts(2026, 1, 32));
    EXPECT_FALSE(DateTime::FromParts(2026, 1, 1, -1));
    // The last argument counts microseconds within the second, so 999999 is the highest value and
    // 1000000 is one too many.
    EXPECT_FALSE(DateTime::FromParts(2026, 1, 1, 0, 0, 0, 1000000));
    EXPECT_TRUE(DateTime::FromParts(2024, 2, 29));
}

// Spans and sums beyond the calendar are clamped to its ends with a console
// line; a signed overflow was undefined and gave dates before 1970.
TEST(DateTime, ArithmeticBeyondTheCalendarIsClampedWithALine) {
    eng::test::ConsoleCapture log;
    const DateTime last = DateTime::FromUnixMicroseconds(DateTime::kMaxMicroseconds);
    const DateTime first = DateTime::FromUnixMicroseconds(DateTime::kMinMicroseconds);
    EXPECT_EQ(last.ToString(), "9999-12-31T23:59:59");
    EXPECT_EQ(first.ToString(), "0001-01-01T00:00:00");
    // 9.2e12 seconds is 9.2e18 microseconds, which still fits in 64 bits but passes the span
    // limit; 1e13 seconds does not fit at all. Infinity clamps like a very large number, while NaN
    // becomes an empty span that leaves the date unchanged, yet still writes a line.
    const struct {
        double seconds;
        int64_t span;
        DateTime sum;  // added to 2026-12-26
    } cases[] = {
        {9.2e12, TimeSpan::kMaxMicroseconds, last},
        {1e13, TimeSpan::kMaxMicroseconds, last},
        {-1e13, -TimeSpan::kMaxMicroseconds, first},
        {1e300, TimeSpan::kMaxMicroseconds, last},
        {-std::numeric_limits<double>::infinity(), -TimeSpan::kMaxMicroseconds, first},
        {std::nan(""), 0, At(2026, 12, 26)},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so a line left by an earlier one cannot satisfy the check below.
        log.Restart();
        const TimeSpan span = TimeSpan::FromSeconds(c.seconds);
        EXPECT_EQ(span.microseconds, c.span) << c.seconds;
        EXPECT_EQ(At(2026, 12, 26).Add(span), c.sum) << c.seconds;
        EXPECT_EQ(At(2026, 12, 26).AddSeconds(c.seconds), c.sum) << c.seconds;
        EXPECT_FALSE(eng::Log::Captured().empty()) << c.seconds;
    }
    EXPECT_EQ(TimeSpan::FromDays(1e9).microseconds, TimeSpan::kMaxMicroseconds);
    // Sums that overflow 64 bits, and sums that stay inside.
    EXPECT_EQ(last.Add({INT64_MAX}), last);
    // The first date is already negative, so this sum falls below the 64-bit range; if it wrapped
    // it would come out as a large positive time.
    EXPECT_EQ(first.Add({INT64_MIN}), first);
    // Drops the lines of the clamped sums above, so the final check covers just the two sums that
    // stay inside the calendar.
    log.Restart();
    EXPECT_EQ(At(2026, 12, 26).AddDays(1), At(2026, 12, 27));
    EXPECT_EQ(last.AddSeconds(-1).ToString(), "9999-12-31T23:59:58");
    EXPECT_TRUE(eng::Log::Captured().empty());
}

class ClockTest : public ::testing::Test {
protected:
    // The pin is static and would outlast the test; the system clock test expects to start
    // unpinned.
    void TearDown() override { Clock::Release(); }
};

TEST_F(ClockTest, APinnedClockMovesOnlyByHand) {
    // The offset is in minutes east of UTC: 23:30 plus 420 minutes is 06:30 on the next day, which
    // is also the next year.
    Clock::Pin(At(2026, 12, 31, 23, 30), 7 * 60);
    EXPECT_TRUE(Clock::IsPinned());
    EXPECT_EQ(Clock::UtcNow(), At(2026, 12, 31, 23, 30));
    EXPECT_EQ(Clock::LocalNow(), At(2027, 1, 1, 6, 30)) << "local is another calendar day";
    EXPECT_EQ(Clock::LocalOffsetMinutes(), 420);
    Clock::Advance(TimeSpan::FromSeconds(45 * 60));
    EXPECT_EQ(Clock::UtcNow(), At(2027, 1, 1, 0, 15));
    EXPECT_EQ(Clock::UtcNow().ToString(), "2027-01-01T00:15:00");

    // Pinning again replaces both the time and the offset without a release in between. Midnight
    // less five hours is 19:00 on 31 May.
    Clock::Pin(At(2026, 6, 1), -5 * 60);
    EXPECT_EQ(Clock::LocalNow(), At(2026, 5, 31, 19));
}

TEST_F(ClockTest, TheSystemClockIsUtcWithTheLocalOffset) {
    EXPECT_FALSE(Clock::IsPinned());
    // The reading is bracketed by two whole-second readings, so no exact time is needed.
    const std::time_t before = std::time(nullptr);
    const DateTime utc = Clock::UtcNow();
    const DateTime local = Clock::LocalNow();
    const std::time_t after = std::time(nullptr);
    EXPECT_GE(utc.UnixSeconds(), before);
    EXPECT_LE(utc.UnixSeconds(), after);
    const double offset = (local - utc).TotalMinutes();
    // UtcNow and LocalNow are read one after the other, so their difference can stray from the
    // offset by the time between the calls.
    EXPECT_NEAR(offset, Clock::LocalOffsetMinutes(), 1.0);
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
    eng::RandomSource a(42), b(42), c(43);
    std::vector<uint32_t> sa, sb, sc;
    for (int i = 0; i < 16; ++i) {
        sa.push_back(a.NextUInt32());
        sb.push_back(b.NextUInt32());
        sc.push_back(c.NextUInt32());
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);
    a.Seed(42);
    EXPECT_EQ(a.NextUInt32(), sa[0]) << "seeding again restarts the sequence";
}

TEST(Random, TheEngineAndTheSharedGeneratorsAreSeededApart) {
    eng::Random::Seed(7);
    eng::Random::Shared().Seed(7);
    std::vector<int> engine, shared;
    // Range(0, 1000) and Next(1000) cover the same half-open range, which is why equal seeds can
    // be expected to give equal integers.
    for (int i = 0; i < 8; ++i) engine.push_back(eng::Random::Range(0, 1000));
    for (int i = 0; i < 8; ++i) shared.push_back(eng::Random::Shared().Next(1000));
    EXPECT_EQ(engine, shared) << "the same algorithm for the same seed";

    // Drawing from one leaves the other's sequence alone.
    eng::Random::Seed(7);
    eng::Random::Shared().Seed(7);
    // If the two generators shared state, the shared draws below would start 100 steps further on
    // and differ from the first run.
    for (int i = 0; i < 100; ++i) eng::Random::Value();
    std::vector<int> again;
    for (int i = 0; i < 8; ++i) again.push_back(eng::Random::Shared().Next(1000));
    EXPECT_EQ(again, shared);
}

// What a scene's builder draws from both generators.
std::vector<uint32_t> DrawnInScene(eng::test::TestRuntime& rt, const char* name) {
    // The builder writes here through a reference and the vector is returned right after
    // BuildScene, so the builder has to run inside that call.
    std::vector<uint32_t> drawn;
    rt.BuildScene(name, [&drawn](eng::Scene&) {
        for (int i = 0; i < 4; ++i) {
            drawn.push_back(static_cast<uint32_t>(eng::Random::Range(0, 1 << 30)));
            drawn.push_back(eng::Random::Shared().NextUInt32());
        }
    });
    return drawn;
}

TEST(SceneSeed, EveryScenePlaysItsSeedWhateverWasDrawnBeforeUntilTheSeedIsTaken) {
    std::vector<uint32_t> first, unseeded;
    {
        eng::test::TestRuntime rt;
        eng::SceneSeed::Set(5);
        first = DrawnInScene(rt, "A");
        // Moves the shared generator off its place, so scene B can match scene A only if building
        // it seeds the generators again.
        for (int i = 0; i < 50; ++i) eng::Random::Shared().NextUInt32();
        EXPECT_EQ(DrawnInScene(rt, "B"), first) << "a later scene starts from the seed again";
        eng::SceneSeed::Set(6);
        EXPECT_NE(DrawnInScene(rt, "C"), first);
        // With the seed taken away, building a scene no longer resets the generators: E carries on
        // where D stopped.
        eng::SceneSeed::Set(std::nullopt);
        unseeded = DrawnInScene(rt, "D");
        EXPECT_NE(DrawnInScene(rt, "E"), unseeded) << "without a seed a scene draws on";
    }
    eng::test::TestRuntime next;
    EXPECT_FALSE(eng::SceneSeed::Get()) << "a new runtime starts without one";
}

TEST(SceneSeed, ASeededScenesFixedStepsFallOnTheSameFramesOfItWhateverCameBefore) {
    // Frames of 1/60 s and steps of 0.02 s: from a fresh start the first
    // frame has no step and the second has one.
    for (int before : {0, 1, 2, 5}) {
        // Earlier frames leave step time over: two frames make 33.3 ms, one step uses 20, and 13.3
        // ms remain. Carried into the scene, that plus 16.7 ms would give a step on its first
        // frame. Building the seeded scene has to drop the remainder.
        eng::test::TestRuntime rt;
        eng::SceneSeed::Set(1);
        rt.StepFrames(before);
        rt.BuildScene("Seeded", [](eng::Scene&) {});
        int steps = 0;
        const int hook = eng::FrameHooks::Add(eng::FramePhase::PhysicsStep, [&steps](float) { ++steps; });
        rt.StepFrame();
        EXPECT_EQ(steps, 0) << before << " frames before";
        rt.StepFrame();
        EXPECT_EQ(steps, 1) << before << " frames before";
        // The hook holds a reference to the local counter, so it is removed before the counter
        // goes out of scope.
        eng::FrameHooks::Remove(hook);
    }
}

TEST(Random, IntegerRangesExcludeTheUpperBound) {
    eng::RandomSource r(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.Next(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        seen.insert(v);
        ASSERT_EQ(r.Next(0, 1), 0);
        int w = r.Next(5);
        ASSERT_GE(w, 0);
        ASSERT_LT(w, 5);
        // The width of this range is 2^32 - 1, too large for an int, so computing it in int would
        // overflow. The lower bound needs no check, as no int lies below it.
        int x = r.Next(INT_MIN, INT_MAX);
        ASSERT_LT(x, INT_MAX);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
    // An empty or reversed range returns its lower argument instead of failing: 0 for a count of 0
    // or -4, and 9 for the range from 9 to 2.
    EXPECT_EQ(r.Next(0), 0);
    EXPECT_EQ(r.Next(-4), 0);
    EXPECT_EQ(r.Next(5, 5), 5);
    EXPECT_EQ(r.Next(9, 2), 9);
}

TEST(Random, FloatRangesStayInsideBothEnds) {
    eng::RandomSource r(3);
    double sum = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        float v = r.Range(2.0f, 5.0f);
        ASSERT_GE(v, 2.0f);
        ASSERT_LE(v, 5.0f);
        sum += v;
        float w = r.Range(1.0f, -1.0f);  // reversed ends still bound the value
        ASSERT_GE(w, -1.0f);
        ASSERT_LE(w, 1.0f);
        // Unlike the float ranges, which may return their upper end, this one excludes 1.
        double d = r.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
    // One draw over [2, 5] deviates by about 0.87, so the mean of 20000 deviates by about 0.006;
    // the tolerance is some eight times that.
    EXPECT_NEAR(sum / n, 3.5, 0.05);
    EXPECT_EQ(r.Range(4.0f, 4.0f), 4.0f);
    // The width here is 6e38, beyond the largest float of about 3.4e38, so upper minus lower in
    // float would be infinite.
    const float big = r.Range(-3e38f, 3e38f);
    EXPECT_TRUE(big >= -3e38f && big <= 3e38f) << "no overflow across the whole float range";
}

}  // namespace
