#pragma once
// The attribution service's SDK as the SDK sees it: IAppsFlyerSdk through the
// injectable AppsFlyerSdkInstance(); AppsFlyerSdk is the stand-in that
// answers by default.
//
// The stand-in keeps every call for tests to read and never opens a network.
// Once started it delivers the conversion data of
// "attribution_settings.json" in the data folder (read at the first start of
// a run, unless a test set the settings in code) to the receiver handed to
// InitSDK, on the main thread, "latency" seconds of real engine time later:
//
//   {"conversionData": {"af_status": "Organic", "is_first_launch": true},
//    "latency": 1}
//
// A "conversionData" of null delivers nothing. Tests also call the
// receiver's four callbacks themselves (Deliver...). The SDK's own log call
// prints only with the debug switch on. The developer key is kept for tests
// to read and never printed.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Component;
}

namespace svc {

using AttributionValues = std::map<std::string, std::string>;

// What the SDK is told of the user's consent.
struct AttributionConsent {
    bool isUserSubjectToGDPR = true;
    bool hasConsentForDataUsage = false;
    bool hasConsentForAdsPersonalization = false;
    bool operator==(const AttributionConsent&) const = default;
};

// The receiver of the conversion-data callbacks; each takes the SDK's text.
struct ConversionDataReceiver {
    std::function<void(const std::string&)> onConversionDataSuccess;
    std::function<void(const std::string&)> onConversionDataFail;
    std::function<void(const std::string&)> onAppOpenAttribution;
    std::function<void(const std::string&)> onAppOpenAttributionFailure;
};

struct AttributionEvent {
    std::string eventName;
    AttributionValues eventValues;
    bool operator==(const AttributionEvent&) const = default;
};

// One ad impression's revenue: the monetization network, the mediation
// network's code, the currency, the revenue and the extra values.
struct AttributionAdRevenue {
    std::string monetizationNetwork;
    int mediationNetwork = 0;
    std::string currencyIso4217Code;
    double eventRevenue = 0;
    AttributionValues additionalParameters;
    bool operator==(const AttributionAdRevenue&) const = default;
};

// A cross-promotion call: "click" (the click recorded and the promoted app's
// store page opened) or "impression".
struct CrossPromotion {
    std::string kind;
    std::string appId;
    std::string campaign;
    AttributionValues parameters;
    bool operator==(const CrossPromotion&) const = default;
};

class IAppsFlyerSdk {
public:
    virtual ~IAppsFlyerSdk() = default;

    virtual void SetCustomerUserId(std::string_view id) = 0;
    virtual void SetIsDebug(bool isDebug) = 0;
    virtual void InitSDK(std::string_view devKey, std::string_view appId, ConversionDataReceiver receiver) = 0;
    virtual void SetConsentData(const AttributionConsent& consent) = 0;
    virtual void StartSDK() = 0;
    virtual void StopSDK(bool isSDKStopped) = 0;
    virtual void SendEvent(std::string_view eventName, const AttributionValues& eventValues) = 0;
    virtual void LogAdRevenue(const AttributionAdRevenue& adRevenue) = 0;
    // The SDK's own install id.
    virtual std::string GetAppsFlyerId() const = 0;
    // `go` is the component that runs the request.
    virtual void AttributeAndOpenStore(std::string_view appId, std::string_view campaign,
                                       const AttributionValues& parameters, eng::Component* go) = 0;
    virtual void RecordCrossPromoteImpression(std::string_view appId, std::string_view campaign,
                                              const AttributionValues& parameters) = 0;
    // The SDK's log call: a label and its text.
    virtual void Log(std::string_view label, std::string_view text) = 0;
};

IAppsFlyerSdk& AppsFlyerSdkInstance();
void SetAppsFlyerSdkInstance(std::shared_ptr<IAppsFlyerSdk> instance);

struct AttributionSettings {
    // The conversion data delivered after a start (JSON text); none: nothing.
    std::optional<std::string> conversionData = R"({"af_status":"Organic","is_first_launch":true})";
    double latency = 1.0;

    static AttributionSettings FromFile(const std::string& path);
};

// The stand-in's settings, records and test scripts.
class AppsFlyerSdk {
public:
    static void SetSettings(std::optional<AttributionSettings> settings);

    // "customer_user_id", "debug on"/"debug off", "init", "consent", "start",
    // "stop", "resume", in order.
    static const std::vector<std::string>& Calls();
    static const std::string& CustomerUserId();
    static const std::string& DevKey();
    static const std::string& AppId();
    // The consent handed over last; none before the first.
    static const std::optional<AttributionConsent>& Consent();
    static const std::vector<AttributionEvent>& Events();
    static const std::vector<AttributionAdRevenue>& AdRevenues();
    static const std::vector<CrossPromotion>& CrossPromotions();
    // Every log call as label + ": " + text.
    static const std::vector<std::string>& Logs();

    // Run the receiver's callbacks now (nothing without a receiver).
    static void DeliverConversionData(const std::string& conversionData);
    static void DeliverConversionDataFail(const std::string& error);
    static void DeliverAppOpenAttribution(const std::string& attributionData);
    static void DeliverAppOpenAttributionFailure(const std::string& error);

    static void ClearEventRecords();
    static void ClearRecords();

    static std::string SettingsPath();
    static constexpr const char* kSettingsFileName = "attribution_settings.json";
};

}  // namespace svc
