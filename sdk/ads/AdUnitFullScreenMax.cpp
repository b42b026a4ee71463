/*
 * Takes a full-screen Max ad from request to close. A request marks the unit Requesting and asks
 * the network to load; the handlers inherited from AdUnitMax then move the state on, and Ready
 * reads that state together with the network's own answer. Show hands the network call to
 * BeginFullScreenShow as a function, so the base decides when it runs. Rewarded units hold one
 * more subscription, whose event settles the show with true.
 */
#include "sdk/ads/AdUnitFullScreenMax.h"

#include "sdk/ads/VeltraAds.h"
#include "sdk/core/VeltraSdkManager.h"

namespace Veltra::AdsModule {

void AdUnitFullScreenMax::Initialize(const AdUnitId& adUnitId) {
    AdUnit::Initialize(adUnitId);
    RegisterCallbacks(true);
}

void AdUnitFullScreenMax::RequestAds() {
    if (RequestInFlightOrReady()) return;
    // A refused check leaves the state as it was and goes to the retry path, so the network is not
    // asked.
    if (!PreCheck()) {
        RetryRequestAds();
        return;
    }
    adState = AdState::Requesting;
    OnStartRequestAd();
    svc::MaxSdkInstance().LoadAd(Format(), adId());
}

bool AdUnitFullScreenMax::Ready() {
    // Both sides must agree: the network may still hold an ad after DestroyAd, but the state is
    // then Destroyed and the answer is false. After Hide the held ad still counts.
    return svc::MaxSdkInstance().IsAdReady(Format(), adId()) &&
           (adState == AdState::Loaded || adState == AdState::Hidden);
}

void AdUnitFullScreenMax::Show(AdPlacement placement, ShowCallback callback) {
    if (!AcceptShow(placement, callback)) return;
    BeginFullScreenShow(std::move(callback), ShowsAfterLoading(), [](AdUnit& self) {
        auto& unit = static_cast<AdUnitFullScreenMax&>(self);
        svc::MaxSdkInstance().ShowAd(unit.Format(), unit.adId(), unit.PlacementLabel());
    });
}

void AdUnitFullScreenMax::Hide() {
    active = false;
    adState = AdState::Hidden;
}

void AdUnitFullScreenMax::DestroyAd() {
    active = false;
    adState = AdState::Destroyed;
}

std::string AdUnitInterstitialMax::PlacementLabel() const { return ToString(Placement()); }

void AdUnitRewardedMax::Initialize(const AdUnitId& adUnitId) {
    AdUnitFullScreenMax::Initialize(adUnitId);
    // The network's event outlives single units, so it holds this one weakly; a strong pointer
    // there would keep the unit alive.
    std::weak_ptr<AdUnit> weak = weak_from_this();
    rewardToken_ = svc::MaxSdkCallbacks::Of(Format()).OnAdReceivedRewardEvent.Subscribe(
        [weak](const std::string& id, const svc::MaxReward& reward, const svc::MaxAdInfo& info) {
            if (auto unit = std::static_pointer_cast<AdUnitRewardedMax>(weak.lock()))
                unit->OnAdReceivedRewardEvent(id, reward, info);
        });
}

AdUnitRewardedMax::~AdUnitRewardedMax() {
    // The base destructor cannot reach this class's UnregisterCallbacks any more, so the reward
    // subscription is released here.
    svc::MaxSdkCallbacks::Of(svc::MaxAdFormat::Rewarded).OnAdReceivedRewardEvent.Unsubscribe(rewardToken_);
}

void AdUnitRewardedMax::UnregisterCallbacks() {
    AdUnitFullScreenMax::UnregisterCallbacks();
    svc::MaxSdkCallbacks::Of(Format()).OnAdReceivedRewardEvent.Unsubscribe(rewardToken_);
    rewardToken_ = 0;
}

void AdUnitRewardedMax::OnAdReceivedRewardEvent(const std::string& id, const svc::MaxReward&, const svc::MaxAdInfo&) {
    if (id != adId()) return;
    // The reward has to settle the show, because the close of a rewarded ad offers only false.
    InvokeAdClosedCallback(true);
    RaiseOnMainThread(&AdUnit::OnEarnedReward, EarnedRewardData(Self()));
}

}  // namespace Veltra::AdsModule
