#pragma once
// A run with the SDK host up and the analytics service held back (its
// dependency check never answers), so a test starts the attribution service
// when it likes and says when analytics has started (MakeReady). The
// attribution stand-in delivers no conversion data by itself unless the test
// asks; the test delivers it with svc::AppsFlyerSdk::Deliver...
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AnalyticsFixture.h"
#include "InjectedServices.h"
#include "engine/content/Resources.h"
#include "engine/core/Time.h"
#include "sdk/analytics/AppsFlyerHandle.h"
#include "sdk/analytics/VeltraAppsFlyer.h"
#include "services/ads/ConsentMessage.h"
#include "services/attribution/AppsFlyerSdk.h"

namespace Veltra::Testing {

// The developer key the settings give, blanks and a line break included.
inline constexpr const char* kDevKeyAsEntered = " dEsKtOpAtT\nrIbUtIoN4k3y ";
inline constexpr const char* kDevKey = "dEsKtOpAtTrIbUtIoN4k3y";

// A consent message whose answer the test sets.
class SetConsent final : public svc::IConsentMessage {
public:
    svc::ConsentStatus status = svc::ConsentStatus::Unknown;
    void RequestConsentInfoUpdate(const svc::ConsentRequestParameters&,
                                  std::function<void(std::optional<svc::ConsentError>)>) override {}
    svc::ConsentStatus GetConsentStatus() const override { return status; }
    bool IsConsentFormAvailable() const override { return false; }
    void LoadConsentForm(std::function<void(std::optional<svc::ConsentError>)>) override {}
    void ShowConsentForm(std::function<void(std::optional<svc::ConsentError>)>) override {}
};

class AttributionRun : public AnalyticsRun {
protected:
    static constexpr float kFrame = 1.0f / 16.0f;

    AttributionRun() {
        eng::Resources::Register<eng::Json>(
            "VeltraSdkSettings", eng::Json{{"timeout", 10}, {"appsFlyerDevKey", kDevKeyAsEntered}});
        eng::Resources::Register<eng::Json>(
            "VeltraSdkServices", eng::Json::parse(R"({"veltraFirebase": {"type": "VeltraFirebase"}, "services": []})"));
        svc::SetDependencyCheckInstance(heldCheck);
        svc::SetConsentMessageInstance(consent);
        svc::AppsFlyerSdk::SetSettings(svc::AttributionSettings{std::nullopt, 1.0});
        VeltraSdkManager::Initialize({});
    }
    ~AttributionRun() override {
        VeltraSdkManager::ResetForTesting();
        service.reset();
        eng::Resources::Unregister<eng::Json>("VeltraSdkSettings");
        eng::Resources::Unregister<eng::Json>("VeltraSdkServices");
        svc::SetConsentMessageInstance(nullptr);
        svc::AppsFlyerSdk::SetSettings(std::nullopt);
    }

    // The service of a registry entry, started now.
    void Start(const eng::Json& entry = eng::Json::object()) {
        service.reset(static_cast<VeltraAppsFlyer*>(VeltraAppsFlyer::FromJson(entry).release()));
        startedAt = eng::Time::time();
        service->Initialize([this](IVeltraService*) {
            if (!readyAt) readyAt = eng::Time::time();
        });
    }
    // Frames of kFrame until `seconds` of game time have passed.
    void Step(float seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        rt.StepFrames(frames, kFrame);
    }
    // What a delivered conversion becomes: the routine waits 3 s once
    // analytics has started.
    void Deliver(const std::string& conversionData) {
        svc::AppsFlyerSdk::DeliverConversionData(conversionData);
        Step(3.0f + 2 * kFrame);
    }
    static std::vector<std::string> EventsNamed(const std::string& name) {
        std::vector<std::string> out;
        for (const auto& e : svc::Analytics::Events(name)) out.push_back(e.name);
        return out;
    }
    // The user properties set in this run, as name=value, in order.
    static std::vector<std::string> PropertiesSet() {
        std::vector<std::string> out;
        for (const auto& r : svc::Analytics::Records())
            if (r.kind == svc::AnalyticsRecord::Kind::UserProperty) out.push_back(r.name + "=" + r.value);
        return out;
    }

    std::shared_ptr<HeldDependencyCheck> heldCheck = std::make_shared<HeldDependencyCheck>();
    std::shared_ptr<SetConsent> consent = std::make_shared<SetConsent>();
    std::unique_ptr<VeltraAppsFlyer> service;
    float startedAt = 0;
    std::optional<float> readyAt;
};

}  // namespace Veltra::Testing
