#pragma once
// The base of every ad unit: one unit of one mediation and one format.
//
// The base owns what all units share: the waterfall of ad ids resolved from
// the editor record and remote configuration, the check before a request,
// the retry back-off, the show callback still owed to the caller, the eight
// unit events the ads service listens to, and the load and show timers.
//
// The protocol a concrete unit follows:
//   RequestAds    PreCheck false: RetryRequestAds. Else OnStartRequestAd,
//                 state Requesting, and ask the network for CurrentAdId.
//   load failed   raise OnAdLoadFailed, then TryRequestNextAdId, and when
//                 that answers false, RetryRequestAds.
//   loaded        retryAttempt = 0, raise OnAdLoaded.
//   Show          keep the caller's callback in onAdClosedCallback; settle it
//                 once through InvokeAdClosedCallback (true when a rewarded
//                 ad granted its reward, or a non-rewarded ad closed; false
//                 when the show failed or a rewarded ad closed unrewarded).
//   closed/failed ResetAdIdWaterfall, then RetryRequestAds for the next ad.
// Events are raised on the main thread, after the unit changed its state.
//
// Units are always owned by shared pointers (the factory makes them so):
// timers and posted steps hold the unit weakly and do nothing once it is gone.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "sdk/ads/AdEventData.h"
#include "sdk/ads/AdType.h"
#include "sdk/ads/AdUnitId.h"

namespace Veltra::AdsModule {

// Banner-like units answer their height on screen.
class IAdUnitBanner {
public:
    virtual ~IAdUnitBanner() = default;
    virtual float GetBannerHeight() = 0;
};

class AdUnit : public std::enable_shared_from_this<AdUnit> {
public:
    using ShowCallback = std::function<void(bool)>;

    // The network or adapter that filled the last ad, and its response id.
    struct Data {
        std::string mediationAdapter;
        std::string responseId;
    };

    virtual ~AdUnit() = default;
    AdUnit(const AdUnit&) = delete;
    AdUnit& operator=(const AdUnit&) = delete;

    // Order among the units of one format, higher first.
    int priority = 0;
    // Made from remote fallback ids: requested only when the service asks.
    bool lazyLoad = false;
    // Whether a banner-like unit may be on screen.
    bool active = true;
    Data data;

    eng::Event<const AdLoadedData&> OnAdLoaded;
    eng::Event<const AdLoadFailedData&> OnAdLoadFailed;
    eng::Event<const AdOpenedData&> OnAdOpened;
    eng::Event<const AdShowFailedData&> OnAdShowFailed;
    eng::Event<const AdClosedData&> OnAdClosed;
    eng::Event<const AdClickedData&> OnAdClicked;
    eng::Event<const EarnedRewardData&> OnEarnedReward;
    eng::Event<const AdPaidData&> OnAdPaid;

    // Retries scheduled since the last successful load.
    int retryAttempt = 0;
    // Game clock at the start of the last request and of the last show.
    float timeLoadAd = 0;
    float timeShowAd = 0;

    virtual MediationType Mediation() const = 0;
    virtual AdsModule::AdType AdType() const = 0;
    // The placement of the current or last show.
    AdPlacement Placement() const { return placement_; }
    AdState State() const { return adState; }
    // The id in use; empty when the waterfall is empty.
    std::string CurrentAdId() const { return adId(); }
    std::string CurrenId() const { return adId(); }
    const std::vector<std::string>& AdIds() const { return adIds; }

    // Resolves the waterfall and starts at its first id; called once, by the
    // factory, after it set `priority`.
    virtual void Initialize(const AdUnitId& adUnitId);
    virtual std::vector<std::string> ResolveAdIds(const AdUnitId& adUnitId);
    // False when there is no id, no network or no consent yet.
    virtual bool PreCheck();
    // Schedules the next request after 2^clamp(retryAttempt, 1, 5) seconds of
    // game time. While one retry is waiting, another call adds nothing: a
    // unit has at most one request pending.
    virtual void RetryRequestAds();
    virtual void RequestAds() = 0;
    virtual bool Ready() = 0;
    virtual void Show(AdPlacement placement, ShowCallback callback) = 0;
    virtual void Hide() = 0;
    virtual void DestroyAd() = 0;
    // Ends a unit the service drops; units holding network callbacks release
    // them first.
    virtual void Teardown();
    virtual void OnStartRequestAd();
    virtual void OnStartShowAd();

    // Moves to the next id of the waterfall and posts a request for it; at
    // the last id goes back to the first and answers false.
    bool TryRequestNextAdId();
    void ResetAdIdWaterfall() { adIdIndex = 0; }
    // Settles the pending show: the callback is taken at once and, when there
    // was one, posted to the main thread with `result`.
    void InvokeAdClosedCallback(bool result);
    // Some non-empty id of this unit is also one of `other`'s.
    bool SharesAdId(const AdUnit* other) const;
    // Whole milliseconds of game time since the last request or show began.
    int TimeLoadAd() const;
    int TimeShowAd() const;
    bool RetryPending() const { return retryPending_; }

    // The ids in order, without empty ones and without repeats.
    static std::vector<std::string> CleanAdIds(const std::vector<std::string>& ids);
    // The wait before a retry, for a given retryAttempt.
    static float RetryDelay(int retryAttempt);

protected:
    AdUnit() = default;

    std::string adId() const;
    // The record of this unit's events: the unit itself as a shared pointer.
    std::shared_ptr<AdUnit> Self() { return weak_from_this().lock(); }

    // Raises one of the unit's events on the main thread, when it has a
    // listener by then.
    template <class T>
    void RaiseOnMainThread(eng::Event<const T&> AdUnit::*event, T data);
    // Answers a show callback on the main thread, never inside the call.
    static void AnswerLater(const ShowCallback& callback, bool result);
    // RequestAds' common gate: a request is in flight, or an ad is ready or
    // on screen.
    bool RequestInFlightOrReady() const;
    // Show's common start for units that show only a ready ad: keeps the
    // placement and marks the unit active; without a ready ad it answers the
    // callback false (later, never inside the call) and returns false.
    bool AcceptShow(AdPlacement placement, const ShowCallback& callback);
    // A full-screen show: keeps the callback, marks the unit Showing and
    // calls `present` at once, or, with `afterLoading`, raises the
    // full-screen flag and calls it after the configured loading time
    // ("time_show_loading_ads"); the show time starts right before it.
    void BeginFullScreenShow(ShowCallback callback, bool afterLoading, std::function<void(AdUnit&)> present);
    // A shown ad closed: Closed, OnAdClosed, the show settled with `result`,
    // the ad destroyed and a new one requested from the first id after the
    // back-off.
    void CloseAndReload(bool result);
    // A show that failed to display: Failed, OnAdShowFailed with the code,
    // the show settled false, then as after a close.
    void FailShowAndReload(int errorCode);

    AdPlacement placement_ = AdPlacement::Interstitial;
    std::vector<std::string> adIds;
    int adIdIndex = 0;
    AdState adState = AdState::NotStart;
    ShowCallback onAdClosedCallback;

private:
    static void Post(std::function<void()> step);

    bool retryPending_ = false;
};

template <class T>
void AdUnit::RaiseOnMainThread(eng::Event<const T&> AdUnit::*event, T data) {
    std::weak_ptr<AdUnit> weak = weak_from_this();
    Post([weak, event, data = std::move(data)] {
        auto unit = weak.lock();
        if (unit && ((*unit).*event).HasListeners()) ((*unit).*event).Invoke(data);
    });
}

}  // namespace Veltra::AdsModule
