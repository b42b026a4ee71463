/*
 * Runs full-screen ads out of a buffer that the SDK's preloader fills. RequestAds starts the
 * preloader for the unit's ad id, and its callbacks then move the state as ads arrive, fail or run
 * out. Show leads to ShowPreloadedAd, which takes one ad out of the buffer and owns it in shownAd
 * until the close or the failure destroys it. AfterShow then decides whether the preloader can be
 * left to refill or has to be started again, going by exhausted_, which the callbacks keep.
 */
#include "sdk/ads/admob/AdUnitPreloadAdmob.h"

#include <algorithm>
#include <utility>

#include "sdk/ads/VeltraAds.h"
#include "sdk/analytics/VeltraFirebase.h"

namespace Veltra::AdsModule {

namespace {
constexpr int kMinBuffer = 1;
constexpr int kMaxBuffer = 4;
}  // namespace

bool AdmobPreload::SupportsPreload(AdType adType) {
    return adType == AdType::Interstitial || adType == AdType::Rewarded || adType == AdType::AppOpenAd ||
           adType == AdType::InterstitialVideo;
}

bool AdmobPreload::IsEnabled(AdType adType) {
    // A supported type preloads unless the remote value turns it off, as the default is true.
    return SupportsPreload(adType) && VeltraFirebase::remote.GetRemoteBool(RemoteEnabledKey, true);
}

// A wish for 0 ads becomes 1, 3 stays 3, and 6 becomes 4.
int AdmobPreload::ClampBufferSize(int size) { return std::clamp(size, kMinBuffer, kMaxBuffer); }

int AdUnitInterstitialPreloadAdmob::DesiredBufferSize() const {
    const VeltraAdsConfig* config = VeltraAds::Config();
    return config ? config->InterCache() : 1;
}

int AdUnitRewardedPreloadAdmob::DesiredBufferSize() const {
    const VeltraAdsConfig* config = VeltraAds::Config();
    return config ? config->RewardCache() : 1;
}

// For this unit the reward gives the true answer, not the close: AdClosedResult is false, so a
// player who closes the ad without earning the reward is answered false.
void AdUnitRewardedPreloadAdmob::OnRewarded() {
    InvokeAdClosedCallback(true);
    RaiseOnMainThread(&AdUnit::OnEarnedReward, EarnedRewardData(Self()));
}

std::function<void()> AdUnitRewardedPreloadAdmob::RewardCallback() {
    return Weakly([](AdUnitAdmob& u) { static_cast<AdUnitRewardedPreloadAdmob&>(u).OnRewarded(); });
}

void AdUnitPreloadAdmob::RequestAds() {
    if (RequestInFlightOrReady()) return;
    if (!PreCheck()) {
        RetryRequestAds();
        return;
    }
    adState = AdState::Requesting;
    // Both flags describe the preloader's current run, so a new start clears them; a leftover
    // reloadHandled would swallow the retry after the next failure.
    reloadHandled = false;
    exhausted_ = false;
    svc::AdmobPreloadConfiguration config;
    config.adUnitId = adId();
    config.format = PreloadFormat();
    config.bufferSize = AdmobPreload::ClampBufferSize(DesiredBufferSize());
    OnStartRequestAd();
    std::weak_ptr<AdUnit> weak = weak_from_this();
    // The preloader's callbacks hold the unit weakly, so they neither keep it alive nor touch it
    // once it is gone.
    auto of = [weak] { return std::static_pointer_cast<AdUnitPreloadAdmob>(weak.lock()); };
    const bool accepted = svc::AdmobSdkInstance().StartPreload(
        config,
        [of](const std::string& id, const svc::AdmobResponseInfo& info) {
            if (auto unit = of()) unit->HandleOnAdPreloaded(id, info);
        },
        [of](const std::string& id, const svc::AdmobError& error) {
            if (auto unit = of()) unit->HandleOnAdFailedToPreload(id, error);
        },
        [of](const std::string& id) {
            if (auto unit = of()) unit->HandleOnAdsExhausted(id);
        });
    // When the preloader refuses to start, the unit leaves Requesting and tries again later.
    if (accepted) return;
    adState = AdState::Failed;
    RetryRequestAds();
}

bool AdUnitPreloadAdmob::Ready() {
    // The buffer decides, not the state, so a Failed or Hidden unit is still ready while an ad is
    // buffered. Showing is ruled out because with two ads buffered and one on screen, the other
    // would otherwise allow a second show.
    if (adState == AdState::Showing || adState == AdState::Destroyed) return false;
    const std::string id = adId();
    return !id.empty() && svc::AdmobSdkInstance().IsPreloadAvailable(PreloadFormat(), id);
}

void AdUnitPreloadAdmob::Show(AdPlacement placement, ShowCallback callback) {
    if (!AcceptShow(placement, callback)) return;
    BeginFullScreenShow(std::move(callback), true,
                        [](AdUnit& self) { static_cast<AdUnitPreloadAdmob&>(self).ShowPreloadedAd(); });
}

void AdUnitPreloadAdmob::ShowPreloadedAd() {
    auto& sdk = svc::AdmobSdkInstance();
    shownAd = sdk.PollPreloadedAd(PreloadFormat(), adId());
    // Readiness was checked earlier and the buffer may have changed since, so an empty poll ends
    // as a failed show.
    if (!shownAd) return HandleDequeueFailed();
    // With several ads buffered, the details stored at the last load may belong to another ad, so
    // they are replaced by those of the ad taken out.
    if (auto info = sdk.GetResponseInfo(shownAd)) {
        data.responseId = info->responseId;
        data.mediationAdapter = info->mediationAdapterClassName;
    }
    // The callbacks are attached before the show so that its first events are not missed.
    sdk.SetCallbacks(shownAd, AdCallbacks());
    sdk.ShowAd(shownAd, RewardCallback());
}

void AdUnitPreloadAdmob::DestroyShownAd() {
    if (shownAd) svc::AdmobSdkInstance().DestroyAd(std::exchange(shownAd, 0));
}

void AdUnitPreloadAdmob::AfterShow() {
    adState = AdState::Loaded;
    // The preloader refills after a show only while it has not run out.
    if (exhausted_ && !Ready()) {
        adState = AdState::Failed;
        RetryRequestAds();
    }
}

void AdUnitPreloadAdmob::HandleOnAdPreloaded(const std::string& preloadId, const svc::AdmobResponseInfo& info) {
    if (preloadId != adId()) return;
    reloadHandled = false;
    exhausted_ = false;
    HandleOnAdLoaded(info);
}

void AdUnitPreloadAdmob::HandleOnAdFailedToPreload(const std::string& preloadId, const svc::AdmobError& error) {
    if (preloadId != adId()) return;
    adState = AdState::Failed;
    RaiseOnMainThread(&AdUnit::OnAdLoadFailed, AdLoadFailedData(Self(), error.message, error.code));
    // Every failure is reported, but only the first one asks for a retry until an ad is preloaded
    // or a new request starts.
    if (reloadHandled) return;
    reloadHandled = true;
    RetryRequestAds();
}

void AdUnitPreloadAdmob::HandleOnAdsExhausted(const std::string& preloadId) {
    if (preloadId != adId()) return;
    exhausted_ = true;
    // While an ad is on screen only the flag is set, so the state stays Showing; AfterShow acts on
    // it after the close, unless a newly preloaded ad has cleared it by then.
    if (adState == AdState::Showing) return;
    adState = AdState::Failed;
    RetryRequestAds();
}

void AdUnitPreloadAdmob::HandleDequeueFailed() {
    adState = AdState::Loaded;
    RaiseOnMainThread(&AdUnit::OnAdShowFailed, AdShowFailedData(Self(), NoErrorCode));
    InvokeAdClosedCallback(false);
}

void AdUnitPreloadAdmob::HandleOnAdClosed() {
    adState = AdState::Closed;
    RaiseOnMainThread(&AdUnit::OnAdClosed, AdClosedData(Self()));
    InvokeAdClosedCallback(AdClosedResult());
    DestroyShownAd();
    AfterShow();
}

void AdUnitPreloadAdmob::HandleOnAdFailedToShow(const svc::AdmobError& error) {
    // Failed lasts only until AfterShow below, which puts the unit back to Loaded or requests
    // again.
    adState = AdState::Failed;
    RaiseOnMainThread(&AdUnit::OnAdShowFailed, AdShowFailedData(Self(), error.code));
    InvokeAdClosedCallback(false);
    DestroyShownAd();
    AfterShow();
}

void AdUnitPreloadAdmob::Hide() {
    // The preloader and its buffer are left alone, so the unit can be ready again straight away.
    active = false;
    adState = AdState::Hidden;
}

void AdUnitPreloadAdmob::DestroyAd() {
    active = false;
    if (adState == AdState::Destroyed) return;
    DestroyShownAd();
    // The whole buffer goes with the preloader, and no new request is made from here.
    svc::AdmobSdkInstance().DestroyPreloader(PreloadFormat(), adId());
    adState = AdState::Destroyed;
}

}  // namespace Veltra::AdsModule
