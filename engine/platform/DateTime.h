#pragma once
// A calendar date and time of day with microseconds, without a zone: a UTC
// or a local wall-clock reading, whichever the clock gave. Texts use one fixed
// form, "yyyy-MM-ddTHH:mm:ss" (ISO 8601), whatever the device's culture.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

struct TimeSpan {
    int64_t microseconds = 0;

    // Spans longer than the calendar (year 1 to 9999) are clamped to it and a
    // number that is not a number is zero, each with a console line: the
    // numbers come from settings and server answers.
    static constexpr int64_t kMaxMicroseconds = 315537897600LL * 1000000;
    static TimeSpan FromSeconds(double s);
    static TimeSpan FromDays(double d);
    constexpr double TotalSeconds() const { return static_cast<double>(microseconds) / 1e6; }
    constexpr double TotalMinutes() const { return TotalSeconds() / 60; }
    constexpr double TotalHours() const { return TotalSeconds() / 3600; }
    constexpr double TotalDays() const { return TotalSeconds() / 86400; }
    constexpr auto operator<=>(const TimeSpan&) const = default;
};

class DateTime {
public:
    constexpr DateTime() = default;  // 1970-01-01T00:00:00

    // None when a part is out of range (month 13, 30 February, hour 24 ...).
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int microsecond = 0);
    static constexpr DateTime FromUnixMicroseconds(int64_t us) { return DateTime(us); }
    constexpr int64_t UnixMicroseconds() const { return us_; }
    constexpr int64_t UnixSeconds() const { return us_ >= 0 ? us_ / 1000000 : -((-us_ + 999999) / 1000000); }

    int Year() const;
    int Month() const;  // 1..12
    int Day() const;    // 1..31
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Microsecond() const;
    int DayOfWeek() const;  // 0 = Sunday
    int DayOfYear() const;  // 1..366

    DateTime Date() const;  // the same day at midnight
    // The earliest and latest readings: 0001-01-01T00:00:00 and the last
    // microsecond of 9999-12-31.
    static constexpr int64_t kMinMicroseconds = -62135596800LL * 1000000;
    static constexpr int64_t kMaxMicroseconds = 253402300800LL * 1000000 - 1;
    // A result beyond those readings is clamped to them, with a console line.
    DateTime Add(TimeSpan span) const;
    DateTime AddSeconds(double s) const { return Add(TimeSpan::FromSeconds(s)); }
    DateTime AddDays(double d) const { return Add(TimeSpan::FromDays(d)); }
    bool SameDay(const DateTime& other) const { return Date() == other.Date(); }

    // "yyyy-MM-ddTHH:mm:ss"; fractions of a second are not written.
    std::string ToString() const;
    // Reads exactly that form (years 0001 to 9999); none for anything else.
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr auto operator<=>(const DateTime&) const = default;
    friend constexpr TimeSpan operator-(const DateTime& a, const DateTime& b) { return {a.us_ - b.us_}; }

private:
    constexpr explicit DateTime(int64_t us) : us_(us) {}
    int64_t us_ = 0;  // since 1970-01-01T00:00:00 of the same clock
};

}  // namespace eng
