/*
 * Represents a reading as a signed count of microseconds since 1970 and works out calendar parts
 * on demand. FromParts goes from a date through a day number to the count; the getters go back,
 * splitting the count with floor division so that moments before 1970 work too. Arithmetic that
 * leaves the calendar is clamped and logged, whereas FromParts and Parse answer bad input with an
 * empty optional.
 */
#include "engine/platform/DateTime.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"

namespace eng {
namespace {

constexpr int64_t kMicrosPerDay = 86400LL * 1000000;

// Days since 1970-01-01 of a proleptic Gregorian date, and back
// (the well-known era-based civil calendar conversion).
constexpr int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years run from March here, so January and February count as the end of the previous year and
    // a leap day falls last.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // The unsigned sum wraps to a month index with March as 0. For 1 April the index is 1 and (153
    // + 2) / 5 = 31, the days of March.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years or 146097 days. For 1970-01-01, era 4 gives 584388 and doe is 135080,
    // together 719468, so the result is 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
    int64_t year;
    unsigned month, day;
};

constexpr Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365. On the last day of an era, 146096, this is
    // 145999 / 365 = 399; without the corrections it would give year 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {y + (m <= 2), m, d};
}

bool IsLeap(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int64_t y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Rounds down where plain division rounds toward zero. One microsecond before 1970 is thus day -1
// with 86399999999 microseconds of the day, not day 0 with a negative time.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

int64_t DayNumber(int64_t us) { return FloorDiv(us, kMicrosPerDay); }
int64_t MicrosOfDay(int64_t us) { return us - DayNumber(us) * kMicrosPerDay; }

}  // namespace

namespace {

TimeSpan SpanOf(double count, double microsPerUnit, const char* unit) {
    if (std::isnan(count)) {
        Log::Warning(std::string("TimeSpan: a number of ") + unit + " that is not a number; zero is used");
        return {0};
    }
    double us = count * microsPerUnit;
    const double limit = static_cast<double>(TimeSpan::kMaxMicroseconds);
    // Must come before the cast, because converting a double that does not fit into int64_t is
    // undefined. Infinite counts end here as well.
    if (std::fabs(us) > limit) {
        Log::Warning("TimeSpan: " + std::to_string(count) + " " + unit + " is beyond the calendar; clamped");
        return {us < 0 ? -TimeSpan::kMaxMicroseconds : TimeSpan::kMaxMicroseconds};
    }
    return {static_cast<int64_t>(us)};
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double s) { return SpanOf(s, 1e6, "seconds"); }
TimeSpan TimeSpan::FromDays(double d) { return SpanOf(d, 86400e6, "days"); }

DateTime DateTime::Add(TimeSpan span) const {
    int64_t us = 0;
    bool below = false, above = false;
    // A sum can overflow only when both operands have the same sign, so the span's sign alone
    // tells which end was passed.
    if (__builtin_add_overflow(us_, span.microseconds, &us)) {
        below = span.microseconds < 0;
        above = !below;
    } else {
        below = us < kMinMicroseconds;
        above = us > kMaxMicroseconds;
    }
    if (below || above) {
        us = below ? kMinMicroseconds : kMaxMicroseconds;
        Log::Warning("DateTime: adding " + std::to_string(span.TotalSeconds()) + " s to " + ToString() +
                     " leaves the calendar; clamped");
    }
    return DateTime(us);
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int microsecond) {
    // The month test has to stay ahead of DaysInMonth, which uses the month as a table index.
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    if (microsecond < 0 || microsecond > 999999) return std::nullopt;
    // The year is not limited here, only the other parts are.
    int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    int64_t us = days * kMicrosPerDay + ((hour * 60LL + minute) * 60 + second) * 1000000 + microsecond;
    return DateTime(us);
}

int DateTime::Year() const { return static_cast<int>(CivilFromDays(DayNumber(us_)).year); }
int DateTime::Month() const { return static_cast<int>(CivilFromDays(DayNumber(us_)).month); }
int DateTime::Day() const { return static_cast<int>(CivilFromDays(DayNumber(us_)).day); }
int DateTime::Hour() const { return static_cast<int>(MicrosOfDay(us_) / 3600000000LL); }
int DateTime::Minute() const { return static_cast<int>(MicrosOfDay(us_) / 60000000 % 60); }
int DateTime::Second() const { return static_cast<int>(MicrosOfDay(us_) / 1000000 % 60); }
int DateTime::Microsecond() const { return static_cast<int>(MicrosOfDay(us_) % 1000000); }
int DateTime::DayOfWeek() const {
    // 1970-01-01 was a Thursday.
    int64_t w = (DayNumber(us_) + 4) % 7;
    return static_cast<int>(w < 0 ? w + 7 : w);
}
int DateTime::DayOfYear() const {
    Civil c = CivilFromDays(DayNumber(us_));
    // Counts from 1 January of the same year, which itself is day 1.
    return static_cast<int>(DayNumber(us_) - DaysFromCivil(c.year, 1, 1)) + 1;
}

DateTime DateTime::Date() const { return DateTime(DayNumber(us_) * kMicrosPerDay); }

std::string DateTime::ToString() const {
    Civil c = CivilFromDays(DayNumber(us_));
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04lld-%02u-%02uT%02d:%02d:%02d", static_cast<long long>(c.year), c.month, c.day,
                  Hour(), Minute(), Second());
    return buf;
}

std::optional<DateTime> DateTime::Parse(std::string_view t) {
    // yyyy-MM-ddTHH:mm:ss
    //  0123456789012345678
    if (t.size() != 19 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':')
        return std::nullopt;
    // Accepts digits only, so the signs and blanks that library parsers tolerate are refused. The
    // length test above keeps every index inside the text.
    auto number = [&](size_t at, size_t len, int& out) {
        out = 0;
        for (size_t i = at; i < at + len; ++i) {
            if (t[i] < '0' || t[i] > '9') return false;
            out = out * 10 + (t[i] - '0');
        }
        return true;
    };
    int y, mo, d, h, mi, s;
    if (!number(0, 4, y) || !number(5, 2, mo) || !number(8, 2, d) || !number(11, 2, h) || !number(14, 2, mi) ||
        !number(17, 2, s))
        return std::nullopt;
    // FromParts would accept year 0; four digits already cap the year at 9999.
    if (y < 1) return std::nullopt;
    return FromParts(y, mo, d, h, mi, s);
}

}  // namespace eng
