#pragma once
// Number texts. The invariant culture is the default everywhere: the general
// style, shortest text that reads back to the same value ("0", "14", "16.5",
// "-1", "1E+20"). A few texts follow the device's culture instead, which is a
// setting (decimal comma and so on) so tests can pin it.
#include <optional>
#include <string>
#include <string_view>

namespace eng {

struct NumberFormat {
    char decimalSeparator = '.';
    char groupSeparator = ',';
    std::string currencySymbol = "\xC2\xA4";  // the generic sign, as in the invariant culture

    static NumberFormat Invariant() { return {}; }
};

class Culture {
public:
    static std::string FormatInvariant(double value);
    static std::string FormatInvariant(float value);
    static std::string FormatDevice(double value);
    static std::string FormatDevice(float value);
    static std::string Format(double value, const NumberFormat& format);
    static std::string Format(float value, const NumberFormat& format);

    // Reads a number in any style: blanks around it, a leading or trailing
    // sign, parentheses for a negative, the currency symbol, group separators
    // in the whole part, a decimal separator and an exponent. Nothing is
    // read from text that is not wholly a number.
    static std::optional<double> ParseInvariant(std::string_view text);
    static std::optional<double> ParseDevice(std::string_view text);
    static std::optional<double> Parse(std::string_view text, const NumberFormat& format);

    static const NumberFormat& Device();
    static void SetDevice(NumberFormat format);
    static void ResetDevice();  // back to the invariant form
};

}  // namespace eng
