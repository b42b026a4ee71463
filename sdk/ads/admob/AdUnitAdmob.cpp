/*
 * Carries Admob ad objects through load, show and destruction, and translates their callbacks into
 * unit state and events. For a full-screen unit, RequestAds starts a numbered load, OnLoadAnswer
 * adopts or discards the result, and Show hands the adopted ad to the SDK. Callbacks reach the
 * unit through weak pointers, so a late one cannot touch a unit that is gone. The handle ad_ is
 * zero whenever no ad is held, and it is cleared in the same step that destroys the ad.
 */
#include "sdk/ads/admob/AdUnitAdmob.h"

#include <utility>

namespace Veltra::AdsModule {

// The unit must be owned by a shared_ptr, otherwise the weak pointer is empty and the step never
// runs. Locking it also keeps the unit alive until the step returns.
std::function<void()> AdUnitAdmob::Weakly(std::function<void(AdUnitAdmob&)> step) {
    std::weak_ptr<AdUnit> weak = weak_from_this();
    return [weak, step = std::move(step)] {
        if (auto unit = std::static_pointer_cast<AdUnitAdmob>(weak.lock())) step(*unit);
    };
}

svc::AdmobAdCallbacks AdUnitAdmob::AdCallbacks() {
    std::weak_ptr<AdUnit> weak = weak_from_this();
    // Serves the two callbacks that carry an argument, which Weakly has no way to pass on.
    auto of = [weak] { return std::static_pointer_cast<AdUnitAdmob>(weak.lock()); };
    svc::AdmobAdCallbacks callbacks;
    callbacks.onOpened = Weakly([](AdUnitAdmob& u) { u.HandleOnAdOpened(); });
    callbacks.onClosed = Weakly([](AdUnitAdmob& u) { u.HandleOnAdClosed(); });
    callbacks.onClicked = Weakly([](AdUnitAdmob& u) { u.HandleOnAdClicked(); });
    callbacks.onFailedToShow = [of](const svc::AdmobError& error) {
        if (auto unit = of()) unit->HandleOnAdFailedToShow(error);
    };
    callbacks.onPaid = [of](const svc::AdmobAdValue& value) {
        if (auto unit = of()) unit->HandleOnAdPaid(value);
    };
    return callbacks;
}

void AdUnitAdmob::HandleOnAdLoaded(const std::optional<svc::AdmobResponseInfo>& responseInfo) {
    adState = AdState::Loaded;
    retryAttempt = 0;
    // Without response info both fields become empty, so they do not keep the values of the
    // previous ad.
    data.responseId = responseInfo ? responseInfo->responseId : std::string();
    data.mediationAdapter = responseInfo ? responseInfo->mediationAdapterClassName : std::string();
    RaiseOnMainThread(&AdUnit::OnAdLoaded, AdLoadedData(Self()));
}

void AdUnitAdmob::HandleOnAdFailedToLoad(const std::optional<svc::AdmobError>& error) {
    adState = AdState::Failed;
    RaiseOnMainThread(&AdUnit::OnAdLoadFailed,
                      AdLoadFailedData(Self(), error ? error->message : "the network answered with no ad",
                                       error ? error->code : NoErrorCode));
    // The retry is asked for only when TryRequestNextAdId returns false, so a failure takes one of
    // the two ways, not both.
    if (!TryRequestNextAdId()) RetryRequestAds();
}

void AdUnitAdmob::HandleOnAdOpened() { RaiseOnMainThread(&AdUnit::OnAdOpened, AdOpenedData(Self())); }

void AdUnitAdmob::HandleOnAdFailedToShow(const svc::AdmobError& error) { FailShowAndReload(error.code); }

void AdUnitAdmob::HandleOnAdClosed() { CloseAndReload(AdClosedResult()); }

void AdUnitAdmob::HandleOnAdClicked() { RaiseOnMainThread(&AdUnit::OnAdClicked, AdClickedData(Self())); }

void AdUnitAdmob::HandleOnAdPaid(const svc::AdmobAdValue& adValue) {
    // The value arrives in millionths of the currency unit: 2,500 micros are reported as 0.0025.
    RaiseOnMainThread(&AdUnit::OnAdPaid,
                      AdPaidData(Self(), static_cast<double>(adValue.valueMicros) / 1'000'000.0,
                                 std::string(svc::ToString(adValue.precision)), adValue.currencyCode));
}

// ---- full-screen units ------------------------------------------------------

void AdUnitFullScreenAdmob::RequestAds() {
    if (RequestInFlightOrReady()) return;
    if (!PreCheck()) {
        RetryRequestAds();
        return;
    }
    auto& sdk = svc::AdmobSdkInstance();
    if (ad_) sdk.DestroyAd(std::exchange(ad_, 0));
    // The state is set before LoadAd, so an answer given inside that call is not overwritten by
    // Requesting.
    adState = AdState::Requesting;
    OnStartRequestAd();
    const int request = ++request_;
    std::weak_ptr<AdUnit> weak = weak_from_this();
    sdk.LoadAd(Format(), adId(), [weak, request](svc::AdmobAd ad, std::optional<svc::AdmobError> error) {
        // An ad that arrives after the unit has gone has no owner left, so it is destroyed here.
        if (auto unit = std::static_pointer_cast<AdUnitFullScreenAdmob>(weak.lock()))
            unit->OnLoadAnswer(request, ad, error);
        else if (ad)
            svc::AdmobSdkInstance().DestroyAd(ad);
    });
}

void AdUnitFullScreenAdmob::OnLoadAnswer(int request, svc::AdmobAd ad, const std::optional<svc::AdmobError>& error) {
    auto& sdk = svc::AdmobSdkInstance();
    // If request 2 has started when the answer to request 1 arrives, 1 differs from 2: that ad is
    // destroyed and the unit's state stays untouched.
    if (request != request_) {
        if (ad) sdk.DestroyAd(ad);
        return;
    }
    // An ad that comes together with an error counts as a failure and is not kept.
    if (!ad || error) {
        if (ad) sdk.DestroyAd(ad);
        HandleOnAdFailedToLoad(error);
        return;
    }
    ad_ = ad;
    HandleOnAdLoaded(sdk.GetResponseInfo(ad));
    sdk.SetCallbacks(ad, AdCallbacks());
}

bool AdUnitFullScreenAdmob::Ready() {
    return ad_ && svc::AdmobSdkInstance().CanShowAd(ad_) &&
           (adState == AdState::Loaded || adState == AdState::Hidden);
}

void AdUnitFullScreenAdmob::Show(AdPlacement placement, ShowCallback callback) {
    if (!AcceptShow(placement, callback)) return;
    BeginFullScreenShow(std::move(callback), ShowsAfterLoading(), [](AdUnit& self) {
        auto& unit = static_cast<AdUnitFullScreenAdmob&>(self);
        // The ad may have gone during the loading time.
        if (!unit.ad_) return unit.HandleOnAdFailedToShow({NoErrorCode, "the ad was destroyed before its show"});
        svc::AdmobSdkInstance().ShowAd(unit.ad_, unit.RewardCallback());
    });
}

// The SDK is not called and ad_ is kept; Ready accepts Hidden, so a held ad can still be offered
// later.
void AdUnitFullScreenAdmob::Hide() {
    active = false;
    adState = AdState::Hidden;
}

void AdUnitFullScreenAdmob::DestroyAd() {
    active = false;
    if (adState == AdState::Destroyed) return;
    if (ad_) svc::AdmobSdkInstance().DestroyAd(std::exchange(ad_, 0));
    adState = AdState::Destroyed;
}

// Settles the show with true before the event is raised; the close handler passes false for this
// format.
void AdUnitRewardedAdmob::OnRewarded() {
    InvokeAdClosedCallback(true);
    RaiseOnMainThread(&AdUnit::OnEarnedReward, EarnedRewardData(Self()));
}

std::function<void()> AdUnitRewardedAdmob::RewardCallback() {
    return Weakly([](AdUnitAdmob& u) { static_cast<AdUnitRewardedAdmob&>(u).OnRewarded(); });
}

}  // namespace Veltra::AdsModule
