/*
 * Runs the full-screen native ad through a shared controller that one unit at a time may own.
 * Initialize reads the delays and the style, RequestAds acquires the controller and loads with
 * that style, and Show passes the delays on to the controller, which does the drawing. What
 * happens to the ad comes back as controller events, which the unit acts on only while it is the
 * owner. A failed load, DestroyAd and Teardown give the ownership up, while Hide and a close keep
 * it.
 */
#include "sdk/ads/native/AdUnitVeltraNativeAdvanceAdmob.h"

#include "engine/core/Log.h"
#include "sdk/analytics/VeltraFirebase.h"

namespace Veltra::AdsModule {

AdUnitVeltraNativeAdvanceAdmob::~AdUnitVeltraNativeAdvanceAdmob() { hooks_.RemoveAll(); }

void AdUnitVeltraNativeAdvanceAdmob::Initialize(const AdUnitId& adUnitId) {
    const auto& remote = VeltraFirebase::remote;
    // The present value is handed in as the fallback, so the delay stays at 5 and the fake one at
    // 3 when there is no remote value.
    closeDelay = remote.GetValueBySegment<float>(CloseDelayKey, closeDelay);
    closeFakeDelay = remote.GetValueBySegment<float>(CloseFakeDelayKey, closeFakeDelay);
    const std::string text = remote.GetRemoteString(StyleKey, "");
    // An empty text means no remote style and keeps the current one silently; only a text that
    // cannot be read is reported.
    if (!text.empty()) {
        if (auto read = NativeAdvancedStyle::FromJsonText(text))
            style = *read;
        else
            eng::Log::Warning(std::string("AdUnitVeltraNativeAdvanceAdmob: \"") + StyleKey +
                              "\" is not a style record; the current style is kept");
    }
    // The base comes last, so the delays and the style are settled before anything it sets off.
    AdUnitAdmob::Initialize(adUnitId);
}

bool AdUnitVeltraNativeAdvanceAdmob::IsActiveOwner() const {
    const VeltraNativeAdvanceAdController* controller = _controller.get();
    return controller && controller->IsOwnedBy(this);
}

void AdUnitVeltraNativeAdvanceAdmob::Subscribe() {
    VeltraNativeAdvanceAdController* controller = _controller.get();
    // Guards against hooking the same controller twice, which would repeat each event.
    if (!controller || !hooks_.Empty()) return;
    std::weak_ptr<AdUnit> weak = weak_from_this();
    auto of = [weak] { return std::static_pointer_cast<AdUnitVeltraNativeAdvanceAdmob>(weak.lock()); };
    hooks_.Add(*controller, controller->OnAdLoaded, [of] {
        if (auto u = of()) u->OnLoaded();
    });
    hooks_.Add(*controller, controller->OnAdFailedToLoad, [of](const std::string& error) {
        if (auto u = of()) u->OnFailed(error);
    });
    hooks_.Add(*controller, controller->OnAdClosed, [of] {
        if (auto u = of()) u->OnClosed();
    });
    hooks_.Add(*controller, controller->OnAdClicked, [of] {
        if (auto u = of()) u->OnClicked();
    });
    hooks_.Add(*controller, controller->OnAdPaid, [of](double revenue, const std::string& currency) {
        if (auto u = of()) u->OnPaid(revenue, currency);
    });
}

void AdUnitVeltraNativeAdvanceAdmob::RequestAds() {
    if (RequestInFlightOrReady()) return;
    // When PreCheck fails the controller is not even asked for. That case and a controller held by
    // another unit both end in the same retry.
    VeltraNativeAdvanceAdController* controller = PreCheck() ? VeltraNativeAdvanceAdController::Instance() : nullptr;
    if (!controller || !controller->TryAcquire(this)) {
        RetryRequestAds();
        return;
    }
    if (!_controller.get()) {
        _controller = controller;
        Subscribe();
    }
    // The style is converted at each request, so a change to it reaches the next load and not the
    // ad already loaded. It travels twice, as a number and inside the JSON.
    controller->Initialize(adId(), static_cast<int>(style.style), style.ToConfigJson());
    // Must precede LoadAd, or a result that arrives during the call would be replaced by
    // Requesting.
    adState = AdState::Requesting;
    controller->LoadAd();
}

bool AdUnitVeltraNativeAdvanceAdmob::Ready() {
    VeltraNativeAdvanceAdController* controller = _controller.get();
    return controller && controller->IsLoaded() && (adState == AdState::Loaded || adState == AdState::Hidden);
}

void AdUnitVeltraNativeAdvanceAdmob::Show(AdPlacement placement, ShowCallback callback) {
    // The placement and the active flag are recorded even when there is no ad to show.
    placement_ = placement;
    active = true;
    if (Ready()) {
        // The callback and the state are set before ShowAd, so a close reported during that call
        // finds both. Ready has already proved that _controller is set.
        onAdClosedCallback = std::move(callback);
        adState = AdState::Showing;
        _controller->ShowAd(closeDelay, closeFakeDelay, showCountdown);
        return;
    }
    // Only a failed unit asks for a retry here; one in Requesting already has a load under way.
    if (adState == AdState::Failed) RetryRequestAds();
    AnswerLater(callback, false);
}

void AdUnitVeltraNativeAdvanceAdmob::Hide() {
    active = false;
    if (adState == AdState::Hidden) return;
    // Dismissing does not release the controller. If it still reports a loaded ad afterwards,
    // Ready accepts the Hidden state and the ad can be shown again.
    if (VeltraNativeAdvanceAdController* controller = _controller.get()) controller->DismissAd();
    adState = AdState::Hidden;
}

void AdUnitVeltraNativeAdvanceAdmob::DestroyAd() {
    active = false;
    if (adState == AdState::Destroyed) return;
    if (VeltraNativeAdvanceAdController* controller = _controller.get()) {
        controller->DestroyAd();
        // The hooks and the reference outlive the release, so a later request can reuse them;
        // until then the ownership check filters the events.
        controller->Release(this);
    }
    adState = AdState::Destroyed;
}

void AdUnitVeltraNativeAdvanceAdmob::Teardown() {
    if (VeltraNativeAdvanceAdController* controller = _controller.get()) {
        // The hooks go before the ownership does, so no event meant for the next owner arrives
        // here.
        hooks_.RemoveAll();
        controller->Release(this);
        _controller = nullptr;
    }
    AdUnitAdmob::Teardown();
}

void AdUnitVeltraNativeAdvanceAdmob::OnLoaded() {
    if (!IsActiveOwner()) return;
    adState = AdState::Loaded;
    retryAttempt = 0;
    // Both values come from the one bridge that all units share, so they are copied now, while the
    // ad just loaded is this unit's.
    data.responseId = VeltraNativeAdvanceAdBridge::GetResponseId();
    data.mediationAdapter = VeltraNativeAdvanceAdBridge::GetMediationAdapter();
    RaiseOnMainThread(&AdUnit::OnAdLoaded, AdLoadedData(Self()));
}

void AdUnitVeltraNativeAdvanceAdmob::OnFailed(const std::string& error) {
    if (!IsActiveOwner()) return;
    adState = AdState::Failed;
    RaiseOnMainThread(&AdUnit::OnAdLoadFailed, AdLoadFailedData(Self(), error, 0));
    // The release follows the report and precedes the retry, which gives a waiting unit its chance
    // at the controller.
    _controller->Release(this);
    RetryRequestAds();
}

void AdUnitVeltraNativeAdvanceAdmob::OnClosed() {
    if (IsActiveOwner()) HandleOnAdClosed();
}

void AdUnitVeltraNativeAdvanceAdmob::OnClicked() {
    if (IsActiveOwner()) HandleOnAdClicked();
}

void AdUnitVeltraNativeAdvanceAdmob::OnPaid(double revenue, const std::string& currencyCode) {
    if (!IsActiveOwner()) return;
    RaiseOnMainThread(&AdUnit::OnAdPaid, AdPaidData(Self(), revenue, "", currencyCode));
}

}  // namespace Veltra::AdsModule
