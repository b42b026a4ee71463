/*
 * Answers ad unit events with logs and state changes. A handler takes the unit out of the event
 * data, ignores an event that carries none, posts its logs and does the follow-up work. A load can
 * lead on to the start-up app-open show, while a close or a show failure lowers the full-screen
 * flag in VeltraAds. Two members link events that come at different times: lastAdLoadFailedData is
 * set by a failed load and dropped by the next good one, and rewardedVideoLog waits for the
 * reward.
 */
#include "sdk/ads/VeltraAdsEvents.h"

#include "engine/storage/Culture.h"
#include "sdk/ads/AdUnit.h"
#include "sdk/ads/VeltraAds.h"
#include "sdk/analytics/AdDurationTracker.h"
#include "sdk/analytics/LogParameter.h"
#include "sdk/analytics/VeltraAnalyticTracker.h"
#include "sdk/analytics/VeltraAppsFlyer.h"
#include "sdk/analytics/VeltraFirebase.h"
#include "sdk/analytics/VeltraLogAdEvents.h"
#include "sdk/analytics/VeltraLogRecursive.h"
#include "sdk/analytics/VeltraLogScreenEvents.h"
#include "sdk/core/VeltraSdkHelper.h"
#include "sdk/settings/UserData.h"

namespace Veltra::AdsModule {

namespace {

std::string EventName(const AdUnit& unit, const char* suffix) {
    return VeltraSdkHelper::ToTrackingName(ToString(unit.Mediation()) + suffix);
}

// Placements whose ads stay on the screen beside the game.
bool IsAdView(AdPlacement p) {
    return p == AdPlacement::Banner || p == AdPlacement::Native || p == AdPlacement::CollapsibleBanner;
}

template <class Log>
void PostShared(std::shared_ptr<Log> log, bool logAf = false) {
    log->Post(logAf);
}

}  // namespace

VeltraAdsEvents::VeltraAdsEvents(VeltraAds* ads) : ads(ads), adDurationTracker(&AdDurationTracker::Instance()) {}

// An empty stored name counts as no name, so it falls back to the placement's own name, as does a
// null ads pointer.
std::string VeltraAdsEvents::GetShowAdPlacement(AdPlacement placement) const {
    if (ads) {
        const auto& names = ads->AdShowPlacement();
        if (auto it = names.find(placement); it != names.end() && !it->second.empty()) return it->second;
    }
    return VeltraSdkHelper::ToTrackingName(ToString(placement));
}

void VeltraAdsEvents::OnAdLoaded(const AdLoadedData& data) {
    const AdUnit* unit = data.adUnit.get();
    if (!unit) return;
    PostShared(std::make_shared<VeltraLogLoadAd>(true, unit, unit->retryAttempt, unit->TimeLoadAd()));
    // Cleared before the start-up show, so a show begun from here does not find an older failure.
    lastAdLoadFailedData.reset();
    ShowStartUpAppOpen(unit);
}

// Runs at each load that carries a unit, so both tests matter: the flag must still be raised, and
// the loaded unit must serve AppOpen.
void VeltraAdsEvents::ShowStartUpAppOpen(const AdUnit* unit) {
    if (!VeltraAds::needShowAppOpenAds || !VeltraAds::CheckAdPlacement(unit, AdPlacement::AppOpen)) return;
    if (UserData::FirstPlay.BoolValue()) {
        // No app-open ad on the very first launch; a later load may show one.
        UserData::FirstPlay.SetBoolValue(false);
        // needShowAppOpenAds stays true on this path, which is what leaves the chance to a later
        // load; with FirstPlay now false, that load goes on to ShowAd.
        return;
    }
    VeltraAds::ShowAd(AdPlacement::AppOpen, "app_open", nullptr);
    // Later app-open loads bring up no further start-up ad unless the flag is raised again.
    VeltraAds::needShowAppOpenAds = false;
}

void VeltraAdsEvents::OnAdFailedToLoad(const AdLoadFailedData& data) {
    const AdUnit* unit = data.adUnit.get();
    if (!unit) return;
    VeltraFirebase::analytic.LogEvent(EventName(*unit, "_ad_load_fail"),
                                      std::vector<LogParameter>{LogParameter("ad_unit", ToString(unit->AdType())),
                                                                LogParameter("error_message", data.message),
                                                                LogParameter("error_code", data.errorCode)});
    PostShared(std::make_shared<VeltraLogLoadAd>(false, unit, unit->retryAttempt, unit->TimeLoadAd()));
    // The event data is only borrowed for the call, so a copy is kept.
    lastAdLoadFailedData = std::make_shared<AdLoadFailedData>(data);
}

void VeltraAdsEvents::OnAdOpened(const AdOpenedData& data) {
    const AdUnit* unit = data.adUnit.get();
    if (!unit) return;
    PostShared(std::make_shared<VeltraLogShowAd>(true, unit, unit->TimeShowAd()));
}

void VeltraAdsEvents::OnAdClosed(const AdClosedData& data) {
    const AdUnit* unit = data.adUnit.get();
    if (!unit) return;
    // The flag is lowered first and the notice sent last, so listeners of OnAdShowComplete run
    // after the flag is down and the counts have been raised.
    VeltraAds::SetFullScreenAd(false);
    VeltraFirebase::analytic.LogEvent(EventName(*unit, "_ad_close"),
                                      LogParameter("ad_source", unit->data.mediationAdapter));
    const AdPlacement placement = unit->Placement();
    if (!IsAdView(placement)) PostShared(std::make_shared<VeltraLogLastScreenView>());
    // The counts go by placement, not by format, and move at the close, so a rewarded ad closed
    // without its reward is counted too.
    if (placement == AdPlacement::Interstitial) UserData::InterstitialCount.SetValue(UserData::InterstitialCount.Value() + 1);
    if (placement == AdPlacement::Rewarded) UserData::RewardedCount.SetValue(UserData::RewardedCount.Value() + 1);
    VeltraAds::OnAdShowComplete.Invoke(placement);
}

void VeltraAdsEvents::OnAdFailedToShow(const AdShowFailedData& data) {
    const AdUnit* unit = data.adUnit.get();
    if (!unit) return;
    // The flag is lowered as at a close, but no count moves and OnAdShowComplete is not raised, so
    // a failed show does not pass for a finished one.
    VeltraAds::SetFullScreenAd(false);
    VeltraFirebase::analytic.LogEvent(EventName(*unit, "_ad_open_fail"),
                                      std::vector<LogParameter>{LogParameter("ad_source", unit->data.mediationAdapter),
                                                                LogParameter("ad_response_id", unit->data.responseId),
                                                                LogParameter("error_code", data.errorCode)});
    if (!IsAdView(unit->Placement())) PostShared(std::make_shared<VeltraLogLastScreenView>());
    PostShared(std::make_shared<VeltraLogShowAd>(false, unit, unit->TimeShowAd()));
}

void VeltraAdsEvents::OnAdClicked(const AdClickedData& data) {
    const AdUnit* unit = data.adUnit.get();
    if (!unit) return;
    auto click = std::make_shared<VeltraPaidAdClick>();
    click->ad_format = VeltraSdkHelper::ToAdTypeLog(unit->AdType());
    click->ad_placement = GetShowAdPlacement(unit->Placement());
    click->fb_instance_id = UserData::FirebaseInstanceId.Value();
    click->Post(false);
    adDurationTracker->OnUserClickedAd();
}

void VeltraAdsEvents::OnEarnedReward(const EarnedRewardData& data) {
    const AdUnit* unit = data.adUnit.get();
    if (!unit) return;
    VeltraFirebase::analytic.LogEvent(EventName(*unit, "_reward_earn"),
                                      std::vector<LogParameter>{LogParameter("ad_source", unit->data.mediationAdapter),
                                                                LogParameter("ad_response_id", unit->data.responseId)});
    // The member is emptied before Post, so a new log stored while Post runs is not wiped
    // afterwards, and a second reward finds nothing to post.
    if (auto log = std::move(rewardedVideoLog)) {
        rewardedVideoLog.reset();
        log->Post(false);
    }
    // This check and the two events below follow every earned reward, whether or not a log was
    // waiting.
    VeltraLogRecursive::CheckLogCompleteRewardedAdsUA();
    VeltraAppsFlyer::SendEvent("video_rewarded");
    VeltraAppsFlyer::SendEvent("af_ad_view", {{"af_adrev_ad_type", "video_rewarded"}});
}

void VeltraAdsEvents::OnAdPaid(const AdPaidData& data) {
    const AdUnit* unit = data.adUnit.get();
    if (!unit) return;
    if (unit->AdType() == AdType::Rewarded) VeltraLogRecursive::CheckECPMRewarded(data.value);
    const AdsPlatform platform = VeltraSdkHelper::ToAdsPlatform(unit->Mediation());
    const AdTypeLog format = VeltraSdkHelper::ToAdTypeLog(unit->AdType());
    const AdPlacement placement = unit->Placement();
    VeltraAnalyticTracker::LogRevenue(platform, unit->CurrentAdId(), unit->data.mediationAdapter, data.value,
                                      data.precision, format, UserData::FirebaseInstanceId.Value(),
                                      GetShowAdPlacement(placement), data.currencyCode);
    // Native passes this test but not the IsAdView test below: a paid native ad gets a duration
    // record and no UA impression check, a banner gets neither, and an interstitial gets both.
    if (placement != AdPlacement::Banner && placement != AdPlacement::CollapsibleBanner) {
        // The tracker is never told of a show, so this is its zero record.
        const auto metrics = adDurationTracker->OnAdDismissedFullScreenContent();
        PostShared(std::make_shared<VeltraLogAdDuration>(ToString(platform), ToString(format),
                                                          unit->data.mediationAdapter,
                                                          eng::Culture::FormatDevice(data.value), metrics));
    }
    if (!IsAdView(placement)) VeltraLogRecursive::CheckLogPaidAdsImpressionUA();
    onAdPaidEvent.Invoke(data);
}

}  // namespace Veltra::AdsModule
