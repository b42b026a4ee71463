/*
 * Starts the attribution SDK and passes events, ad revenue and consent to it. A service is built
 * from its registry entry; Initialize then makes it the current instance and puts a handle
 * component on the SDK's host object, and OnInitializeCompleted later marks it ready. The static
 * calls go to the SDK singleton or the stored preferences, so they need no started service object.
 */
#include "sdk/analytics/VeltraAppsFlyer.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/analytics/AppsFlyerHandle.h"
#include "sdk/core/VeltraSdkManager.h"
#include "services/ads/ConsentMessage.h"

namespace Veltra {

// A field absent from the entry keeps its default, an empty UWPAppID or isDebug false. The
// settings must hold the developer key by now, since it is copied here and a later change does not
// reach this service.
std::unique_ptr<VeltraService> VeltraAppsFlyer::FromJson(const eng::Json& fields) {
    auto service = std::make_unique<VeltraAppsFlyer>();
    if (auto it = fields.find("UWPAppID"); it != fields.end()) eng::jsonrec::Take(*it, service->UWPAppID);
    if (auto it = fields.find("isDebug"); it != fields.end()) eng::jsonrec::Take(*it, service->isDebug);
    // A key in the registry would ship in every asset dump; only its
    // presence is reported, never its text.
    if (fields.contains("devKey"))
        eng::Log::Warning("VeltraAppsFlyer: the registry entry's devKey is ignored; the key belongs in "
                          "VeltraSdkSettings (appsFlyerDevKey)");
    service->devKey = VeltraSdkManager::Settings().appsFlyerDevKey;
    return service;
}

VeltraAppsFlyer::~VeltraAppsFlyer() {
    // A service started later may have taken the slot, so it is cleared only while it still points
    // to this one.
    if (instance == this) instance = nullptr;
}

void VeltraAppsFlyer::Initialize(InitializedCallback onInitialized) {
    instance = this;
    VeltraService::Initialize(std::move(onInitialized));
    // Without a host object the service stays the current instance, but no handle is made for it.
    if (!VeltraSdkManager::instance) {
        eng::Log::Warning("VeltraAppsFlyer: no SDK host object; the attribution SDK is not started");
        return;
    }
    auto* handle = VeltraSdkManager::instance->gameObject()->AddComponent<AppsFlyerHandle>();
    handle->Initialize(this);
}

void VeltraAppsFlyer::OnInitializeCompleted() {
    // Ready is set first so that a callback asking Ready() gets true.
    SetReady(true);
    OnInitialized.Invoke(this);
}

// ---- ids and stored flags -------------------------------------------------------

std::string VeltraAppsFlyer::CustomerUserId() {
    // A stored id, even an empty one, wins over generating, which keeps the id the same from run
    // to run.
    if (!eng::PlayerPrefs::HasKey(kCustomerUserIdKey))
        eng::PlayerPrefs::SetString(kCustomerUserIdKey, Util::generateVeltraQelUserID());
    return eng::PlayerPrefs::GetString(kCustomerUserIdKey);
}

void VeltraAppsFlyer::SetCustomerUserId(std::string_view id) { eng::PlayerPrefs::SetString(kCustomerUserIdKey, id); }

std::string VeltraAppsFlyer::GetUserId() { return svc::AppsFlyerSdkInstance().GetAppsFlyerId(); }

bool VeltraAppsFlyer::ConversionLogged() { return eng::PlayerPrefs::GetInt(kConversionLoggedKey, 0) == 1; }

void VeltraAppsFlyer::SetConversionLogged(bool value) { eng::PlayerPrefs::SetInt(kConversionLoggedKey, value ? 1 : 0); }

std::string VeltraAppsFlyer::Util::generateVeltraQelUserID() {
    // Integer division drops the microseconds: 1700000000123456 becomes 1700000000123, giving an
    // id of 13 digits, a dash and 24 characters.
    const int64_t ms = eng::Clock::UtcNow().UnixMicroseconds() / 1000;
    return std::to_string(ms) + "-" + AutoId();
}

std::string VeltraAppsFlyer::Util::AutoId() {
    static eng::RandomSource rand;
    std::string id;
    id.reserve(AUTO_ID_LENGTH);
    for (int i = 0; i < AUTO_ID_LENGTH; ++i)
        id.push_back(AUTO_ID_ALPHABET[static_cast<size_t>(rand.Next(static_cast<int>(AUTO_ID_ALPHABET.size())))]);
    return id;
}

// ---- consent --------------------------------------------------------------------

svc::AttributionConsent VeltraAppsFlyer::ConsentFromAnswer() {
    // NotRequired is the one answer that clears the first flag. Unknown and Required leave the
    // switch and share the last return.
    switch (svc::ConsentMessageInstance().GetConsentStatus()) {
        case svc::ConsentStatus::Obtained: return {true, true, true};
        case svc::ConsentStatus::NotRequired: return {false, false, false};
        case svc::ConsentStatus::Unknown:
        case svc::ConsentStatus::Required: break;
    }
    return {true, false, false};
}

void VeltraAppsFlyer::ReloadGdprConsent() {
    auto& sdk = svc::AppsFlyerSdkInstance();
    // The SDK is stopped while its consent is replaced, and StopSDK(false) has to lift that stop
    // before StartSDK.
    sdk.StopSDK(true);
    sdk.SetConsentData(ConsentFromAnswer());
    sdk.StopSDK(false);
    sdk.StartSDK();
}

// ---- events ---------------------------------------------------------------------

void VeltraAppsFlyer::SendEvent(std::string_view eventName, const EventValues& eventValues) {
    svc::AppsFlyerSdkInstance().SendEvent(eventName, eventValues);
}

void VeltraAppsFlyer::SendEvent(std::string_view eventName) { SendEvent(eventName, {}); }

void VeltraAppsFlyer::LogAdRevenue(const AdRevenue& adRevenue) { svc::AppsFlyerSdkInstance().LogAdRevenue(adRevenue); }

const std::vector<VeltraAppsFlyer::SentEvent>& VeltraAppsFlyer::SentEvents() { return svc::AppsFlyerSdk::Events(); }

const std::vector<VeltraAppsFlyer::AdRevenue>& VeltraAppsFlyer::AdRevenues() {
    return svc::AppsFlyerSdk::AdRevenues();
}

void VeltraAppsFlyer::ClearSentEventsForTesting() { svc::AppsFlyerSdk::ClearEventRecords(); }

}  // namespace Veltra
