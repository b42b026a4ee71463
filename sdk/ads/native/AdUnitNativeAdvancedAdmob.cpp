/*
 * Serves native ads from one controller that several units share, so each unit must win ownership
 * before it loads anything. RequestAds takes the ownership, attaches the unit to the controller's
 * events and starts the load; those events then move adState and are passed on to the unit's own
 * listeners. Show defers to Present, which hands the loaded ad to a view made on first use. When
 * that view closes, the ad is destroyed and the next request is scheduled. Every controller event
 * handler first checks ownership, because the subscription outlasts it.
 */
#include "sdk/ads/native/AdUnitNativeAdvancedAdmob.h"

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "sdk/core/VeltraSdkManager.h"

namespace Veltra::AdsModule {

AdUnitNativeAdvancedAdmob::~AdUnitNativeAdvancedAdmob() { hooks_.RemoveAll(); }

bool AdUnitNativeAdvancedAdmob::IsActiveOwner() const {
    const NativeAdvancedAdController* controller = _controller.get();
    return controller && controller->IsOwnedBy(this);
}

void AdUnitNativeAdvancedAdmob::Subscribe() {
    NativeAdvancedAdController* controller = _controller.get();
    // A second set of hooks would deliver every event twice, so nothing is added while hooks
    // exist.
    if (!controller || !hooks_.Empty()) return;
    // The hooks hold the unit weakly: they do not keep it alive, and an event that comes after it
    // is gone does nothing.
    std::weak_ptr<AdUnit> weak = weak_from_this();
    auto of = [weak] { return std::static_pointer_cast<AdUnitNativeAdvancedAdmob>(weak.lock()); };
    hooks_.Add(*controller, controller->OnAdLoaded, [of](const std::shared_ptr<NativeAdvancedAd>& ad) {
        if (auto u = of()) u->OnNativeAdLoaded(ad);
    });
    hooks_.Add(*controller, controller->OnAdFailedToLoad, [of](const std::string& error) {
        if (auto u = of()) u->OnNativeAdFailedToLoad(error);
    });
    hooks_.Add(*controller, controller->OnAdClicked, [of] {
        if (auto u = of()) u->OnNativeAdClicked();
    });
    hooks_.Add(*controller, controller->OnAdPaid, [of](double revenue, const std::string& currency) {
        if (auto u = of()) u->OnNativeAdPaid(revenue, currency);
    });
}

void AdUnitNativeAdvancedAdmob::RequestAds() {
    if (RequestInFlightOrReady()) return;
    if (!PreCheck()) {
        RetryRequestAds();
        return;
    }
    NativeAdvancedAdController* controller = NativeAdvancedAdController::Instance();
    // Ownership comes before any other use of the controller, so a unit that has to wait cannot
    // disturb the ad of the one that holds it.
    if (!controller->TryAcquire(this)) {
        RetryRequestAds();
        return;
    }
    // The reference is set only after the first successful acquire. Until then IsActiveOwner and
    // Ready answer false.
    if (!_controller.get()) {
        _controller = controller;
        Subscribe();
    }
    controller->Initialize(adId());
    // Set before LoadAd, so that a result reported from inside that call is not overwritten by
    // Requesting.
    adState = AdState::Requesting;
    controller->LoadAd();
}

bool AdUnitNativeAdvancedAdmob::Ready() {
    NativeAdvancedAdController* controller = _controller.get();
    // The state alone is not enough: Hidden is also what a closed ad leaves behind, so the
    // controller must still report a loaded ad.
    return controller && controller->IsLoaded() && (adState == AdState::Loaded || adState == AdState::Hidden);
}

void AdUnitNativeAdvancedAdmob::Show(AdPlacement placement, ShowCallback callback) {
    if (!AcceptShow(placement, callback)) return;
    // As the network's main-thread executor would: on the next frame.
    std::weak_ptr<AdUnit> weak = weak_from_this();
    VeltraSdkManager::MainThreadCall([weak, callback = std::move(callback)] {
        if (auto unit = std::static_pointer_cast<AdUnitNativeAdvancedAdmob>(weak.lock())) unit->Present(callback);
    });
}

void AdUnitNativeAdvancedAdmob::Present(const ShowCallback& callback) {
    EnsureFullscreenView();
    NativeAdvancedAdController* controller = _controller.get();
    // The ad is fetched again here because this runs after Show has returned, and the controller
    // may have lost it in between.
    std::shared_ptr<NativeAdvancedAd> ad = controller ? controller->GetAd() : nullptr;
    if (!ad) {
        AnswerLater(callback, false);
        return;
    }
    // Stored before the view is asked, so the callback is in place whichever way the show ends.
    onAdClosedCallback = callback;
    if (!_fullscreenView->Show(ad, true)) {
        HandleOnAdFailedToShow({NoErrorCode, "the native ad view could not show the ad"});
        return;
    }
    adState = AdState::Showing;
}

void AdUnitNativeAdvancedAdmob::EnsureFullscreenView() {
    // The view is built once and used again for later ads, which also keeps OnClosed subscribed a
    // single time.
    if (_fullscreenView.get()) return;
    NativeAdvancedFullscreenView* view = nullptr;
    if (auto asset = eng::Resources::Load<eng::Ref<eng::GameObject>>(ViewTemplatePath))
        if (const eng::GameObject* original = asset->get())
            if (original->GetComponent<NativeAdvancedFullscreenView>()) {
                // The loaded template is left untouched and only its copy is shown. A template
                // without the view component is passed over, and the plain object below is made
                // instead.
                eng::GameObject* copy = eng::Instantiate(*original);
                copy->SetActive(true);
                view = copy->GetComponent<NativeAdvancedFullscreenView>();
            }
    if (!view) view = eng::GameObject::Create("NativeAdvancedFullscreenView")->AddComponent<NativeAdvancedFullscreenView>();
    // Keeps the view through scene changes, since the unit goes on using the same one.
    eng::DontDestroyOnLoad(view->gameObject());
    std::weak_ptr<AdUnit> weak = weak_from_this();
    view->OnClosed.Subscribe(*view, [weak] {
        if (auto unit = std::static_pointer_cast<AdUnitNativeAdvancedAdmob>(weak.lock())) unit->OnFullscreenViewClosed();
    });
    _fullscreenView = view;
}

void AdUnitNativeAdvancedAdmob::OnFullscreenViewClosed() {
    if (NativeAdvancedAdController* controller = _controller.get()) controller->DestroyAd(false);
    // The unit leaves Showing before the next request is scheduled, and the close is handled last.
    // Ownership is kept here, so no other unit gets the controller through a close.
    adState = AdState::Hidden;
    RetryRequestAds();
    HandleOnAdClosed();
}

void AdUnitNativeAdvancedAdmob::Hide() {
    // Cleared even when the unit is already hidden, before the early return.
    active = false;
    if (adState == AdState::Hidden) return;
    if (NativeAdvancedFullscreenView* view = _fullscreenView.get()) view->Hide();
    adState = AdState::Hidden;
}

void AdUnitNativeAdvancedAdmob::DestroyAd() {
    active = false;
    if (adState == AdState::Destroyed) return;
    if (NativeAdvancedAdController* controller = _controller.get()) {
        controller->DestroyAd(false);
        // Only the ownership is given up. The reference and the hooks stay, so a later RequestAds
        // can go on without subscribing again, and the ownership check drops events meant for
        // other units.
        controller->Release(this);
    }
    adState = AdState::Destroyed;
}

void AdUnitNativeAdvancedAdmob::Teardown() {
    if (NativeAdvancedAdController* controller = _controller.get()) {
        // Removed before the release, so the unit hears nothing of the controller's next owner.
        hooks_.RemoveAll();
        controller->Release(this);
        _controller = nullptr;
    }
    AdUnitAdmob::Teardown();
}

void AdUnitNativeAdvancedAdmob::OnNativeAdLoaded(const std::shared_ptr<NativeAdvancedAd>& ad) {
    // The controller's events reach every subscribed unit, so a unit that is not the owner must
    // not take another's ad for its own.
    if (!IsActiveOwner() || !ad) return;
    const NativeAdvancedResponseInfo info = ad->GetResponseInfo();
    retryAttempt = 0;
    adState = AdState::Loaded;
    data.responseId = info.ResponseId;
    data.mediationAdapter = info.MediationAdapterClassName;
    RaiseOnMainThread(&AdUnit::OnAdLoaded, AdLoadedData(Self()));
}

void AdUnitNativeAdvancedAdmob::OnNativeAdFailedToLoad(const std::string& errorMessage) {
    if (!IsActiveOwner()) return;
    adState = AdState::Failed;
    RaiseOnMainThread(&AdUnit::OnAdLoadFailed, AdLoadFailedData(Self(), errorMessage, 0));
    // Released only after the failure has been recorded under this unit's ownership. A waiting
    // unit may now take the controller, and this one has to acquire it again on its retry.
    _controller->Release(this);
    RetryRequestAds();
}

void AdUnitNativeAdvancedAdmob::OnNativeAdClicked() {
    if (IsActiveOwner()) HandleOnAdClicked();
}

void AdUnitNativeAdvancedAdmob::OnNativeAdPaid(double revenue, const std::string& currencyCode) {
    if (!IsActiveOwner()) return;
    RaiseOnMainThread(&AdUnit::OnAdPaid, AdPaidData(Self(), revenue, "", currencyCode));
}

}  // namespace Veltra::AdsModule
