#pragma once
// Turns the eight events of every ad unit into analytics and attribution
// events, revenue records and counters, and the follow-ups that hang on
// them: the start-up app-open ad, the full-screen flag, the show-complete
// notice and the paid-event notice. The ads service subscribes it to each
// new unit. It also remembers the last load failure for the show road.
//
// Event names built from "{mediation}_..." are sent as tracking names
// (max_ad_close, admob_ad_load_fail).
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Teardown.h"
#include "sdk/ads/AdEventData.h"
#include "sdk/ads/AdType.h"
#include "sdk/analytics/VeltraLogVideoRewarded.h"

namespace Veltra {
class AdDurationTracker;
}

namespace Veltra::AdsModule {

class VeltraAds;

class VeltraAdsEvents {
public:
    explicit VeltraAdsEvents(VeltraAds* ads);

    // The log handed in with the last rewarded show request; posted once,
    // when that ad's reward is earned, and then let go, so a later reward
    // without a new log posts nothing stale.
    std::shared_ptr<VeltraLogVideoRewarded> rewardedVideoLog;
    // The last load failure of any unit; cleared by every successful load.
    std::shared_ptr<AdLoadFailedData> lastAdLoadFailedData;

    // Raised for every paid event, after it was logged.
    static inline eng::Event<const AdPaidData&> onAdPaidEvent;
    static inline const int onAdPaidEventTeardown = eng::AtTeardown([] { onAdPaidEvent.Clear(); });

    void OnAdLoaded(const AdLoadedData& data);
    void OnAdFailedToLoad(const AdLoadFailedData& data);
    void OnAdOpened(const AdOpenedData& data);
    void OnAdClosed(const AdClosedData& data);
    void OnAdFailedToShow(const AdShowFailedData& data);
    void OnAdClicked(const AdClickedData& data);
    void OnEarnedReward(const EarnedRewardData& data);
    void OnAdPaid(const AdPaidData& data);

    // The placement's name in the logs: the tracking name given with its
    // last show request, else the placement's own name as a tracking name.
    std::string GetShowAdPlacement(AdPlacement placement) const;

private:
    void ShowStartUpAppOpen(const AdUnit* unit);

    VeltraAds* ads;
    AdDurationTracker* adDurationTracker;
};

}  // namespace Veltra::AdsModule
