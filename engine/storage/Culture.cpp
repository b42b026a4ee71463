/*
 * Turns numbers into text and back under a NumberFormat. Formatting takes the shortest round-trip
 * digits and a decimal exponent from std::to_chars and lays them out itself. Parsing works the
 * other way: it peels blanks, sign and currency symbol off both ends of a view, rebuilds the rest
 * as a plain number with '.' as its separator, and gives that to std::from_chars. The device
 * variants share one stored format, so SetDevice and ResetDevice affect every later device call.
 */
#include "engine/storage/Culture.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace eng {
namespace {

NumberFormat& DeviceFormat() {
    static NumberFormat format;
    return format;
}

// Lays out the shortest round-trip digits in the general style: fixed
// notation while the decimal exponent is at least -4 and below the larger of
// the digit count and the type's precision (15 for double, 7 for float),
// otherwise scientific with at least two exponent digits.
template <typename T>
std::string FormatGeneral(T value, int precision, const NumberFormat& format) {
    // NaN and the infinities must leave here, as their text has no exponent for the code below to
    // split off. Their names ignore the format, and Parse accepts the same words.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));

    bool negative = sci.front() == '-';
    if (negative) sci.remove_prefix(1);
    auto ePos = sci.find('e');
    std::string_view mantissa = sci.substr(0, ePos);
    // 16.5 arrives as "1.65e+01", giving the digits "165" and the exponent 1; the decimal point
    // belongs after exponent + 1 digits.
    int exponent = std::atoi(std::string(sci.substr(ePos + 1)).c_str());
    std::string digits;
    for (char c : mantissa)
        if (c != '.') digits += c;

    std::string out = negative ? "-" : "";
    // The digit count can raise the limit: as doubles, 1234567890123456 has 16 digits and exponent
    // 15, so it stays fixed, while 1000000000000000 has one digit and the same exponent and
    // becomes "1E+15".
    if (exponent >= -4 && exponent < std::max(precision, static_cast<int>(digits.size()))) {
        if (exponent < 0) {
            out += '0';
            out += format.decimalSeparator;
            // For 0.00015 the exponent is -4, so three zeros go between the separator and the
            // digits "15".
            out.append(static_cast<size_t>(-exponent - 1), '0');
            out += digits;
        } else {
            size_t whole = static_cast<size_t>(exponent) + 1;
            if (digits.size() <= whole) {
                out += digits;
                // Trailing zeros are absent from the shortest digits and are put back here: 1200
                // has the digits "12" and needs four places.
                out.append(whole - digits.size(), '0');
            } else {
                out += digits.substr(0, whole);
                out += format.decimalSeparator;
                out += digits.substr(whole);
            }
        }
        return out;
    }
    out += digits[0];
    if (digits.size() > 1) {
        out += format.decimalSeparator;
        out += digits.substr(1);
    }
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    int e = std::abs(exponent);
    if (e < 10) out += '0';
    out += std::to_string(e);
    return out;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

void TrimBlanks(std::string_view& s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
}

bool StripPrefix(std::string_view& s, std::string_view p) {
    // Every text starts with an empty prefix, so an empty currency symbol is reported as not
    // found.
    if (p.empty() || !s.starts_with(p)) return false;
    s.remove_prefix(p.size());
    return true;
}

bool StripSuffix(std::string_view& s, std::string_view p) {
    if (p.empty() || !s.ends_with(p)) return false;
    s.remove_suffix(p.size());
    return true;
}

}  // namespace

std::string Culture::Format(double value, const NumberFormat& format) { return FormatGeneral(value, 15, format); }
std::string Culture::Format(float value, const NumberFormat& format) { return FormatGeneral(value, 7, format); }
std::string Culture::FormatInvariant(double value) { return Format(value, NumberFormat::Invariant()); }
std::string Culture::FormatInvariant(float value) { return Format(value, NumberFormat::Invariant()); }
std::string Culture::FormatDevice(double value) { return Format(value, DeviceFormat()); }
std::string Culture::FormatDevice(float value) { return Format(value, DeviceFormat()); }

std::optional<double> Culture::Parse(std::string_view text, const NumberFormat& format) {
    std::string_view s = text;
    TrimBlanks(s);
    // Tested before any sign is taken, so a signed NaN is not accepted, unlike a signed Infinity.
    if (s == "NaN") return std::nan("");
    bool negative = false;
    bool signSeen = false;
    auto takeSign = [&](bool leading) {
        // Only one sign is taken in total. A second one stays in the text and makes the parse
        // fail, as in "--5" or "-5-".
        if (signSeen || s.empty()) return;
        char c = leading ? s.front() : s.back();
        if (c != '-' && c != '+') return;
        negative = c == '-';
        signSeen = true;
        if (leading) s.remove_prefix(1);
        else s.remove_suffix(1);
        TrimBlanks(s);
    };
    if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
        s = s.substr(1, s.size() - 2);
        TrimBlanks(s);
        // The parentheses count as the sign, so "(5)" reads as -5 and "(-5)" is refused.
        negative = signSeen = true;
    }
    // A sign and the currency symbol may come in either order on either side.
    takeSign(true);
    if (StripPrefix(s, format.currencySymbol)) TrimBlanks(s);
    takeSign(true);
    if (StripSuffix(s, format.currencySymbol)) TrimBlanks(s);
    takeSign(false);
    if (StripSuffix(s, format.currencySymbol)) TrimBlanks(s);

    if (s == "Infinity") return negative ? -HUGE_VAL : HUGE_VAL;

    std::string clean;
    size_t i = 0;
    size_t digitCount = 0;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c >= '0' && c <= '9') {
            clean += c;
            ++digitCount;
        } else if (c == format.groupSeparator && digitCount > 0) {
            continue;
        } else {
            break;
        }
    }
    if (i < s.size() && s[i] == format.decimalSeparator) {
        clean += '.';
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
            clean += s[i];
            ++digitCount;
        }
    }
    // Refuses texts such as "." and also guarantees that clean is not empty for the back() below.
    if (digitCount == 0) return std::nullopt;
    if (clean.back() == '.') clean += '0';
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        std::string exp = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp += s[j++];
        size_t expDigits = 0;
        for (; j < s.size() && s[j] >= '0' && s[j] <= '9'; ++j, ++expDigits) exp += s[j];
        // An exponent mark needs at least one digit after it, so "5e" and "5e+" are refused.
        if (expDigits == 0) return std::nullopt;
        clean += exp;
        i = j;
    }
    // Whatever is left over, such as the unit in "12px", makes the whole text invalid.
    if (i != s.size()) return std::nullopt;

    double value = 0;
    auto res = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    // from_chars leaves value untouched when the result is out of range, so it has to be computed
    // again.
    if (res.ec == std::errc::result_out_of_range) {
        // Too large reads as infinity, too small as zero, as the runtime does.
        value = std::strtod(clean.c_str(), nullptr);
    } else if (res.ec != std::errc() || res.ptr != clean.data() + clean.size()) {
        return std::nullopt;
    }
    // clean holds only the magnitude; applying the sign last also lets "-0" read as negative zero.
    return negative ? -value : value;
}

std::optional<double> Culture::ParseInvariant(std::string_view text) { return Parse(text, NumberFormat::Invariant()); }
std::optional<double> Culture::ParseDevice(std::string_view text) { return Parse(text, DeviceFormat()); }

const NumberFormat& Culture::Device() { return DeviceFormat(); }
void Culture::SetDevice(NumberFormat format) { DeviceFormat() = std::move(format); }
void Culture::ResetDevice() { DeviceFormat() = NumberFormat::Invariant(); }

}  // namespace eng
