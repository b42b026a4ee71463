/*
 * Starts the Max network and leads it step by step to usable ad units. Initialize registers the
 * unit classes and starts the SDK; its callback runs HandleInitCompleteAction, then consent, then
 * AfterConsent, which creates the units and reports. A timer runs beside this path and may report
 * first. The flags started_ and reported_ keep the two paths from doing a step twice, and alive_
 * lets delayed callbacks notice that the mediation is gone.
 */
#include "sdk/ads/MaxMediation.h"

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/ads/AdUnitAdViewMax.h"
#include "sdk/ads/AdUnitFactory.h"
#include "sdk/ads/AdUnitFullScreenMax.h"
#include "sdk/ads/VeltraAds.h"
#include "sdk/ads/admob/GDPRScript.h"
#include "sdk/analytics/VeltraLogAdEvents.h"
#include "sdk/core/VeltraSdkUtils.h"
#include "services/ads/MaxSdk.h"

namespace Veltra::AdsModule {

namespace {

template <class Unit>
void Row(AdType type) {
    // The factory is given a maker, not an object, so each call builds a separate unit.
    AdUnitFactory::SetUnitClass(MediationType::Max, type, [](const AdUnitId&) { return std::make_shared<Unit>(); });
}

void ReadConfig(const eng::Json& fields, const char* key, AdsConfig& config) {
    auto it = fields.find(key);
    // A missing key is normal and leaves the configuration at its defaults without a warning.
    if (it == fields.end()) return;
    if (!eng::OverwriteFromJson(*it, config))
        eng::Log::Warning(std::string("MaxMediation: \"") + key + "\" is not a configuration object; left empty");
}

}  // namespace

std::shared_ptr<MaxMediation> MaxMediation::FromJson(const eng::Json& fields) {
    auto mediation = std::make_shared<MaxMediation>();
    if (!fields.is_object()) return mediation;
    if (auto it = fields.find("showDebugger"); it != fields.end() && it->is_boolean())
        mediation->showDebugger = it->get<bool>();
    ReadConfig(fields, "androidConfig", mediation->androidConfig);
    ReadConfig(fields, "iosConfig", mediation->iosConfig);
    ReadConfig(fields, "testConfig", mediation->testConfig);
    return mediation;
}

void MaxMediation::RegisterUnitClasses() {
    Row<AdUnitAppOpenMax>(AdType::AppOpenAd);
    Row<AdUnitInterstitialMax>(AdType::Interstitial);
    Row<AdUnitRewardedMax>(AdType::Rewarded);
    Row<AdUnitBannerMax>(AdType::Banner);
    Row<AdUnitMRECMax>(AdType::MREC);
}

void MaxMediation::Initialize(VeltraAds* veltraAds) {
    VeltraMediation::Initialize(veltraAds);
    // The classes must be registered before AfterConsent creates units, because CreateAdUnit gets
    // them from the factory.
    RegisterUnitClasses();
    SetupMAXMediation();
}

void MaxMediation::SetupMAXMediation() {
    auto& sdk = svc::MaxSdkInstance();
    sdk.SetInvokeEventsOnMainThread(true);
    std::weak_ptr<int> alive = alive_;
    sdk.InitializeSdk([this, alive] {
        // The SDK may call back after the mediation was destroyed; the expired token is checked
        // before `this` is touched.
        if (!alive.lock()) return;
        HandleInitCompleteAction();
        if (showDebugger) svc::MaxSdkInstance().ShowMediationDebugger();
    });
    VeltraSdkUtils::DoActionDelay(
        [this, alive] {
            // The timeout leaves started_ false on purpose: a start at 15 s, say, still passes
            // HandleInitCompleteAction and creates the units.
            if (!alive.lock() || started_) return;
            eng::Log::Warning("MaxMediation: the Max network did not report its start within 10 s; "
                              "the ads service goes on without Max ads for now");
            Report();
        },
        StartTimeout);
}

void MaxMediation::HandleInitCompleteAction() {
    // A repeated start report would otherwise settle consent and create the units again.
    if (started_) return;
    started_ = true;
    SetReady(true);
    std::weak_ptr<int> alive = alive_;
    SettleConsent([this, alive] {
        if (alive.lock()) AfterConsent();
    });
}

void MaxMediation::SettleConsent(std::function<void()> done) {
    GDPRScript::Settle(svc::ConsentRequestParameters{}, "MaxMediation", std::move(done));
}

void MaxMediation::AfterConsent() {
    // The key is written when the log is scheduled, not when it is posted, so another pass during
    // the 3 s delay schedules nothing.
    if (!eng::PlayerPrefs::HasKey(TrackingGdprKey)) {
        eng::PlayerPrefs::SetInt(TrackingGdprKey, 1);
        std::weak_ptr<int> alive = alive_;
        VeltraSdkUtils::DoActionDelay(
            [this, alive] {
                if (alive.lock()) TrackingGDPR();
            },
            TrackingGdprDelay);
    }
    // Units are handed over before the report, since the report may be the one that makes the ads
    // service ready.
    CreateAdUnits();
    Report();
}

void MaxMediation::TrackingGDPR() {
    auto log = std::make_shared<VeltraLogGDPR>();
    log->status = svc::MaxSdkInstance().HasUserConsent() ? "true" : "false";
    log->Post(false);
}

void MaxMediation::Report() {
    // Both the timeout and a late start end here; listeners hear the first one only.
    if (reported_) return;
    reported_ = true;
    OnInitialized.Invoke(this);
}

void MaxMediation::CreateAdUnit(const AdUnitId& adUnitId) {
    // With ads turned off, rewarded units are still made.
    if (VeltraAds::IsNoAds() && adUnitId.adType != AdType::Rewarded) return;
    bool newUnit = false;
    auto unit = AdUnitFactory::CreateAdUnit(MediationType::Max, &adUnitId, newUnit, false);
    // An already known unit is passed on too, with newUnit false, so that AddUnit can re-order it.
    if (unit && ads) ads->AddUnit(unit, newUnit);
}

}  // namespace Veltra::AdsModule
