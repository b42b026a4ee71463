/*
 * Brings up the Admob network and creates its ad units. Initialize registers which class serves
 * each ad type, applies the class names read by FromJson, and starts the Wait coroutine. Wait
 * gives analytics a limited time, then polls until consent allows SetupAdmob to start the SDK or
 * the consent message is answered without it. Once the SDK is up, the units are created on the
 * main thread. Success, refusal and a missing SDK manager all end in Report, which fires
 * OnInitialized once. Delayed work checks the alive_ token before it touches the mediation.
 */
#include "sdk/ads/admob/AdmobMediation.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "sdk/ads/AdUnitFactory.h"
#include "sdk/ads/MaxMediation.h"
#include "sdk/ads/VeltraAds.h"
#include "sdk/ads/admob/AdUnitAdmob.h"
#include "sdk/ads/admob/AdUnitBannerAdmob.h"
#include "sdk/ads/admob/AdUnitNativeAdmob.h"
#include "sdk/ads/admob/AdUnitPreloadAdmob.h"
#include "sdk/ads/native/AdUnitNativeAdvancedAdmob.h"
#include "sdk/ads/native/AdUnitVeltraNativeAdvanceAdmob.h"
#include "sdk/analytics/VeltraFirebase.h"
#include "sdk/core/VeltraSdkManager.h"
#include "services/ads/AdmobSdk.h"

