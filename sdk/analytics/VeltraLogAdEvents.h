#pragma once
// The SDK's analytics events about ads and consent. The ads module builds
// and posts them around loads, shows, clicks and revenue; the game builds
// the show_interstitial and video_rewarded events it hands to the ads module
// (their own headers).
//
//   ad_load        "load_success" bool; "ad_id", "ad_format", "ad_platform",
//                  "ad_source" text; "retry_count", "time_to_load_ms" int
//   ad_show        "show_success" bool; "ad_id", "ad_format", "ad_platform",
//                  "ad_source" text; "time_to_show_ms" int
//   paid_ad_click  level and mode head; "ad_format", "ad_placement",
//                  "fb_instance_id" text
//   ad_duration    "ad_source", "ad_value", "format" text; "ad_duration",
//                  "ad_click_count" int; "ad_click" and "ad_bounce_back" int
//                  when known; "mediationPlatform" text
//   ads_state      "ads_state", "ads_type" text; sent only while the remote
//                  bool "log_ads_state" is true
//   gdpr_status    "status", "time_since_start" text
//   att_status     "status", "time_since_start" text
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/analytics/AdDurationTracker.h"
#include "sdk/analytics/AdTypeLog.h"
#include "sdk/analytics/VeltraLogBase.h"

namespace Veltra {

namespace AdsModule {
class AdUnit;
}

// The unit's current id, format, platform and adapter, as the ad events
// carry them.
struct AdUnitLogFields {
    std::string adId;
    std::string adFormat;
    std::string adPlatform;
    std::string adSource;
    static AdUnitLogFields Of(const AdsModule::AdUnit* adUnit);

protected:
    // "ad_id", "ad_format", "ad_platform", "ad_source".
    void AppendTo(std::vector<LogParameter>& list) const;
};

class VeltraLogLoadAd : public VeltraLogBase, public AdUnitLogFields {
public:
    VELTRA_LOG_EVENT(VeltraLogLoadAd, "ad_load")
    VeltraLogLoadAd() = default;
    VeltraLogLoadAd(bool loadSuccess, const AdsModule::AdUnit* adUnit, int retryCount, int timeToLoad);

    bool loadSuccess = false;
    int retryCount = 0;
    int timeToLoad = 0;

protected:
    std::vector<LogParameter> GetParameters() override;
};

class VeltraLogShowAd : public VeltraLogBase, public AdUnitLogFields {
public:
    VELTRA_LOG_EVENT(VeltraLogShowAd, "ad_show")
    VeltraLogShowAd() = default;
    VeltraLogShowAd(bool showSuccess, const AdsModule::AdUnit* adUnit, int timeToShow);

    bool showSuccess = false;
    int timeToShow = 0;

protected:
    std::vector<LogParameter> GetParameters() override;
};

class VeltraPaidAdClick : public VeltraLogBasicMode {
public:
    VELTRA_LOG_EVENT(VeltraPaidAdClick, "paid_ad_click")

    AdTypeLog ad_format = AdTypeLog::undefined;
    std::string ad_placement;
    std::string fb_instance_id;

protected:
    std::vector<LogParameter> GetParameters() override;
};

class VeltraLogAdDuration : public VeltraLogBase {
public:
    VELTRA_LOG_EVENT(VeltraLogAdDuration, "ad_duration")
    VeltraLogAdDuration() = default;
    VeltraLogAdDuration(std::string mediation, std::string format, std::string adSource, std::string adValue,
                        const AdDurationTracker::AdMetrics& adMetrics);

    std::string format, adSource, adValue;
    int adDuration = 0;
    int adClickCount = 0;
    std::optional<int> adClick;
    std::optional<int> adBounceback;
    std::string medationPlatform;

protected:
    std::vector<LogParameter> GetParameters() override;
};

class VeltraLogAdsState : public VeltraLogBase {
public:
    VELTRA_LOG_EVENT(VeltraLogAdsState, "ads_state")
    VeltraLogAdsState() = default;
    VeltraLogAdsState(std::string adsType, std::string adsState)
        : adsState(std::move(adsState)), adsType(std::move(adsType)) {}

    std::string adsState, adsType;
    // Sends only while the remote bool "log_ads_state" is true; otherwise
    // nothing is sent or queued.
    void Post(bool logAf) override;

protected:
    std::vector<LogParameter> GetParameters() override;
};

class VeltraLogGDPR : public VeltraLogBase {
public:
    VELTRA_LOG_EVENT(VeltraLogGDPR, "gdpr_status")
    std::string status;

protected:
    std::vector<LogParameter> GetParameters() override;
};

class VeltraLogATT : public VeltraLogBase {
public:
    VELTRA_LOG_EVENT(VeltraLogATT, "att_status")
    std::string status;
    int64_t timeSinceStart = 0;  // not sent

protected:
    std::vector<LogParameter> GetParameters() override;
};

}  // namespace Veltra
