#pragma once
// One analytics value: a name, one typed value, and the analytics service's
// own parameter built from them once, at construction.
//
// On the analytics side a bool goes as the text "true" or "false", an int as
// a 64-bit integer and a float as the double it widens to exactly (0.1f
// arrives as 0.100000001490116...). Every text form (attribution copies,
// the records handed to subscribers) is GetValueAsString: floats in the
// invariant culture's general form, so 0.1f reads "0.1".
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "sdk/analytics/AnalyticsNames.h"
#include "services/analytics/Analytics.h"

namespace Veltra {

// Parameter names to their text forms.
using TextMap = std::map<std::string, std::string>;

class LogParameter {
public:
    enum class ParamType : int32_t { BooleanType = 0, StringType = 1, IntType = 2, FloatType = 3 };

    // `order` is kept with the parameter; nothing reads it.
    LogParameter(ParameterEnum name, std::string_view value, int order = 0);
    LogParameter(ParameterEnum name, const char* value, int order = 0);
    LogParameter(ParameterEnum name, bool value, int order = 0);
    LogParameter(ParameterEnum name, int32_t value, int order = 0);
    LogParameter(ParameterEnum name, float value, int order = 0);
    LogParameter(std::string_view name, std::string_view value, int order = 0);
    LogParameter(std::string_view name, const char* value, int order = 0);
    LogParameter(std::string_view name, bool value, int order = 0);
    LogParameter(std::string_view name, int32_t value, int order = 0);
    LogParameter(std::string_view name, float value, int order = 0);
    // A double would silently pick one of the kinds above: say which.
    LogParameter(ParameterEnum, double, int = 0) = delete;
    LogParameter(std::string_view, double, int = 0) = delete;

    int order() const { return order_; }
    const std::string& stringValue() const { return stringValue_; }
    bool boolValue() const { return boolValue_; }
    int32_t intValue() const { return intValue_; }
    float floatValue() const { return floatValue_; }
    const std::string& stringKey() const { return stringKey_; }
    ParamType type() const { return type_; }
    // The analytics service's parameter.
    const svc::AnalyticsParameter& Param() const { return Param_; }

    // "true"/"false", the text itself, decimal digits, or the float in the
    // invariant culture's general form.
    std::string GetValueAsString() const;
    // The kind's member name, a colon and the value: IntType:3, BooleanType:True,
    // floats in the device's number format.
    std::string GetLog() const;

private:
    LogParameter(std::string key, ParamType type, int order);
    void BuildParam();

    int order_ = 0;
    std::string stringValue_;
    bool boolValue_ = false;
    int32_t intValue_ = 0;
    float floatValue_ = 0;
    std::string stringKey_;
    ParamType type_ = ParamType::StringType;
    svc::AnalyticsParameter Param_;
};

std::string ToString(LogParameter::ParamType type);

// The text map of a parameter list, in order: each name to its text form;
// when a name repeats the first value stays.
TextMap ToTextMap(std::span<const LogParameter> parameters);

}  // namespace Veltra
