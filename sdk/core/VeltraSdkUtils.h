#pragma once
// Delayed and conditional actions run on the SDK's host object, epoch days,
// and the comma-joined text form of int lists.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Veltra {

class VeltraSdkUtils {
public:
    // The numbers in decimal joined by "," with no blanks ("" for none).
    static std::string ToString(std::span<const int> numbers);
    // The reverse of ToString: blanks around a number and a sign are allowed.
    // Empty text gives no numbers; when any piece is not a number the console
    // gets "Parse err" and the result is empty.
    static std::vector<int> ListIntFromString(std::string_view text);
};

}  // namespace Veltra
