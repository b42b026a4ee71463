#pragma once
// Service instances a test injects in place of the stand-ins: each lists
// the calls it took; the dependency check holds its answer for the test to
// give.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/DependencyCheck.h"
#include "services/analytics/Installations.h"
#include "services/analytics/Messaging.h"

namespace Veltra::Testing {

class ListedAnalytics final : public svc::IAnalytics {
public:
    std::vector<std::string> calls;
    void SetAnalyticsCollectionEnabled(bool enabled) override {
        calls.push_back(std::string("collection ") + (enabled ? "on" : "off"));
    }
    void LogEvent(std::string_view name, std::span<const svc::AnalyticsParameter> parameters) override {
        // Lists the number of parameters but not their names or values: one parameter reads "event
        // level_start 1", none reads "event app_loading 0".
        calls.push_back("event " + std::string(name) + " " + std::to_string(parameters.size()));
    }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        calls.push_back("property " + std::string(name) + "=" + std::string(value));
    }
    void SetUserId(std::string_view id) override { calls.push_back("user " + std::string(id)); }
    // The callback is dropped, so a caller that waits for the id gets no answer from this double.
    void GetAnalyticsInstanceIdAsync(std::function<void(svc::TaskOutcome, const std::string&)>) override {
        calls.push_back("instance id");
    }
};

class HeldDependencyCheck final : public svc::IDependencyCheck {
public:
    std::function<void(svc::DependencyStatus)> answer;
    void CheckAndFixDependenciesAsync(std::function<void(svc::DependencyStatus)> done) override {
        // A second request replaces the callback held so far. Until the first request answer is
        // empty, and calling it would throw.
        answer = std::move(done);
    }
};

class ListedInstallations final : public svc::IInstallations {
public:
    int requests = 0;
    void GetIdAsync(std::function<void(svc::TaskOutcome, const std::string&)>) override { ++requests; }
};

class ListedMessaging final : public svc::IMessaging {
public:
    std::vector<std::string> calls;
    eng::Event<const svc::TokenReceivedEventArgs&> tokenReceived;
    eng::Event<const svc::MessageReceivedEventArgs&> messageReceived;

    // Returned by reference, so handlers subscribed by the SDK land in the public member, where a
    // test can count them.
    eng::Event<const svc::TokenReceivedEventArgs&>& TokenReceived() override { return tokenReceived; }
    eng::Event<const svc::MessageReceivedEventArgs&>& MessageReceived() override { return messageReceived; }
    void SetDeliveryMetricsExportEnabled(bool enabled) override {
        calls.push_back(std::string("export ") + (enabled ? "on" : "off"));
    }
    void DeleteTokenAsync(std::function<void(svc::TaskOutcome)>) override { calls.push_back("delete token"); }
    void GetTokenAsync(std::function<void(svc::TaskOutcome, const std::string&)>) override {
        calls.push_back("get token");
    }
    void SubscribeAsync(std::string_view topic, std::function<void(svc::TaskOutcome)>) override {
        calls.push_back("subscribe " + std::string(topic));
    }
    void UnsubscribeAsync(std::string_view topic, std::function<void(svc::TaskOutcome)>) override {
        calls.push_back("unsubscribe " + std::string(topic));
    }
};

}  // namespace Veltra::Testing
