/*
 * Reads a whole number in one pass shared by the 32-bit and 64-bit entry points: trim both ends,
 * take one sign, then add digit by digit. Text with no digits, a foreign character or a value out
 * of range gives nullopt, not a partial number.
 */
#include "sdk/core/NumberText.h"

#include <limits>

namespace Veltra::NumberText {

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

namespace {

template <typename Int>
std::optional<Int> Parse(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && IsWhiteSpace(text[b])) ++b;
    while (e > b && IsWhiteSpace(text[e - 1])) --e;
    bool negative = false;
    if (b < e && (text[b] == '+' || text[b] == '-')) {
        negative = text[b] == '-';
        ++b;
    }
    if (b == e) return std::nullopt;
    // Accumulate toward the negative side, which holds the larger magnitude.
    constexpr Int lowest = std::numeric_limits<Int>::lowest();
    Int value = 0;
    for (size_t i = b; i < e; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        Int digit = static_cast<Int>(c - '0');
        // Tests before multiplying, so nothing overflows. For int32_t at -214748364, digit 8
        // passes and gives -2147483648, while digit 9 has the limit -214748363 and is refused.
        if (value < (lowest + digit) / 10) return std::nullopt;
        value = static_cast<Int>(value * 10 - digit);
    }
    if (!negative) {
        // The lowest value has no positive counterpart, so 2147483648 without a minus is out of
        // range.
        if (value == lowest) return std::nullopt;
        value = static_cast<Int>(-value);
    }
    return value;
}

}  // namespace

std::optional<int32_t> ParseInt32(std::string_view text) { return Parse<int32_t>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return Parse<int64_t>(text); }

}  // namespace Veltra::NumberText
