#pragma once
// The attribution service. It owns the player's customer user id, starts the
// attribution SDK through its handle component (AppsFlyerHandle) on the SDK's
// persistent object, and offers the static calls other modules use to send
// in-app events and ad revenue; those go straight to the attribution SDK,
// with no readiness test and no queue.
//
// The developer key is a credential: it comes from the SDK settings
// (VeltraSdkSettings::appsFlyerDevKey), never from the registry entry, and
// is never written to the console or to analytics.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Teardown.h"
#include "engine/storage/JsonRecord.h"
#include "sdk/core/VeltraService.h"
#include "services/attribution/AppsFlyerSdk.h"

namespace Veltra {

class AppsFlyerHandle;

class VeltraAppsFlyer : public VeltraService {
public:
    using EventValues = svc::AttributionValues;
    using SentEvent = svc::AttributionEvent;
    using AdRevenue = svc::AttributionAdRevenue;

    static constexpr const char* kCustomerUserIdKey = "CustomerUserId";
    static constexpr const char* kConversionLoggedKey = "ConversionLogged";

    // The started service; set by Initialize.
    static inline VeltraAppsFlyer* instance = nullptr;

    std::string devKey;
    std::string UWPAppID;
    bool isDebug = false;

    // The service of a registry entry: "UWPAppID" and "isDebug" from the
    // entry, the developer key from the SDK settings.
    static std::unique_ptr<VeltraService> FromJson(const eng::Json& fields);

    ~VeltraAppsFlyer() override;

    VeltraServiceType ServiceType() const override { return VeltraServiceType::AppsFlyerService; }
    bool Ready() const override { return ready_; }
    void SetReady(bool ready) override { ready_ = ready; }
    // Adds the handle to the SDK's persistent object and starts it; the
    // service reports ready 2 s later.
    void Initialize(InitializedCallback onInitialized) override;
    // Ready, and the ready callbacks told.
    void OnInitializeCompleted();

    // The stored customer user id, created and stored first when absent.
    static std::string CustomerUserId();
    static void SetCustomerUserId(std::string_view id);
    // The attribution SDK's own install id.
    static std::string GetUserId();

    static void SendEvent(std::string_view eventName, const EventValues& eventValues);
    static void SendEvent(std::string_view eventName);
    static void LogAdRevenue(const AdRevenue& adRevenue);

    // Whether the one-time conversion event was sent ("ConversionLogged").
    static bool ConversionLogged();
    static void SetConversionLogged(bool value);
    // A second accessor of the same key.
    static bool Firebase() { return ConversionLogged(); }
    static void SetFirebase(bool value) { SetConversionLogged(value); }

    // What the consent message has answered, as the attribution SDK takes
    // it: consent is granted only when the user gave it; a user whom the
    // consent rules do not cover is not subject to them; with no answer
    // yet, nothing is granted.
    static svc::AttributionConsent ConsentFromAnswer();
    // Stops the attribution SDK, hands it the consent again and starts it.
    static void ReloadGdprConsent();

    static std::string PlatformID() { return {}; }
    static bool getConversionData() { return true; }

    class Util {
    public:
        static constexpr std::string_view AUTO_ID_ALPHABET =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        static constexpr int AUTO_ID_LENGTH = 24;

        // UTC milliseconds since 1970 in decimal, "-", AutoId().
        static std::string generateVeltraQelUserID();
        // AUTO_ID_LENGTH characters drawn uniformly from the alphabet, from
        // a generator seeded by the system: two installs do not share ids.
        static std::string AutoId();
    };

    // What reached the attribution SDK's stand-in in this run, oldest first.
    static const std::vector<SentEvent>& SentEvents();
    static const std::vector<AdRevenue>& AdRevenues();
    static void ClearSentEventsForTesting();

private:
    static inline const int instanceTeardown_ = eng::ResetAtTeardown(instance);
    bool ready_ = false;
    // Delayed steps check it, so a service gone in the meantime is left alone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    friend class AppsFlyerHandle;
};

}  // namespace Veltra
