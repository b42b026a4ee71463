/*
 * Reads UTC and local time from the system's real-time clock, or from a pinned moment held in one
 * shared optional. Each read looks at the optional first, so pinning and releasing take effect at
 * once.
 */
#include "engine/platform/Clock.h"

#include <sys/time.h>

#include <ctime>
#include <optional>

namespace eng {
namespace {

struct Pinned {
    DateTime utc;
    int offsetMinutes = 0;
};

std::optional<Pinned>& P() {
    static std::optional<Pinned> p;
    return p;
}

struct SystemNow {
    int64_t us;
    long offsetSeconds;
};

SystemNow ReadSystem() {
    timespec ts{};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    std::tm local{};
    time_t secs = ts.tv_sec;
    ::localtime_r(&secs, &local);
    // tm_gmtoff is seconds east of UTC for this very instant, daylight saving included.
    return {static_cast<int64_t>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000, local.tm_gmtoff};
}

}  // namespace

DateTime Clock::UtcNow() {
    if (P()) return P()->utc;
    return DateTime::FromUnixMicroseconds(ReadSystem().us);
}

DateTime Clock::LocalNow() {
    // The braces build a TimeSpan in microseconds: an offset of 420 minutes adds 25200000000.
    if (P()) return P()->utc.Add({P()->offsetMinutes * 60000000LL});
    // One reading supplies both time and offset, so they agree even around a daylight saving
    // change.
    SystemNow now = ReadSystem();
    return DateTime::FromUnixMicroseconds(now.us + static_cast<int64_t>(now.offsetSeconds) * 1000000);
}

int Clock::LocalOffsetMinutes() {
    if (P()) return P()->offsetMinutes;
    return static_cast<int>(ReadSystem().offsetSeconds / 60);
}

void Clock::Pin(DateTime utc, int localOffsetMinutes) { P() = Pinned{utc, localOffsetMinutes}; }

void Clock::Advance(TimeSpan span) {
    if (P()) P()->utc = P()->utc.Add(span);
}

void Clock::Release() { P().reset(); }
bool Clock::IsPinned() { return P().has_value(); }

}  // namespace eng
