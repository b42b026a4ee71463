/*
 * Starts the AppsFlyer SDK and turns the conversion data it calls back with into analytics output.
 * A delivery goes from onConversionDataSuccess to the Wait routine, which holds it until analytics
 * is ready, and then to LogConversion. That method ranks the fields with GetPrior, logs them once,
 * and sends user properties when their set differs from the one saved in PlayerPrefs. The campaign
 * type found by GetCampaignType goes into both outputs and into the player's segment. Initialize
 * has to run first, as it registers the callbacks.
 */
#include "sdk/analytics/AppsFlyerHandle.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/storage/Culture.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/analytics/VeltraAnalyticTracker.h"
#include "sdk/analytics/VeltraAppsFlyer.h"
#include "sdk/analytics/VeltraFirebase.h"
#include "sdk/core/VeltraSdkHelper.h"
#include "sdk/core/VeltraSdkManager.h"
#include "sdk/core/VeltraSdkUtils.h"
#include "sdk/settings/UserData.h"
#include "services/ads/ConsentMessage.h"

namespace Veltra {

namespace {

using Keywords = std::span<const std::string_view>;

// Whole field names of rank 0, the last to be cut when a delivery has too many fields.
constexpr std::string_view kPriority0[] = {
    "ad_network", "af_ad",       "af_ad_format", "af_ad_id",     "af_ad_type",  "af_adset_id",
    "af_adset",   "af_cpi",      "af_status",    "af_user_id",   "campaign",    "campaign_id",
    "campaign_type", "click_time", "install_time", "media_source", "dma"};
// Beginnings of names, not whole names: "af_sub" covers af_sub1 as well as af_sub_siteid.
constexpr std::string_view kPriority1Prefixes[] = {"af_sub", "iscache", "af_r", "is_universal_link",
                                                   "af_click_lookback", "is_incentivized"};
constexpr std::string_view kPriority2[] = {"clickid", "match_type", "is_branded_link", "http_referrer "};

// The keywords are a view, so the array behind a row must outlive it; the kRow arrays are
// constants of the namespace and do.
struct CampaignRow {
    Keywords keywords;
    std::string_view type;
};

constexpr std::string_view kRow1[] = {"BLDROAShigh_"};
constexpr std::string_view kRow2[] = {"BLDROASlow_"};
constexpr std::string_view kRow3[] = {"ADROAShigh_"};
constexpr std::string_view kRow4[] = {"ADROASlow_"};
constexpr std::string_view kRow5[] = {"iaproas", "iap roas", "iap cpe"};
constexpr std::string_view kRow6[] = {"hybrid", "bldroasd", "bldd", "totalroasd", "totalroas d", "hybridroas"};
constexpr std::string_view kRow7[] = {"discovery", "exact"};
constexpr std::string_view kRow8[] = {"-roas", "adroas", "_roas", "roas",  "-troas", "_troas",
                                      "ad roas", "roas0", "roas7", "aeo", "cpe", "cpa"};
constexpr std::string_view kRow9[] = {"fo", "fo_maxcvs", "maxcvs"};

// Order matters, as the first matching row wins. "BLDROASlow_US" contains both "bldroaslow_" and
// "roas"; the narrow row has to stand before the general "roas" row, or the result would be "IAA"
// instead of "Hybrid".
const CampaignRow kCampaignTypes[] = {
    {kRow1, "Hybrid_High"}, {kRow2, "Hybrid"}, {kRow3, "IAA"}, {kRow4, "IAA_Low"}, {kRow5, "IAP"},
    {kRow6, "Hybrid_High"}, {kRow7, "Hybrid"}, {kRow8, "IAA"}, {kRow9, "FO"},
};

// Compares whole names and respects case, unlike ContainsAny.
bool IsOneOf(std::string_view name, Keywords names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The text form of a conversion-data value: texts unchanged, whole numbers
// in decimal, truth values as "True"/"False", fractions in the invariant
// culture, arrays and objects as their JSON.
std::string TextOf(const eng::Json& value) {
    // Handled before the dump at the end, which would put quotes around the text.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    // Unsigned comes before signed because a value above the signed 64-bit maximum would turn
    // negative if read as int64_t.
    if (value.is_number_unsigned()) return std::to_string(value.get<uint64_t>());
    if (value.is_number_integer()) return std::to_string(value.get<int64_t>());
    if (value.is_number_float()) return eng::Culture::FormatInvariant(value.get<double>());
    return value.dump();
}

// Characters, not bytes: a multi-byte letter counts once.
size_t CharacterCount(std::string_view text) {
    // In UTF-8 every byte after the first of a character has the form 10xxxxxx, so only bytes of
    // another form are counted. "é" is the bytes C3 A9 and counts as one.
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The campaign's text up to its first "_", "-" or " - ".
std::string FirstPiece(std::string_view campaign) {
    // The search for " - " matters for the space before the dash: in "Spring - US" the dash is at
    // 7 and " - " at 6, so the piece is "Spring" without a trailing space. With no separator both
    // searches give npos and the whole text is returned.
    const size_t cut = std::min(campaign.find_first_of("_-"), campaign.find(" - "));
    return std::string(campaign.substr(0, cut));
}

// Builds the user properties from the raw delivery. A null field is kept as the text "null" here,
// whereas LogConversion leaves nulls out of the event.
DictStringString2 GetListPropertySet(const eng::Json& data) {
    DictStringString2 set;
    auto textOrNull = [](const eng::Json& v) { return v.is_null() ? std::string("null") : TextOf(v); };
    for (const auto& [name, value] : data.items())
        if (IsOneOf(name, AppsFlyerHandle::_updateProperty)) set.Set(name, textOrNull(value));
    // af_c_id stands in under its own name when there is no campaign_id field. A campaign_id that
    // is present but null still counts as present.
    if (!data.contains("campaign_id"))
        for (const auto& [name, value] : data.items())
            if (name == "af_c_id") set.Set(name, textOrNull(value));
    return set;
}

}  // namespace

// ---- DictStringString2 -----------------------------------------------------------

bool DictStringString2::Exist(std::string_view key) const {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::string DictStringString2::Get(std::string_view key) const {
    auto it = std::find(keys.begin(), keys.end(), key);
    if (it == keys.end()) {
        eng::Log::Error("not found");
        return {};
    }
    return values[static_cast<size_t>(it - keys.begin())];
}

// Changes both lists together, so that a key and its value share an index. A replaced pair keeps
// its place, which GetString depends on for a stable text.
void DictStringString2::Set(std::string_view key, std::string_view value) {
    auto it = std::find(keys.begin(), keys.end(), key);
    if (it != keys.end()) {
        values[static_cast<size_t>(it - keys.begin())] = std::string(value);
        return;
    }
    keys.emplace_back(key);
    values.emplace_back(value);
}

std::string DictStringString2::GetString() const {
    std::string out;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (i > 0) out += ",";
        out += keys[i] + ":" + values[i];
    }
    return out;
}

// Ignores order: with equal counts, each pair of the other map is looked up here by key.
// GetString, in contrast, differs when the order does.
bool DictStringString2::Equal(const DictStringString2& other) const {
    if (Count() != other.Count()) return false;
    for (size_t i = 0; i < other.keys.size(); ++i) {
        auto it = std::find(keys.begin(), keys.end(), other.keys[i]);
        if (it == keys.end() || values[static_cast<size_t>(it - keys.begin())] != other.values[i]) return false;
    }
    return true;
}

std::string DictStringString2::ToJson() const { return eng::Json{{"keys", keys}, {"values", values}}.dump(); }

std::optional<DictStringString2> DictStringString2::FromJson(std::string_view text) {
    auto json = eng::TryParseJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    auto k = json->find("keys");
    auto v = json->find("values");
    // Lists of unequal length are refused because the other methods use a key's index to read
    // values without a further check.
    if (k == json->end() || v == json->end() || !k->is_array() || !v->is_array() || k->size() != v->size())
        return std::nullopt;
    DictStringString2 dict;
    for (size_t i = 0; i < k->size(); ++i) {
        if (!(*k)[i].is_string() || !(*v)[i].is_string()) return std::nullopt;
        dict.keys.push_back((*k)[i].get<std::string>());
        dict.values.push_back((*v)[i].get<std::string>());
    }
    return dict;
}

// ---- AppsFlyerHandle ------------------------------------------------------------

AppsFlyerHandle::Parameter::Parameter(std::string_view name, std::string_view value, int order)
    : LogParam(name, value, order), order(order), log(std::string(name) + "=" + std::string(value)) {}

// The user id, debug flag, callbacks and consent are all given to the SDK before StartSDK. The
// service is kept as a plain pointer, not owned.
void AppsFlyerHandle::Initialize(VeltraAppsFlyer* service) {
    veltraAppsFlyer = service;
    auto& sdk = svc::AppsFlyerSdkInstance();
    sdk.SetCustomerUserId(VeltraAppsFlyer::CustomerUserId());
    sdk.SetIsDebug(service->isDebug);

    const std::string devKey = VeltraSdkHelper::RemoveWhiteSpace(service->devKey);
    // An empty key only gives a warning; the start goes on with it.
    if (devKey.empty())
        eng::Log::Warning("VeltraAppsFlyer: no developer key in VeltraSdkSettings (appsFlyerDevKey)");
    eng::Ref<AppsFlyerHandle> self(this);
    // Wraps a member function as a callback taking text. The handle is tested at each call, since
    // the SDK may call back after this component is gone.
    auto route = [self](void (AppsFlyerHandle::*callback)(const std::string&)) {
        return [self, callback](const std::string& text) {
            if (self) (self.get()->*callback)(text);
        };
    };
    sdk.InitSDK(devKey, "",
                {route(&AppsFlyerHandle::onConversionDataSuccess), route(&AppsFlyerHandle::onConversionDataFail),
                 route(&AppsFlyerHandle::onAppOpenAttribution),
                 route(&AppsFlyerHandle::onAppOpenAttributionFailure)});

    // Consent the user has not given yet is not granted; once the consent
    // message has an answer the SDK is told again.
    sdk.SetConsentData(VeltraAppsFlyer::ConsentFromAnswer());
    auto answered = [] {
        auto status = svc::ConsentMessageInstance().GetConsentStatus();
        return status == svc::ConsentStatus::Obtained || status == svc::ConsentStatus::NotRequired;
    };
    // When the answer is already known, the consent handed over above is current and no wait is
    // set up.
    if (!answered()) VeltraSdkUtils::WaitActionUntil(answered, &VeltraAppsFlyer::ReloadGdprConsent);

    sdk.StartSDK();

    // The delayed action holds a plain service pointer, so it first checks through this weak
    // pointer that the service still exists two seconds later.
    std::weak_ptr<bool> alive = service->alive_;
    VeltraSdkUtils::DoActionDelay(
        [service, alive] {
            if (alive.lock()) service->OnInitializeCompleted();
        },
        2.0f);
    eng::Ref<AppsFlyerHandle> me(this);
    VeltraSdkUtils::WaitActionUntil([] { return VeltraAnalyticTracker::FirebaseReady; },
                                    [me] {
                                        if (me) me->SetupUserId();
                                    });
}

void AppsFlyerHandle::SetupUserId() {
    // Captures nothing, so the action doesn't depend on this component, and the customer id is
    // read when the delay ends rather than now.
    VeltraSdkUtils::DoActionDelay([] { VeltraFirebase::SetCustomUserId(VeltraAppsFlyer::CustomerUserId()); }, 3.0f);
}

void AppsFlyerHandle::onConversionDataSuccess(const std::string& conversionData) {
    svc::AppsFlyerSdkInstance().Log("didReceiveConversionData", conversionData);
    StartCoroutine(Wait(conversionData));
}

// A failure is only logged: no event is sent, and the campaign segment and saved properties stay
// as they are.
void AppsFlyerHandle::onConversionDataFail(const std::string& error) {
    svc::AppsFlyerSdkInstance().Log("didReceiveConversionDataWithError", error);
}

void AppsFlyerHandle::onAppOpenAttribution(const std::string& attributionData) {
    svc::AppsFlyerSdkInstance().Log("onAppOpenAttribution", attributionData);
}

void AppsFlyerHandle::onAppOpenAttributionFailure(const std::string& error) {
    svc::AppsFlyerSdkInstance().Log("onAppOpenAttributionFailure", error);
}

bool AppsFlyerHandle::ContainsAny(std::string_view source, std::span<const std::string_view> keywords) {
    const std::string lower = VeltraSdkUtils::ToLowerAscii(std::string(source));
    for (std::string_view keyword : keywords)
        if (lower.find(VeltraSdkUtils::ToLowerAscii(std::string(keyword))) != std::string::npos) return true;
    return false;
}

// Returns the type of the first table row with a keyword anywhere in the campaign, whatever the
// case. An empty campaign matches no row and gives "Organic".
std::string AppsFlyerHandle::GetCampaignType(std::string_view paramsCampaignType, std::string_view) {
    // Only the campaign decides; the media source is not consulted.
    for (const auto& row : kCampaignTypes)
        if (ContainsAny(paramsCampaignType, row.keywords)) return std::string(row.type);
    return "Organic";
}

// A lower number is a higher priority. The whole names are tried before the prefixes, and a name
// found in no list gets 3.
int AppsFlyerHandle::GetPrior(std::string_view compare) const {
    if (IsOneOf(compare, kPriority0)) return 0;
    for (std::string_view prefix : kPriority1Prefixes)
        if (compare.starts_with(prefix)) return 1;
    if (IsOneOf(compare, kPriority2)) return 2;
    return 3;
}

// Takes the text by value so that the routine owns a copy; a reference could dangle once the
// callback has returned and the routine is suspended.
eng::Routine AppsFlyerHandle::Wait(std::string conversionData) {
    const int timeout = VeltraSdkManager::Settings().timeout;
    float waited = 0;
    while (!VeltraAnalyticTracker::FirebaseReady) {
        // Readiness is tested before the time-out, so a time-out of 0 gives up only if analytics
        // isn't ready on the first pass.
        if (!(waited < static_cast<float>(timeout))) {
            eng::Log::Warning("AppsFlyerHandle: analytics has not started within " + std::to_string(timeout) +
                              " s; the conversion data is dropped");
            co_return;
        }
        waited += eng::Time::deltaTime();
        co_await eng::NextFrame();
    }
    co_await eng::WaitForSeconds(3.0f);
    LogConversion(conversionData);
}

// Text that isn't a JSON object ends the work here, before the segment, the event or the saved
// properties are touched.
void AppsFlyerHandle::LogConversion(const std::string& conversionData) {
    auto data = eng::TryParseJson(conversionData);
    if (!data || !data->is_object()) return;

    std::vector<Parameter> parameters;
    std::string campaign;
    std::string mediaSource;
    for (const auto& [name, value] : data->items()) {
        if (value.is_null()) continue;
        const std::string text = TextOf(value);
        // An over-long value is left out of the event, not shortened. The campaign is still read
        // in full below, so its type and ad_network don't depend on this limit.
        if (CharacterCount(text) <= kMaxParameterLength) parameters.emplace_back(name, text, GetPrior(name));
        if (name == "campaign") {
            campaign = text;
            parameters.emplace_back("ad_network", FirstPiece(text), GetPrior("ad_network"));
        } else if (name == "media_source") {
            mediaSource = text;
        }
    }
    const std::string campaignType = GetCampaignType(campaign, mediaSource);
    parameters.emplace_back("campaign_type", campaignType, GetPrior("campaign_type"));
    // Runs for each delivery that parses, even when the event was logged earlier and the
    // properties are unchanged.
    UserData::UserCampaignSegment.SetValue(campaignType);

    // The sort has to come before the cut, so that the fields lost are those with the highest rank
    // numbers. Being stable, it keeps fields of equal rank in the order they were added. With 30
    // fields, the last five after sorting are dropped.
    std::stable_sort(parameters.begin(), parameters.end(),
                     [](const Parameter& a, const Parameter& b) { return a.order < b.order; });
    if (parameters.size() > kMaxConversionParameters)
        parameters.erase(parameters.begin() + kMaxConversionParameters, parameters.end());

    // The flag is set only after the event has been handed over; later deliveries skip this block
    // but still go on to the user properties.
    if (!VeltraAppsFlyer::ConversionLogged()) {
        std::vector<LogParameter> logs;
        logs.reserve(parameters.size());
        for (const auto& p : parameters) logs.push_back(p.LogParam);
        VeltraFirebase::analytic.LogEvent("af_conversion_data", logs);
        VeltraAppsFlyer::SetConversionLogged(true);
    }

    // Stays empty when nothing was saved or the saved text can't be read; either case counts as a
    // change below.
    std::optional<DictStringString2> last;
    if (eng::PlayerPrefs::HasKey(kLastPropertySetKey))
        last = DictStringString2::FromJson(eng::PlayerPrefs::GetString(kLastPropertySetKey));
    DictStringString2 current = GetListPropertySet(*data);
    // Part of the compared set, so a new campaign type is enough to have the properties sent
    // again.
    if (!campaignType.empty()) current.Set("campaign_type", campaignType);
    if (current.Count() == 0 || (last && last->Count() > 0 && last->GetString() == current.GetString())) return;

    VeltraFirebase::analytic.LogEvent(
        "sdk_tracking", std::vector<LogParameter>{LogParameter("data", "af_conversion_data"), LogParameter("type", "update")});
    eng::PlayerPrefs::SetString(kLastPropertySetKey, current.ToJson());
    // Sends the whole set, not just the pairs that changed.
    for (size_t i = 0; i < current.Count(); ++i)
        VeltraFirebase::analytic.SetUserProperty(current.keys[i], current.values[i]);
}

}  // namespace Veltra
