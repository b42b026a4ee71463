/*
 * Parses the JSON text of a rule result once, in the constructor, and answers typed reads from it
 * afterwards. The parsed object is kept in two forms that are set together: the JSON itself for
 * the template getter, and a map of plain values for the others. Those getters look the key up
 * through Find, which hides null members, and then convert whatever kind they meet to the type
 * asked for.
 */
#include "sdk/personalization/PersonalizationResult.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/storage/Culture.h"
#include "sdk/core/VeltraSdkUtils.h"

namespace Veltra {

namespace {

PersonalizationResult::Value PlainValue(const eng::Json& v) {
    if (v.is_null()) return nullptr;
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>();
    // This test has to come before the signed one, which also accepts unsigned numbers. A value
    // above the int64 range, such as 9223372036854775808, is kept as a double instead of wrapping
    // to a negative number.
    if (v.is_number_unsigned()) {
        const uint64_t u = v.get<uint64_t>();
        if (u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return static_cast<int64_t>(u);
        return v.get<double>();
    }
    if (v.is_number_integer()) return v.get<int64_t>();
    if (v.is_number_float()) return v.get<double>();
    return v;
}

// Gives the text form that GetString returns and that the other getters fall back on for kinds
// they do not read directly. Arrays and objects come out as their JSON text.
std::string TextOf(const PersonalizationResult::Value& value) {
    struct Visitor {
        std::string operator()(std::nullptr_t) const { return {}; }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(int32_t i) const { return std::to_string(i); }
        std::string operator()(int64_t i) const { return std::to_string(i); }
        std::string operator()(double d) const { return eng::Culture::FormatInvariant(d); }
        std::string operator()(float f) const { return eng::Culture::FormatInvariant(f); }
        std::string operator()(bool b) const { return b ? "True" : "False"; }
        std::string operator()(const eng::Json& j) const { return j.dump(); }
    };
    return std::visit(Visitor{}, value);
}

// Toward zero, held to the int range (NaN gives 0).
int32_t CutToInt(double d) {
    // NaN fails both range tests below and would reach the cast, where its conversion to int is
    // undefined.
    if (std::isnan(d)) return 0;
    if (d >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (d <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(d);
}

// Casting a double beyond the float range is undefined, so 1e39 becomes infinity here. NaN fails
// both tests and stays NaN.
float Narrow(double d) {
    if (d > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
    if (d < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(d);
}

}  // namespace

PersonalizationResult::PersonalizationResult(std::string ruleName, std::string json, bool success)
    : success_(success), ruleName_(std::move(ruleName)), rawJson_(std::move(json)) {
    // Leaving here or at the next check keeps both forms unset, which is what makes the getters
    // answer their defaults.
    if (!success_ || rawJson_.empty()) return;
    auto parsed = eng::TryParseJson(rawJson_);
    if (!parsed || !parsed->is_object()) return;
    Data data;
    for (const auto& [name, value] : parsed->items()) data.insert_or_assign(name, PlainValue(value));
    // The move has to follow the loop, which still reads the parsed object.
    m_jObject = std::move(*parsed);
    m_data = std::move(data);
}

PersonalizationResult PersonalizationResult::Failed(std::string ruleName) {
    return PersonalizationResult(std::move(ruleName), {}, false);
}

// A member whose value is null counts as present here, although Find reports nothing for it.
bool PersonalizationResult::HasKey(std::string_view key) const { return m_data && m_data->contains(key); }

const PersonalizationResult::Value* PersonalizationResult::Find(std::string_view key) const {
    if (!m_data) return nullptr;
    auto it = m_data->find(key);
    if (it == m_data->end() || std::holds_alternative<std::nullptr_t>(it->second)) return nullptr;
    return &it->second;
}

std::string PersonalizationResult::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* v = Find(key);
    return v ? TextOf(*v) : std::string(defaultValue);
}

int32_t PersonalizationResult::GetInt(std::string_view key, int32_t defaultValue) const {
    const Value* v = Find(key);
    if (!v) return defaultValue;
    if (auto* i = std::get_if<int32_t>(v)) return *i;
    // The low 32 bits are kept, so 4294967301 (2^32 + 5) reads as 5, while the same number written
    // with a fraction part goes through CutToInt and stops at 2147483647.
    if (auto* l = std::get_if<int64_t>(v)) return static_cast<int32_t>(static_cast<uint32_t>(*l));
    if (auto* d = std::get_if<double>(v)) return CutToInt(*d);
    if (auto* f = std::get_if<float>(v)) return CutToInt(*f);
    if (std::holds_alternative<bool>(*v)) return defaultValue;
    auto parsed = eng::Culture::ParseInvariant(TextOf(*v));
    // A text must hold a whole number: "12" gives 12 but "12.5" gives the default, unlike the JSON
    // number 12.5, which is cut to 12. NaN fails the whole-number test and infinity the range
    // test, so the cast below is always defined.
    if (!parsed || *parsed != std::trunc(*parsed) || *parsed < -2147483648.0 || *parsed > 2147483647.0)
        return defaultValue;
    return static_cast<int32_t>(*parsed);
}

float PersonalizationResult::GetFloat(std::string_view key, float defaultValue) const {
    const Value* v = Find(key);
    if (!v) return defaultValue;
    if (auto* i = std::get_if<int32_t>(v)) return static_cast<float>(*i);
    if (auto* l = std::get_if<int64_t>(v)) return static_cast<float>(*l);
    if (auto* d = std::get_if<double>(v)) return Narrow(*d);
    if (auto* f = std::get_if<float>(v)) return *f;
    if (std::holds_alternative<bool>(*v)) return defaultValue;
    auto parsed = eng::Culture::ParseInvariant(TextOf(*v));
    return parsed ? Narrow(*parsed) : defaultValue;
}

bool PersonalizationResult::GetBool(std::string_view key, bool defaultValue) const {
    const Value* v = Find(key);
    if (!v) return defaultValue;
    if (auto* b = std::get_if<bool>(v)) return *b;
    // The default plays no part once a value is present: the number 1 has the text "1" and
    // therefore reads as false.
    return VeltraSdkUtils::ToLowerAscii(TextOf(*v)) == "true";
}

}  // namespace Veltra
