#pragma once
// The attribution service's component on the SDK's persistent object. It
// starts the attribution SDK, receives its conversion-data callbacks and
// turns the conversion data into the one-time analytics event
// "af_conversion_data" (at most 25 fields, by priority), the analytics user
// properties (sent again only when they change) and the player's campaign
// segment.
//
// A conversion-data routine waits for analytics to start; when it has not
// started within the SDK's time-out (VeltraSdkSettings::timeout seconds of
// game time) the routine gives up with a console line and the delivery is
// dropped; the attribution SDK delivers again on a later launch.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "sdk/analytics/LogParameter.h"

namespace Veltra {

class VeltraAppsFlyer;

// An ordered map of texts held as two parallel lists.
class DictStringString2 {
public:
    std::vector<std::string> keys;
    std::vector<std::string> values;

    virtual ~DictStringString2() = default;

    size_t Count() const { return keys.size(); }
    virtual bool Exist(std::string_view key) const;
    // The first pair's value; the console error "not found" and "" when none.
    virtual std::string Get(std::string_view key) const;
    // Replaces the pair's value, or appends the pair.
    virtual void Set(std::string_view key, std::string_view value);
    // key:value pairs joined by "," in order.
    std::string GetString() const;
    bool Equal(const DictStringString2& other) const;

    // The saved form, {"keys":[...],"values":[...]}.
    std::string ToJson() const;
    // None when the text is not that form.
    static std::optional<DictStringString2> FromJson(std::string_view text);
};

class AppsFlyerHandle : public eng::Component {
public:
    static constexpr const char* kLastPropertySetKey = "last_conversation_set_user_property";
    static constexpr size_t kMaxConversionParameters = 25;
    static constexpr size_t kMaxParameterLength = 100;

    // A field that goes into "af_conversion_data".
    class Parameter {
    public:
        LogParameter LogParam;
        int order;
        std::string log;
        Parameter(std::string_view name, std::string_view value, int order);
    };

    VeltraAppsFlyer* veltraAppsFlyer = nullptr;
    // The conversion-data fields copied into user properties, in order.
    static constexpr std::array<std::string_view, 9> _updateProperty = {
        "media_source", "campaign_id", "campaign", "af_adset_id", "af_adset", "af_ad_id", "af_ad", "af_channel",
        "af_cpi"};

    // Starts the attribution SDK for the service.
    void Initialize(VeltraAppsFlyer* service);
    // 3 s from now, hands the customer user id to analytics.
    void SetupUserId();

    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);

    static std::string GetCampaignType(std::string_view paramsCampaignType, std::string_view paramsMediaSource);
    // Whether the lower-cased source holds any lower-cased keyword.
    static bool ContainsAny(std::string_view source, std::span<const std::string_view> keywords);
    int GetPrior(std::string_view compare) const;

    // The routine one conversion-data callback starts.
    eng::Routine Wait(std::string conversionData);

private:
    void LogConversion(const std::string& conversionData);
};

}  // namespace Veltra