namespace Veltra::AdsModule {

namespace {

template <class Unit>
void Row(AdType type) {
    AdUnitFactory::SetUnitClass(MediationType::Admob, type, [](const AdUnitId&) { return std::make_shared<Unit>(); });
}

// The plain unit, or the preloading one when the preloader is on for the type.
template <class Plain, class Preloading>
void FullScreenRow(AdType type) {
    // The switch is read each time a unit is made, not at registration: Initialize registers the
    // classes before the wait for analytics, and the remote value may change in between.
    AdUnitFactory::SetUnitClass(MediationType::Admob, type, [type](const AdUnitId&) -> std::shared_ptr<AdUnit> {
        if (AdmobPreload::IsEnabled(type)) return std::make_shared<Preloading>();
        return std::make_shared<Plain>();
    });
}

// A missing key is normal and leaves the configuration at its defaults without a warning; only a
// value of the wrong shape is logged.
void ReadConfig(const eng::Json& fields, const char* key, AdsConfig& config) {
    auto it = fields.find(key);
    if (it == fields.end()) return;
    if (!eng::OverwriteFromJson(*it, config))
        eng::Log::Warning(std::string("AdmobMediation: \"") + key + "\" is not a configuration object; left empty");
}

std::optional<svc::ConsentDebugSettings> ReadConsentDebug(const eng::Json& fields) {
    auto it = fields.find("consentDebug");
    // An empty object still yields settings, with their default values; only a missing or
    // non-object entry yields none.
    if (it == fields.end() || !it->is_object()) return std::nullopt;
    svc::ConsentDebugSettings debug;
    if (auto g = it->find("geography"); g != it->end() && g->is_string()) {
        const std::string name = g->get<std::string>();
        // The name must match exactly, so "eea" or any unknown word gives Disabled.
        debug.geography = name == "EEA"      ? svc::ConsentDebugGeography::EEA
                          : name == "NotEEA" ? svc::ConsentDebugGeography::NotEEA
                                             : svc::ConsentDebugGeography::Disabled;
    }
    if (auto ids = it->find("testDeviceHashedIds"); ids != it->end() && ids->is_array())
        for (const auto& id : *ids)
            if (id.is_string() && !id.get<std::string>().empty()) debug.testDeviceHashedIds.push_back(id.get<std::string>());
    return debug;
}

void LogFlow(const char* event, const char* step) {
    VeltraFirebase::analytic.LogEvent(event, LogParameter("flow_seq", step));
}

}  // namespace

// Fields that are not an object still give a usable mediation with default configurations, never
// null.
std::shared_ptr<AdmobMediation> AdmobMediation::FromJson(const eng::Json& fields) {
    auto mediation = std::make_shared<AdmobMediation>();
    if (!fields.is_object()) return mediation;
    ReadConfig(fields, "androidConfig", mediation->androidConfig);
    ReadConfig(fields, "iosConfig", mediation->iosConfig);
    ReadConfig(fields, "testConfig", mediation->testConfig);
    mediation->testConsentDebug_ = ReadConsentDebug(fields);
    if (auto types = fields.find("unitTypes"); types != fields.end() && types->is_object()) {
        for (const auto& [format, name] : types->items()) {
            std::optional<AdType> type;
            // The entry's key is compared with the text of each ad type; a key that matches none,
            // or a value that is not a string, is logged and skipped without stopping the rest.
            for (AdType t : EnumMembers(AdType{}))
                if (ToString(t) == format) type = t;
            if (type && name.is_string())
                mediation->unitTypes[*type] = name.get<std::string>();
            else
                eng::Log::Warning("AdmobMediation: \"unitTypes\" entry \"" + format + "\" is not a format and a type name; ignored");
        }
    }
    return mediation;
}

void AdmobMediation::RegisterUnitClasses() {
    FullScreenRow<AdUnitAppOpenAdmob, AdUnitAppOpenPreloadAdmob>(AdType::AppOpenAd);
    FullScreenRow<AdUnitInterstitialAdmob, AdUnitInterstitialPreloadAdmob>(AdType::Interstitial);
    FullScreenRow<AdUnitRewardedAdmob, AdUnitRewardedPreloadAdmob>(AdType::Rewarded);
    Row<AdUnitBannerAdmob>(AdType::Banner);
    Row<AdUnitLargeBannerAdmob>(AdType::LargeBanner);
    Row<AdUnitCollapsibleBannerAdmob>(AdType::CollapsibleBanner);
    Row<AdUnitNativeAdmob>(AdType::NativeAds);
    AdUnitFactory::SetUnitClass(MediationType::Admob, AdType::NativeAdsAdvanced,
                                [](const AdUnitId&) -> std::shared_ptr<AdUnit> {
                                    // The remote switch is read when a unit is asked for. When it
                                    // is off the maker returns null, and CreateAdUnit adds no unit
                                    // it did not get.
                                    if (!VeltraFirebase::remote.GetValueBySegment<bool>(
                                            AdUnitVeltraNativeAdvanceAdmob::LoadRemoteKey, true))
                                        return nullptr;
                                    return std::make_shared<AdUnitVeltraNativeAdvanceAdmob>();
                                });
    // The first-generation native unit: no row of its own, made only where a
    // configuration names it.
    AdUnitFactory::RegisterUnitType(AdUnitNativeAdvancedAdmob::TypeName,
                                    [](const AdUnitId&) { return std::make_shared<AdUnitNativeAdvancedAdmob>(); });
}

void AdmobMediation::Initialize(VeltraAds* veltraAds) {
    VeltraMediation::Initialize(veltraAds);
    // The usual classes must be registered before the configured names are applied: the names have
    // to be known by then, and a later registration would put the usual class back.
    RegisterUnitClasses();
    for (const auto& [type, name] : unitTypes)
        if (!AdUnitFactory::UseUnitType(MediationType::Admob, type, name))
            eng::Log::Warning("AdmobMediation: no unit class is named \"" + name + "\"; " + ToString(type) +
                              " keeps its usual class");
    // Debug settings of the consent request only ever go out from a test build.
    if (veltraAds && veltraAds->testAds && testConsentDebug_) gdprScript.debugSettings = testConsentDebug_;
    if (!VeltraSdkManager::instance) {
        eng::Log::Warning("AdmobMediation: the SDK manager is not running; the Admob network is not started");
        // Without the manager no coroutine can run, so the end is reported here, with the
        // mediation not ready, and listeners are not left waiting.
        Report();
        return;
    }
    // The coroutine runs on the manager and may outlive this mediation, so it gets the weak token
    // along with the plain pointer.
    VeltraSdkManager::instance->StartCoroutine(Wait(this, alive_));
}

// Admob asks for consent itself at once when Max is not started. When Max is started, Admob asks
// only if Max exists and is still not ready after StartTimeout.
bool AdmobMediation::ShouldAskConsent(float waited) const {
    if (!ads || !ads->IsMediationStarted(MediationType::Max)) return true;
    const VeltraMediation* max = VeltraAds::GetMediation(MediationType::Max);
    return max && !max->Ready() && waited > MaxMediation::StartTimeout;
}

eng::Routine AdmobMediation::Wait(AdmobMediation* self, std::weak_ptr<int> alive) {
    // The wait for analytics is bounded: when the time is used up, the start goes on without it.
    float t = AnalyticsWait;
    while (!VeltraFirebase::analytic.DependencyStatusAvailable && t > 0) {
        co_await eng::NextFrame{};
        if (!alive.lock()) co_return;
        t -= eng::Time::deltaTime();
    }
    // Counts from the end of the analytics wait, so that time does not use up Max's timeout.
    float waited = 0;
    bool asked = false;
    while (true) {
        // `self` may be gone after any frame, so the token is checked before each use of it.
        if (!alive.lock()) co_return;
        // Consent is tested before the bare answer, because an answer that gives consent could
        // satisfy both tests and would otherwise be taken for a refusal.
        if (VeltraAds::ConsentReady()) {
            self->SetupAdmob();
            co_return;
        }
        if (GDPRScript::Answered()) {
            eng::Log::Warning("AdmobMediation: the consent message answered without consent; "
                              "the Admob network is not started");
            self->Report();
            co_return;
        }
        // The request is sent once at most; the loop then keeps polling for its outcome, or for
        // consent obtained elsewhere.
        if (!asked && self->ShouldAskConsent(waited)) {
            asked = true;
            self->gdprScript.InitConsent();
        }
        co_await eng::NextFrame{};
        waited += eng::Time::deltaTime();
    }
}

void AdmobMediation::SetupAdmob() {
    // A second call must not initialize the SDK again or log the start twice.
    if (started_) return;
    started_ = true;
    auto& sdk = svc::AdmobSdkInstance();
    // The request configuration is set before the SDK starts, so it is in place before any ad is
    // requested.
    sdk.SetDefaultRequestConfiguration();
    std::weak_ptr<int> alive = alive_;
    sdk.Initialize([this, alive] {
        if (alive.lock()) HandleInitCompleteAction();
    });
    LogFlow("admob_sdk_init_start", "1");
}

void AdmobMediation::HandleInitCompleteAction() {
    svc::AdmobSdkInstance().SetRaiseAdEventsOnMainThread(true);
    std::weak_ptr<int> alive = alive_;
    // The SDK may call back on another thread, so the rest is moved to the main thread. The token
    // is checked again there, as the mediation may go away between posting and running.
    VeltraSdkManager::MainThreadCall([this, alive] {
        if (!alive.lock()) return;
        LogFlow("admob_sdk_init_complete", "2");
        // The mediation is marked ready and its units are created before the report, so listeners
        // of OnInitialized find both done.
        SetReady(true);
        CreateAdUnits();
        Report();
    });
}

void AdmobMediation::Report() {
    if (reported_) return;
    // Set before the listeners run, so one that leads back here cannot fire the event twice.
    reported_ = true;
    OnInitialized.Invoke(this);
}

void AdmobMediation::CreateAdUnit(const AdUnitId& adUnitId) {
    // When ads are switched off, rewarded units are still made; all other types are skipped.
    if (VeltraAds::IsNoAds() && adUnitId.adType != AdType::Rewarded) return;
    const VeltraAdsConfig* config = VeltraAds::Config();
    int count = 1;
    // A preloading type needs one unit, since its buffer holds the spare ads. With RewardCache at
    // 3, the plain way makes three units, while the preloader way makes one unit with a buffer of
    // 3. On the plain way a count of 0 makes no unit.
    if (AdmobPreload::IsEnabled(adUnitId.adType))
        count = 1;
    else if (adUnitId.adType == AdType::Rewarded)
        count = config ? config->RewardCache() : 1;
    else if (adUnitId.adType == AdType::Interstitial)
        count = config ? config->InterCache() : 1;
    for (int i = 0; i < count; ++i) {
        bool newUnit = false;
        // The last argument is false for the first unit and true for each further copy of the same
        // id.
        auto unit = AdUnitFactory::CreateAdUnit(MediationType::Admob, &adUnitId, newUnit, i > 0);
        if (unit && ads) ads->AddUnit(unit, newUnit);
    }
}

}  // namespace Veltra::AdsModule
