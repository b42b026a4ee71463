// The SDK talks to the analytics service through its injectable instance:
// an injected service takes every call and the recording stand-in sees
// none; clearing the injection gives the calls back to the stand-in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AnalyticsFixture.h"
#include "sdk/analytics/VeltraFirebase.h"

using namespace Veltra;
using Lines = std::vector<std::string>;

namespace {

class ListedAnalytics final : public svc::IAnalytics {
public:
    Lines calls;
    void SetAnalyticsCollectionEnabled(bool enabled) override {
        calls.push_back(std::string("collection ") + (enabled ? "on" : "off"));
    }
    void LogEvent(std::string_view name, std::span<const svc::AnalyticsParameter> parameters) override {
        calls.push_back("event " + std::string(name) + " " + std::to_string(parameters.size()));
    }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        calls.push_back("property " + std::string(name) + "=" + std::string(value));
    }
    void SetUserId(std::string_view id) override { calls.push_back("user " + std::string(id)); }
    void GetAnalyticsInstanceIdAsync(std::function<void(svc::TaskOutcome, const std::string&)>) override {
        calls.push_back("instance id");
    }
};

class InjectedAnalytics : public Testing::AnalyticsRun {};

TEST_F(InjectedAnalytics, TakesTheSdksCallsUntilTheInjectionIsCleared) {
    auto injected = std::make_shared<ListedAnalytics>();
    svc::SetAnalyticsInstance(injected);
    MakeReady();

    VeltraFirebase::analytic.LogEvent("level_start", {LogParameter("level", "3", 0)});
    VeltraFirebase::analytic.SetUserProperty("level", "3");
    VeltraFirebase::SetCustomUserId("player-1");

    EXPECT_EQ(injected->calls, (Lines{"event level_start 1", "property level=3", "user player-1"}));
    EXPECT_TRUE(svc::Analytics::Records().empty());

    svc::SetAnalyticsInstance(nullptr);
    VeltraFirebase::analytic.LogEvent("level_end");
    EXPECT_EQ(Sent(), Lines{"level_end"});
    EXPECT_EQ(injected->calls.size(), 3u);
}

}  // namespace
