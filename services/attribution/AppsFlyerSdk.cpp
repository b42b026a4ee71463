#include "services/attribution/AppsFlyerSdk.h"

#include <utility>

#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/File.h"
#include "engine/storage/JsonRecord.h"
#include "services/InjectedInstance.h"
#include "services/analytics/ServiceTask.h"

namespace svc {

namespace {

// Settings set in code win over fromFile, which is filled on first need. generation numbers the
// runs and keeps growing across ClearRecords, so a task queued in an earlier run can be told
// apart.
struct State {
    std::optional<AttributionSettings> fromCode;
    std::optional<AttributionSettings> fromFile;
    std::vector<std::string> calls;
    std::string customerUserId;
    std::string devKey;
    std::string appId;
    bool debug = false;
    bool stopped = false;
    bool delivered = false;
    std::optional<AttributionConsent> consent;
    ConversionDataReceiver receiver;
    std::vector<AttributionEvent> events;
    std::vector<AttributionAdRevenue> revenues;
    std::vector<CrossPromotion> crossPromotions;
    std::vector<std::string> logs;
    int generation = 0;
};

// The reset hook is registered together with the first use of the state, and just once, because
// both are function statics.
State& S() {
    static State state;
    static const int resetHook =
        eng::FrameHooks::Add(eng::FramePhase::Reset, [](float) { AppsFlyerSdk::ClearRecords(); });
    (void)resetHook;
    return state;
}

// The file is read at most once a run. A missing or unreadable file is remembered too, as the
// defaults, so a file written later counts only after ClearRecords.
const AttributionSettings& Current() {
    State& s = S();
    if (s.fromCode) return *s.fromCode;
    if (!s.fromFile) s.fromFile = AttributionSettings::FromFile(AppsFlyerSdk::SettingsPath());
    return *s.fromFile;
}

// Calling an empty std::function throws, so a callback the receiver left unset is skipped.
void Run(const std::function<void(const std::string&)>& callback, const std::string& text) {
    if (callback) callback(text);
}

class StandInAppsFlyerSdk final : public IAppsFlyerSdk {
public:
    void SetCustomerUserId(std::string_view id) override {
        S().calls.push_back("customer_user_id");
        S().customerUserId = std::string(id);
    }
    void SetIsDebug(bool isDebug) override {
        S().calls.push_back(isDebug ? "debug on" : "debug off");
        S().debug = isDebug;
    }
    void InitSDK(std::string_view devKey, std::string_view appId, ConversionDataReceiver receiver) override {
        State& s = S();
        s.calls.push_back("init");
        s.devKey = std::string(devKey);
        s.appId = std::string(appId);
        // The receiver is looked up at delivery time, so a second InitSDK during the latency
        // redirects the waiting data to the new receiver.
        s.receiver = std::move(receiver);
    }
    void SetConsentData(const AttributionConsent& consent) override {
        S().calls.push_back("consent");
        S().consent = consent;
    }
    void StartSDK() override {
        State& s = S();
        s.calls.push_back("start");
        // Starting also undoes an earlier StopSDK(true).
        s.stopped = false;
        // The conversion data comes once a run, after the first start.
        if (s.delivered || !Current().conversionData) return;
        // Set when the data is queued rather than when it arrives, so a second start during the
        // wait queues nothing more.
        s.delivered = true;
        const int generation = s.generation;
        DeliverOnMainThread(
            [generation, data = *Current().conversionData] {
                // Data that comes due while stopped is dropped, not postponed. With a latency of
                // 1, a stop at 0.5 and a resume at 0.8 still deliver at 1, while a resume at 2
                // brings nothing. The text was copied at the start, so later settings do not
                // change it.
                if (S().generation == generation && !S().stopped) AppsFlyerSdk::DeliverConversionData(data);
            },
            Current().latency);
    }
    void StopSDK(bool isSDKStopped) override {
        S().calls.push_back(isSDKStopped ? "stop" : "resume");
        S().stopped = isSDKStopped;
    }
    void SendEvent(std::string_view eventName, const AttributionValues& eventValues) override {
        S().events.push_back({std::string(eventName), eventValues});
    }
    void LogAdRevenue(const AttributionAdRevenue& adRevenue) override { S().revenues.push_back(adRevenue); }
    std::string GetAppsFlyerId() const override { return "1700000000000-0000000000000000000"; }
    void AttributeAndOpenStore(std::string_view appId, std::string_view campaign, const AttributionValues& parameters,
                               eng::Component*) override {
        // The campaign and the parameters go into the record alone; the store page is opened by
        // the app id.
        S().crossPromotions.push_back({"click", std::string(appId), std::string(campaign), parameters});
        eng::Platform::OpenURL("https://play.google.com/store/apps/details?id=" + std::string(appId));
    }
    void RecordCrossPromoteImpression(std::string_view appId, std::string_view campaign,
                                      const AttributionValues& parameters) override {
        S().crossPromotions.push_back({"impression", std::string(appId), std::string(campaign), parameters});
    }
    void Log(std::string_view label, std::string_view text) override {
        // The line is kept whatever the debug switch says. Printing comes first because the line
        // is then moved into the records.
        std::string line = std::string(label) + ": " + std::string(text);
        if (S().debug) eng::Log::Info("AppsFlyer: " + line);
        S().logs.push_back(std::move(line));
    }
};

}  // namespace

// Starts from the defaults and overrides only the members found, so {"latency": 3} keeps the
// default conversion data and delivers it after 3 seconds. A missing file is silent; one that
// cannot be read or parsed as an object is warned about.
AttributionSettings AttributionSettings::FromFile(const std::string& path) {
    AttributionSettings settings;
    if (!eng::File::Exists(path)) return settings;
    auto text = eng::File::ReadAllText(path);
    auto json = text ? eng::ParseJson(*text, path) : std::nullopt;
    if (!json || !json->is_object()) {
        eng::Log::Warning("AppsFlyerSdk: " + path + " is not a JSON object; the defaults are used");
        return settings;
    }
    if (auto it = json->find("conversionData"); it != json->end()) {
        if (it->is_null())
            settings.conversionData.reset();
        else
            settings.conversionData = it->dump();
    }
    if (auto it = json->find("latency"); it != json->end() && it->is_number()) settings.latency = it->get<double>();
    return settings;
}

// None goes back to the file's settings.
void AppsFlyerSdk::SetSettings(std::optional<AttributionSettings> settings) { S().fromCode = std::move(settings); }

const std::vector<std::string>& AppsFlyerSdk::Calls() { return S().calls; }
const std::string& AppsFlyerSdk::CustomerUserId() { return S().customerUserId; }
const std::string& AppsFlyerSdk::DevKey() { return S().devKey; }
const std::string& AppsFlyerSdk::AppId() { return S().appId; }
const std::optional<AttributionConsent>& AppsFlyerSdk::Consent() { return S().consent; }
const std::vector<AttributionEvent>& AppsFlyerSdk::Events() { return S().events; }
const std::vector<AttributionAdRevenue>& AppsFlyerSdk::AdRevenues() { return S().revenues; }
const std::vector<CrossPromotion>& AppsFlyerSdk::CrossPromotions() { return S().crossPromotions; }
const std::vector<std::string>& AppsFlyerSdk::Logs() { return S().logs; }

// A copy of the receiver: a callback may hand the SDK a new one.
void AppsFlyerSdk::DeliverConversionData(const std::string& conversionData) {
    // The stop flag is checked by the queued task, not here, so a direct call reaches the receiver
    // even while stopped.
    Run(ConversionDataReceiver(S().receiver).onConversionDataSuccess, conversionData);
}
void AppsFlyerSdk::DeliverConversionDataFail(const std::string& error) {
    Run(ConversionDataReceiver(S().receiver).onConversionDataFail, error);
}
void AppsFlyerSdk::DeliverAppOpenAttribution(const std::string& attributionData) {
    Run(ConversionDataReceiver(S().receiver).onAppOpenAttribution, attributionData);
}
void AppsFlyerSdk::DeliverAppOpenAttributionFailure(const std::string& error) {
    Run(ConversionDataReceiver(S().receiver).onAppOpenAttributionFailure, error);
}

// Leaves the receiver, the call list and the delivered flag alone, so a later start in the same
// run does not bring the conversion data again.
void AppsFlyerSdk::ClearEventRecords() {
    S().events.clear();
    S().revenues.clear();
}

// Settings from code and the next generation are taken out before the state is overwritten, then
// put back. A task queued in generation 4 finds 5 and does nothing. The file's settings are
// forgotten, so the next need reads the file again.
void AppsFlyerSdk::ClearRecords() {
    State& s = S();
    std::optional<AttributionSettings> fromCode = std::move(s.fromCode);
    const int generation = s.generation + 1;
    s = State{};
    s.fromCode = std::move(fromCode);
    s.generation = generation;
}

std::string AppsFlyerSdk::SettingsPath() { return eng::DataFolder::PathOf(kSettingsFileName); }

IAppsFlyerSdk& AppsFlyerSdkInstance() {
    static StandInAppsFlyerSdk standIn;
    auto& injected = InjectedInstance<IAppsFlyerSdk>();
    return injected ? *injected : standIn;
}

void SetAppsFlyerSdkInstance(std::shared_ptr<IAppsFlyerSdk> instance) {
    InjectedInstance<IAppsFlyerSdk>() = std::move(instance);
}

}  // namespace svc
