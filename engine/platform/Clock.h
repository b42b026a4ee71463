#pragma once
// The wall clocks: UTC and local time now. Tests pin them to a chosen moment
// and move them by hand, so day changes can be checked without waiting.
#include "engine/platform/DateTime.h"

namespace eng {

class Clock {
public:
    static DateTime UtcNow();
    static DateTime LocalNow();
    // The local time's offset from UTC now, in minutes.
    static int LocalOffsetMinutes();

    // From now on the clocks read `utc` (and local = utc + offset) until
    // moved or released.
    static void Pin(DateTime utc, int localOffsetMinutes = 0);
    static void Advance(TimeSpan span);  // moves a pinned clock
    static void Release();               // back to the system's clock
    static bool IsPinned();
};

}  // namespace eng
