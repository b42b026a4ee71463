#pragma once
// The mediation of the Max network. It starts the network; once the network
// reports its start it settles consent through the consent message (consent
// is ready only when the message answers obtained or not required), reports
// the consent status once per install, creates the Max units and reports
// itself ready. A network that does not report its start within
// StartTimeout seconds is reported with a console line, and the mediation
// reports ready without units so the ads service is not held up; a start
// that comes later still creates the units.
//
// Units are requested only once consent is settled: they are made after it,
// and every request checks consent.
#include <memory>

#include "engine/storage/JsonRecord.h"
#include "sdk/ads/VeltraMediation.h"

namespace Veltra::AdsModule {

class MaxMediation : public VeltraMediation {
public:
    static constexpr float StartTimeout = 10;
    static constexpr const char* TrackingGdprKey = "TRACKING_GDPR_FIREBASE_MAX";
    static constexpr float TrackingGdprDelay = 3;

    // Editor data: open the network's mediation debugger once it started.
    bool showDebugger = false;

    // The mediation an entry of the ads service's "mediations" list
    // describes: "showDebugger" and the configurations "androidConfig",
    // "iosConfig", "testConfig" (each {"appId", "adUnitIds": [AdUnitId]}).
    static std::shared_ptr<MaxMediation> FromJson(const eng::Json& fields);
    // The Max classes in the unit factory.
    static void RegisterUnitClasses();

    MediationType GetMediationType() const override { return MediationType::Max; }
    void Initialize(VeltraAds* ads) override;
    void CreateAdUnit(const AdUnitId& adUnitId) override;

private:
    void SetupMAXMediation();
    void HandleInitCompleteAction();
    // Asks the consent message; `done` runs once it has answered, whatever
    // the answer.
    void SettleConsent(std::function<void()> done);
    void AfterConsent();
    void TrackingGDPR();
    void Report();

    bool started_ = false;
    bool reported_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Veltra::AdsModule
