/*
 * Checks the forms one event parameter takes: the typed value for the service, the plain text and
 * the diagnostic text with its kind in front. A table runs one test body over bool, int, float and
 * text values, and single tests cover float widening, enumeration keys, the device's number
 * format, repeated names and the names of enumeration members. There is no shared fixture, so the
 * test that changes the device culture puts it back itself.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/Culture.h"
#include "sdk/analytics/AnalyticsNames.h"
#include "sdk/analytics/LogParameter.h"

using namespace Veltra;
using Kind = LogParameter::ParamType;

namespace {

struct ParameterCase {
    const char* label;
    LogParameter parameter;
    Kind type;
    svc::AnalyticsParameter::Value sent;  // what the service receives
    const char* text;                     // GetValueAsString
    const char* log;                      // GetLog
};

// GoogleTest finds this overload through the argument's type and prints the label of a failing
// case instead of the bytes of the struct.
void PrintTo(const ParameterCase& c, std::ostream* os) { *os << c.label; }

class ParameterKinds : public ::testing::TestWithParam<ParameterCase> {};

TEST_P(ParameterKinds, ReachTheServiceAndTheTextFormsAsTheirKindSays) {
    const ParameterCase& c = GetParam();
    EXPECT_EQ(c.parameter.type(), c.type);
    EXPECT_EQ(c.parameter.Param().name, c.parameter.stringKey());
    // Both sides are variants, so the held type must match as well as the number: an int64_t -5
    // does not equal a double -5.
    EXPECT_EQ(c.parameter.Param().value, c.sent);
    EXPECT_EQ(c.parameter.GetValueAsString(), c.text);
    EXPECT_EQ(c.parameter.GetLog(), c.log);
}

// A bool goes to the service as the text true or false, while the diagnostic form writes True or
// False. INT32_MIN shows that widening to 64 bits keeps the sign. The expected value for 0.1f is
// the same float cast to double, because the literal 0.1 is a different double.
INSTANTIATE_TEST_SUITE_P(
    LogParameter, ParameterKinds,
    ::testing::Values(
        ParameterCase{"BoolTrueIsText", LogParameter("is_first_play", true, 0), Kind::BooleanType,
                      std::string("true"), "true", "BooleanType:True"},
        ParameterCase{"BoolFalseIsText", LogParameter(ParameterEnum::success, false, 0), Kind::BooleanType,
                      std::string("false"), "false", "BooleanType:False"},
        ParameterCase{"NegativeIntIs64Bit", LogParameter("start_count", -5, 0), Kind::IntType, int64_t{-5}, "-5",
                      "IntType:-5"},
        ParameterCase{"SmallestIntSignExtends", LogParameter("phase", INT32_MIN, 0), Kind::IntType,
                      int64_t{INT32_MIN}, "-2147483648", "IntType:-2147483648"},
        ParameterCase{"FloatWidensExactly", LogParameter("vt_ltv_iaa", 0.1f, 0), Kind::FloatType,
                      static_cast<double>(0.1f), "0.1", "FloatType:0.1"},
        ParameterCase{"WholeFloat", LogParameter("time_msec", 1500.0f, 0), Kind::FloatType, 1500.0, "1500",
                      "FloatType:1500"},
        ParameterCase{"TextUnchanged", LogParameter(ParameterEnum::placement, std::string("home 1"), 0),
                      Kind::StringType, std::string("home 1"), "home 1", "StringType:home 1"},
        ParameterCase{"CharactersAreText", LogParameter("mode", "classic", 0), Kind::StringType,
                      std::string("classic"), "classic", "StringType:classic"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(LogParameter, AFloatReachesTheServiceAsTheWidenedDoubleNotTheDecimalOne) {
    LogParameter p("value", 0.1f, 0);
    ASSERT_TRUE(p.Param().IsDouble());
    EXPECT_NE(std::get<double>(p.Param().value), 0.1);
    // Widening keeps the float's value exactly, so the nearest float to 0.1 arrives about 1.5e-9
    // above the double 0.1.
    EXPECT_DOUBLE_EQ(std::get<double>(p.Param().value), 0.100000001490116119384765625);
}

TEST(LogParameter, AnEnumerationNameKeysByTheMemberNameAndEveryFieldIsKept) {
    LogParameter p(ParameterEnum::continue_times, 3, 7);
    EXPECT_EQ(p.stringKey(), "continue_times");
    EXPECT_EQ(p.intValue(), 3);
    EXPECT_EQ(p.order(), 7);
    // The order argument is left out here, so this also covers the constructors' default for it.
    EXPECT_EQ(LogParameter(ParameterEnum::value_game_currency, 2.5f).floatValue(), 2.5f);
    EXPECT_TRUE(LogParameter(ParameterEnum::is_first_buy, true).boolValue());
    EXPECT_EQ(LogParameter(ParameterEnum::screen, "home").stringValue(), "home");
}

TEST(LogParameter, OnlyTheDiagnosticFormFollowsTheDeviceCulture) {
    eng::NumberFormat comma;
    comma.decimalSeparator = ',';
    comma.groupSeparator = '.';
    // The culture is shared by the whole process and must be reset at the end. EXPECT lets the
    // test run on to that reset after a failed check; an ASSERT would return before it.
    eng::Culture::SetDevice(comma);
    LogParameter p("value", 1.5f, 0);
    EXPECT_EQ(p.GetLog(), "FloatType:1,5");
    EXPECT_EQ(p.GetValueAsString(), "1.5");
    eng::Culture::ResetDevice();
}

TEST(LogParameter, TheTextMapKeepsTheFirstValueOfARepeatedName) {
    std::vector<LogParameter> list{LogParameter("start_count", 3, 0), LogParameter("level", "7", 0),
                                   LogParameter("start_count", 4, 0)};
    EXPECT_EQ(ToTextMap(list), (TextMap{{"start_count", "3"}, {"level", "7"}}));
}

TEST(AnalyticsNames, MembersAreTheirNamesAndUnknownValuesTheirNumbers) {
    EXPECT_EQ(ToString(ParameterEnum::placement), "placement");
    EXPECT_EQ(ToString(ParameterEnum::prev_use_booster_count), "prev_use_booster_count");
    EXPECT_EQ(ToString(ParameterEnum::remain_item), "remain_item");
    EXPECT_EQ(static_cast<int>(ParameterEnum::remain_item), 55);
    EXPECT_EQ(ToString(EventNameEnum::app_loading), "app_loading");
    EXPECT_EQ(ToString(EventNameEnum::show_ui), "show_ui");
    EXPECT_EQ(ToString(EventNameEnum::level_progress_feature), "level_progress_feature");
    EXPECT_EQ(static_cast<int>(EventNameEnum::level_progress_feature), 40);
    EXPECT_EQ(ToString(UserPropertyName::rwd_count), "rwd_count");
    EXPECT_EQ(ToString(FireBaseDefaultEvent::my_first_open), "my_first_open");
    // The last named member is 40, so 41 has no name and comes out as its decimal text.
    EXPECT_EQ(ToString(static_cast<EventNameEnum>(41)), "41");
    EXPECT_EQ(ToString(static_cast<LogParameter::ParamType>(4)), "4");
}

}  // namespace
