#pragma once
// Delayed and conditional actions run on the SDK's host object, epoch days,
// and the comma-joined text form of int lists.
#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/DateTime.h"

namespace Veltra {

class VeltraSdkUtils {
public:
    // After `delay` seconds of scaled game time, on the SDK's host object,
    // runs `action`; never inside this call, also for a delay of 0 or less.
    static void DoActionDelay(std::function<void()> action, float delay);
    // Once `condition` holds (asked now, then once a frame), runs `action`.
    // Both need the host object, which Initialize makes; before that the
    // request is refused with a console line.
    static void WaitActionUntil(std::function<bool()> condition, std::function<void()> action);

    // Whole days from 1970-01-01 00:00 to `date`, truncated toward zero.
    static int GetEpochDate(const eng::DateTime& date);
    // The same for today's local date.
    static int GetEpochDate();
    // The same for the calendar date {day, month, year}; a date that does not
    // exist gives 0 and a console line.
    static int GetEpochDate(const std::array<int, 3>& dayMonthYear);

    // The text with its ASCII capitals made small (remote keys are lower case).
    static std::string ToLowerAscii(std::string text);

    // The numbers in decimal joined by "," with no blanks ("" for none).
    static std::string ToString(std::span<const int> numbers);
    // The reverse of ToString: blanks around a number and a sign are allowed.
    // Empty text gives no numbers; when any piece is not a number the console
    // gets "Parse err" and the result is empty.
    static std::vector<int> ListIntFromString(std::string_view text);
};

}  // namespace Veltra
