/*
 * Converts a configuration key's text to typed values and gives out the one configuration service
 * in use. The conversions are strict: text that doesn't match the asked type from end to end gives
 * nullopt, never a partly read value. LongValue and DoubleValue trim blanks first, while
 * BooleanValue compares the text as it stands. DefaultText goes the other way and writes an in-app
 * default as text that these conversions can read. RemoteConfigInstance fills an empty service
 * slot on first use, and SetRemoteConfigInstance replaces what the slot holds.
 */
#include "services/remoteconfig/RemoteConfig.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/storage/Culture.h"
#include "services/InjectedInstance.h"
#include "services/remoteconfig/FileRemoteConfig.h"

namespace svc {

namespace {

// The range from tab to carriage return also takes in line feed, vertical tab and form feed,
// whatever the locale.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Folds ASCII letters only; other bytes must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The one service slot, never destroyed: the file-backed default (made on
// first use into the slot) unregisters its frame hook when it goes, which
// must not happen after the hooks themselves are gone at exit.
std::shared_ptr<IRemoteConfig>& Instance() { return InjectedInstance<IRemoteConfig>(); }

}  // namespace

std::optional<int64_t> ConfigValue::LongValue() const {
    std::string_view t = Trim(text_);
    bool negative = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    // A lone sign is no number. A second sign, as in "+-5", fails the digit check below.
    if (t.empty()) return std::nullopt;
    for (char c : t)
        if (!IsDigit(c)) return std::nullopt;
    // Read as unsigned so that the most negative value fits.
    uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), magnitude);
    // Digits beyond 64 unsigned bits, such as twenty nines, end here with a range error.
    if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    constexpr uint64_t kMaxPositive = static_cast<uint64_t>(INT64_MAX);
    if (!negative) {
        if (magnitude > kMaxPositive) return std::nullopt;
        return static_cast<int64_t>(magnitude);
    }
    // A negative number may be one larger in magnitude: 9223372036854775808 is accepted with a
    // minus and refused without. The unsigned subtraction wraps, so 5 becomes 2^64 - 5, which
    // casts to -5.
    if (magnitude > kMaxPositive + 1) return std::nullopt;
    return static_cast<int64_t>(0 - magnitude);
}

// Copies the accepted characters into `clean`, a form from_chars can read, so " -1,234.5e2 "
// becomes "-1234.5e2" and gives -123450.
std::optional<double> ConfigValue::DoubleValue() const {
    std::string_view t = Trim(text_);
    std::string clean;
    clean.reserve(t.size());
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        // from_chars refuses a leading plus, so only a minus is copied.
        if (t[i] == '-') clean.push_back('-');
        ++i;
    }
    bool digits = false;
    // The whole part: digits, with group separators only between digits.
    while (i < t.size()) {
        // Group lengths aren't checked: "1,2" reads as 12. A comma without a digit on both sides
        // ends the loop, and the leftover text then fails the full-length check.
        if (IsDigit(t[i])) {
            clean.push_back(t[i]);
            digits = true;
        } else if (t[i] == ',' && digits && i + 1 < t.size() && IsDigit(t[i + 1])) {
            // a group separator: dropped
        } else {
            break;
        }
        ++i;
    }
    if (i < t.size() && t[i] == '.') {
        clean.push_back('.');
        ++i;
        while (i < t.size() && IsDigit(t[i])) {
            clean.push_back(t[i++]);
            digits = true;
        }
    }
    // Digits on either side of the point are enough: "5." and ".5" pass, "." doesn't.
    if (!digits) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        clean.push_back('e');
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) clean.push_back(t[i++]);
        bool expDigits = false;
        while (i < t.size() && IsDigit(t[i])) {
            clean.push_back(t[i++]);
            expDigits = true;
        }
        if (!expDigits) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    // A number too large for a double, such as "1e999", gives none rather than infinity.
    if (ec != std::errc() || end != clean.data() + clean.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<bool> ConfigValue::BooleanValue() const {
    static constexpr std::array<std::string_view, 6> kTrue = {"1", "true", "t", "yes", "y", "on"};
    // The empty word makes a key without a value read as false, where the numeric conversions give
    // none.
    static constexpr std::array<std::string_view, 7> kFalse = {"0", "false", "f", "no", "n", "off", ""};
    for (auto word : kTrue)
        if (EqualsIgnoringCase(text_, word)) return true;
    for (auto word : kFalse)
        if (EqualsIgnoringCase(text_, word)) return false;
    return std::nullopt;
}

std::string DefaultText(const DefaultValue& value) {
    struct Visitor {
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(int64_t i) const { return std::to_string(i); }
        std::string operator()(float f) const { return eng::Culture::FormatInvariant(f); }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
    };
    return std::visit(Visitor{}, value);
}

// The slot may hold the last reference to the service, so don't keep the returned reference across
// a call to SetRemoteConfigInstance.
IRemoteConfig& RemoteConfigInstance() {
    auto& instance = Instance();
    if (!instance) instance = std::make_shared<FileRemoteConfig>();
    return *instance;
}

void SetRemoteConfigInstance(std::shared_ptr<IRemoteConfig> instance) { Instance() = std::move(instance); }

}  // namespace svc
