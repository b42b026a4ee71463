/*
 * Builds an analytics parameter from a name and one typed value, and gives its text forms. Each
 * public constructor ends up storing the value in the field for its kind and calling BuildParam,
 * which makes the service's parameter. ToTextMap collects the invariant text forms of a list by
 * name.
 */
#include "sdk/analytics/LogParameter.h"

#include <array>
#include <utility>

#include "engine/storage/Culture.h"
#include "sdk/core/EnumNames.h"

namespace Veltra {

// Sets the name and kind only. The calling constructor must store its value before BuildParam,
// which reads the field that the kind selects.
LogParameter::LogParameter(std::string key, ParamType type, int order)
    : order_(order), stringKey_(std::move(key)), type_(type) {}

LogParameter::LogParameter(std::string_view name, std::string_view value, int order)
    : LogParameter(std::string(name), ParamType::StringType, order) {
    stringValue_ = std::string(value);
    BuildParam();
}

// A null pointer becomes an empty text. Without this overload a string literal would go to the
// bool constructor, as pointer to bool is a standard conversion and is preferred to string_view.
LogParameter::LogParameter(std::string_view name, const char* value, int order)
    : LogParameter(name, std::string_view(value ? value : ""), order) {}

LogParameter::LogParameter(std::string_view name, bool value, int order)
    : LogParameter(std::string(name), ParamType::BooleanType, order) {
    boolValue_ = value;
    BuildParam();
}

LogParameter::LogParameter(std::string_view name, int32_t value, int order)
    : LogParameter(std::string(name), ParamType::IntType, order) {
    intValue_ = value;
    BuildParam();
}

LogParameter::LogParameter(std::string_view name, float value, int order)
    : LogParameter(std::string(name), ParamType::FloatType, order) {
    floatValue_ = value;
    BuildParam();
}

// The temporary name lives until the delegated constructor is done, and that constructor makes its
// own copy.
LogParameter::LogParameter(ParameterEnum name, std::string_view value, int order)
    : LogParameter(ToString(name), value, order) {}
LogParameter::LogParameter(ParameterEnum name, const char* value, int order)
    : LogParameter(ToString(name), value, order) {}
LogParameter::LogParameter(ParameterEnum name, bool value, int order) : LogParameter(ToString(name), value, order) {}
LogParameter::LogParameter(ParameterEnum name, int32_t value, int order)
    : LogParameter(ToString(name), value, order) {}
LogParameter::LogParameter(ParameterEnum name, float value, int order) : LogParameter(ToString(name), value, order) {}

void LogParameter::BuildParam() {
    switch (type_) {
        // Made a std::string explicitly, so that the service receives text for a bool.
        case ParamType::BooleanType: Param_ = {stringKey_, std::string(boolValue_ ? "true" : "false")}; break;
        case ParamType::StringType: Param_ = {stringKey_, stringValue_}; break;
        case ParamType::IntType: Param_ = {stringKey_, static_cast<int64_t>(intValue_)}; break;
        case ParamType::FloatType: Param_ = {stringKey_, static_cast<double>(floatValue_)}; break;
    }
}

std::string LogParameter::GetValueAsString() const {
    switch (type_) {
        case ParamType::BooleanType: return boolValue_ ? "true" : "false";
        case ParamType::StringType: return stringValue_;
        case ParamType::IntType: return std::to_string(intValue_);
        case ParamType::FloatType: return eng::Culture::FormatInvariant(floatValue_);
    }
    return {};
}

std::string LogParameter::GetLog() const {
    std::string value;
    switch (type_) {
        // Capitalised here, unlike in GetValueAsString.
        case ParamType::BooleanType: value = boolValue_ ? "True" : "False"; break;
        case ParamType::StringType: value = stringValue_; break;
        case ParamType::IntType: value = std::to_string(intValue_); break;
        // Follows the device's format, so 0.5 can read "FloatType:0,5" where the decimal sign is a
        // comma.
        case ParamType::FloatType: value = eng::Culture::FormatDevice(floatValue_); break;
    }
    return ToString(type_) + ":" + value;
}

std::string ToString(LogParameter::ParamType type) {
    using namespace std::string_view_literals;
    static constexpr std::array kNames = {"BooleanType"sv, "StringType"sv, "IntType"sv, "FloatType"sv};
    return EnumName(kNames, static_cast<int32_t>(type));
}

TextMap ToTextMap(std::span<const LogParameter> parameters) {
    TextMap map;
    // emplace leaves an existing entry alone: level=1 followed by level=2 gives "1". Assigning
    // through the index operator would let the last one win.
    for (const auto& p : parameters) map.emplace(p.stringKey(), p.GetValueAsString());
    return map;
}

}  // namespace Veltra
