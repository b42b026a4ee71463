/*
 * Turns the state of ads and consent into analytics events. The load and show events copy what
 * they need from the ad unit when constructed, and the duration event does the same with its
 * metrics. GetParameters later lays the fields out as a list, which the base class's Post sends.
 * The ads state event alone puts a remote switch in front of that Post.
 */
#include "sdk/analytics/VeltraLogAdEvents.h"

#include "engine/core/Time.h"
#include "engine/storage/Culture.h"
#include "sdk/ads/AdUnit.h"
#include "sdk/core/VeltraSdkHelper.h"
#include "sdk/remoteconfig/RemoteConfigKey.h"

namespace Veltra {

namespace {

// The real time since start in milliseconds, in the device's number format.
std::string TimeSinceStartText() {
    // The clock is in seconds, so 2.5 becomes 2500 before formatting. The callers are
    // GetParameters methods, so an event that waited in the queue carries the time of its sending,
    // not of its posting.
    return eng::Culture::FormatDevice(eng::Time::realtimeSinceStartup() * 1000.0f);
}

}  // namespace

// Takes a snapshot: the unit is read here and its pointer is not kept, so an event still waiting
// in the queue does not depend on the unit's lifetime or later changes.
AdUnitLogFields AdUnitLogFields::Of(const AdsModule::AdUnit* adUnit) {
    AdUnitLogFields f;
    // Without a unit the four texts stay empty. AppendTo still adds them, so the event keeps the
    // same set of parameters.
    if (!adUnit) return f;
    f.adId = adUnit->CurrentAdId();
    f.adFormat = ToString(VeltraSdkHelper::ToAdTypeLog(adUnit->AdType()));
    f.adPlatform = ToString(VeltraSdkHelper::ToAdsPlatform(adUnit->Mediation()));
    f.adSource = adUnit->data.mediationAdapter;
    return f;
}

void AdUnitLogFields::AppendTo(std::vector<LogParameter>& list) const {
    list.emplace_back("ad_id", adId);
    list.emplace_back("ad_format", adFormat);
    list.emplace_back("ad_platform", adPlatform);
    list.emplace_back("ad_source", adSource);
}

VeltraLogLoadAd::VeltraLogLoadAd(bool loadSuccess, const AdsModule::AdUnit* adUnit, int retryCount, int timeToLoad)
    : AdUnitLogFields(Of(adUnit)), loadSuccess(loadSuccess), retryCount(retryCount), timeToLoad(timeToLoad) {}

std::vector<LogParameter> VeltraLogLoadAd::GetParameters() {
    // The outcome goes first, then the four unit fields, then the numbers. A failed load sends the
    // same names as a successful one, with "load_success" false.
    std::vector<LogParameter> list{LogParameter("load_success", loadSuccess)};
    AppendTo(list);
    list.emplace_back("retry_count", retryCount);
    list.emplace_back("time_to_load_ms", timeToLoad);
    return list;
}

VeltraLogShowAd::VeltraLogShowAd(bool showSuccess, const AdsModule::AdUnit* adUnit, int timeToShow)
    : AdUnitLogFields(Of(adUnit)), showSuccess(showSuccess), timeToShow(timeToShow) {}

// Same layout as the load event, but without a retry count.
std::vector<LogParameter> VeltraLogShowAd::GetParameters() {
    std::vector<LogParameter> list{LogParameter("show_success", showSuccess)};
    AppendTo(list);
    list.emplace_back("time_to_show_ms", timeToShow);
    return list;
}

std::vector<LogParameter> VeltraPaidAdClick::GetParameters() {
    // Starts from the level and mode head, which the other events here do not have.
    auto list = BaseLogs();
    list.emplace_back(ParameterEnum::ad_format, ToString(ad_format));
    list.emplace_back(ParameterEnum::ad_placement, ad_placement);
    list.emplace_back(ParameterEnum::fb_instance_id, fb_instance_id);
    return list;
}

// The first four arguments are all strings, so a swapped pair still compiles. Mediation comes
// first here although its field is declared and sent last.
VeltraLogAdDuration::VeltraLogAdDuration(std::string mediation, std::string format, std::string adSource,
                                         std::string adValue, const AdDurationTracker::AdMetrics& adMetrics)
    : format(std::move(format)),
      adSource(std::move(adSource)),
      adValue(std::move(adValue)),
      adDuration(adMetrics.AdDuration),
      adClickCount(adMetrics.AdClickCount),
      adClick(adMetrics.AdClickTime),
      adBounceback(adMetrics.AdBounceBackTime),
      medationPlatform(std::move(mediation)) {}

std::vector<LogParameter> VeltraLogAdDuration::GetParameters() {
    std::vector<LogParameter> list{LogParameter("ad_source", adSource), LogParameter("ad_value", adValue),
                                   LogParameter("format", format), LogParameter("ad_duration", adDuration),
                                   LogParameter("ad_click_count", adClickCount)};
    // An unknown time is left out rather than sent as 0. A known 0 is sent, because the test is
    // for presence and not for the value.
    if (adClick) list.emplace_back("ad_click", *adClick);
    if (adBounceback) list.emplace_back("ad_bounce_back", *adBounceback);
    list.emplace_back("mediationPlatform", medationPlatform);
    return list;
}

void VeltraLogAdsState::Post(bool logAf) {
    // Tested before the base Post, so an event stopped here never reaches the queue. The switch is
    // read at each call, with false as the fallback, so a re-post is tested again.
    if (VeltraSdkHelper::GetBool(RemoteConfigKey::log_ads_state, false)) VeltraLogBase::Post(logAf);
}

std::vector<LogParameter> VeltraLogAdsState::GetParameters() {
    return {LogParameter("ads_state", adsState), LogParameter("ads_type", adsType)};
}

std::vector<LogParameter> VeltraLogGDPR::GetParameters() {
    // The status is the field as it was filled in, while the time is worked out during this call.
    return {LogParameter("status", status), LogParameter("time_since_start", TimeSinceStartText())};
}

std::vector<LogParameter> VeltraLogATT::GetParameters() {
    return {LogParameter("status", status), LogParameter("time_since_start", TimeSinceStartText())};
}

}  // namespace Veltra
