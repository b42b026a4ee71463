#pragma once
// Each test is a fresh run on a fresh install: a new runtime on the
// simulated clock, an empty store in memory, its own data folder, the
// service stand-ins back to their defaults and the SDK's run state cleared.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Teardown.h"
#include "engine/platform/Platform.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/analytics/VeltraAnalyticTracker.h"
#include "sdk/analytics/VeltraAppsFlyer.h"
#include "sdk/analytics/VeltraFirebase.h"
#include "sdk/analytics/VeltraLogRecursive.h"
#include "sdk/analytics/VeltraTrackingHelper.h"
#include "sdk/core/VeltraSdkManager.h"
#include "sdk/settings/UserData.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/DependencyCheck.h"
#include "services/analytics/Installations.h"
#include "services/analytics/Messaging.h"
#include "services/remoteconfig/RemoteConfig.h"
#include "support/TempDataFolder.h"
#include "support/TestRuntime.h"

namespace Veltra::Testing {

class AnalyticsRun : public ::testing::Test {
protected:
    AnalyticsRun() {
        eng::PlayerPrefs::OpenInMemory();
        ResetRunState();
    }
    ~AnalyticsRun() override {
        ResetRunState();
        eng::Platform::Reset();
    }

    static void ResetRunState() {
        // The statics of the SDK and the services' records, as a
        // torn-down runtime leaves them; then the services' scripted
        // settings, which a test may choose before its runtime starts.
        eng::RunTeardown();
        svc::SetRemoteConfigInstance(nullptr);
        svc::SetAnalyticsInstance(nullptr);
        svc::SetDependencyCheckInstance(nullptr);
        svc::SetInstallationsInstance(nullptr);
        svc::SetMessagingInstance(nullptr);
        svc::Analytics::Reset();
        svc::DependencyCheck::Reset();
    }

    // Analytics as after a start with usable dependencies.
    static void MakeReady() {
        VeltraFirebase::analytic.DependencyStatusAvailable = true;
        VeltraAnalyticTracker::FirebaseReady = true;
    }

    // The names of the events that reached the analytics service.
    static std::vector<std::string> Sent() { return svc::Analytics::EventNames(); }
    // The parameters of the only (or last) event of that name, as name=value.
    static std::vector<std::string> ParametersOf(const std::string& eventName) {
        std::vector<std::string> out;
        auto events = svc::Analytics::Events(eventName);
        if (events.empty()) return out;
        for (const auto& p : events.back().parameters) out.push_back(Describe(p));
        return out;
    }
    // name=text, name=int:N or name=double:N.
    static std::string Describe(const svc::AnalyticsParameter& p) {
        if (p.IsText()) return p.name + "=" + std::get<std::string>(p.value);
        if (p.IsInteger()) return p.name + "=int:" + std::to_string(std::get<int64_t>(p.value));
        std::string number = std::to_string(std::get<double>(p.value));
        number.erase(number.find_last_not_of('0') + 1);
        if (!number.empty() && number.back() == '.') number.pop_back();
        return p.name + "=double:" + number;
    }

    eng::test::TestRuntime rt;
    eng::test::TempDataFolder folder;
};

}  // namespace Veltra::Testing
