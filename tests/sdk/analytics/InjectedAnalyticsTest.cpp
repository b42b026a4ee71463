// The SDK talks to the analytics service through its injectable instance:
// an injected service takes every call and the recording stand-in sees
// none; clearing the injection gives the calls back to the stand-in.
// (The start-up's use of the other injected services is checked with the
// full start.)
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AnalyticsFixture.h"
#include "InjectedServices.h"
#include "sdk/analytics/VeltraFirebase.h"

using namespace Veltra;
using Lines = std::vector<std::string>;

namespace {

class InjectedAnalytics : public Testing::AnalyticsRun {};

TEST_F(InjectedAnalytics, TakesTheSdksCallsUntilTheInjectionIsCleared) {
    auto injected = std::make_shared<Testing::ListedAnalytics>();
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
