#pragma once
// The mediation of the Admob network. It waits for the analytics service
// (at most about 5 s) and then for consent; only with consent does it start
// the network, log the start, create the Admob units (several per
// description where the interstitial and rewarded caches ask for it, one
// when the preloader keeps the ads) and report itself.
//
// Consent comes from a stored flag, from the Max mediation's consent flow,
// or, when no stored consent exists and the Max network has not started
// (it is not listed, or did not report its start in its time-out), from
// this mediation asking the consent message itself. The wait ends at the
// consent message's answer: without consent the mediation reports with no
// units and a console line, so the ads service is not held up.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/storage/JsonRecord.h"
#include "sdk/ads/VeltraMediation.h"
#include "sdk/ads/admob/GDPRScript.h"

namespace Veltra::AdsModule {

class AdmobMediation : public VeltraMediation {
public:
    static constexpr float AnalyticsWait = 5;

    GDPRScript gdprScript;

    // The mediation an entry of the ads service's "mediations" list
    // describes: the configurations "androidConfig", "iosConfig",
    // "testConfig" and, used only by test builds ("testAds"),
    // "consentDebug": {"geography": "EEA" | "NotEEA", "testDeviceHashedIds": [...]},
    // and "unitTypes": {"<format>": "<unit type name>"} for formats served
    // by another registered class than the usual one.
    static std::shared_ptr<AdmobMediation> FromJson(const eng::Json& fields);
    // The Admob classes in the unit factory: the rows per format, and the
    // classes by type name.
    static void RegisterUnitClasses();

    // Formats whose units are of a class named here (see FromJson).
    std::map<AdsModule::AdType, std::string> unitTypes;

    MediationType GetMediationType() const override { return MediationType::Admob; }
    void Initialize(VeltraAds* ads) override;
    void CreateAdUnit(const AdUnitId& adUnitId) override;

    // Whether the network was asked to start.
    bool Started() const { return started_; }

private:
    static eng::Routine Wait(AdmobMediation* self, std::weak_ptr<int> alive);
    // No stored consent and no Max network started after `waited` seconds.
    bool ShouldAskConsent(float waited) const;
    void SetupAdmob();
    void HandleInitCompleteAction();
    void Report();

    std::optional<svc::ConsentDebugSettings> testConsentDebug_;
    bool started_ = false;
    bool reported_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Veltra::AdsModule
