/*
 * Keeps the Max ad views in step with their units: a view is created for an ad id, then shown,
 * hidden or destroyed through that id. registedId remembers which id has a view, so RequestAds
 * creates one only when the id changed. The active flag, set by Show and cleared by Hide and
 * DestroyAd, decides at each load whether the unit counts as on screen or is hidden.
 */
#include "sdk/ads/AdUnitAdViewMax.h"

#include "engine/platform/Screen.h"
#include "sdk/ads/VeltraAds.h"

namespace Veltra::AdsModule {

void AdUnitAdViewMax::Initialize(const AdUnitId& adUnitId) {
    AdUnit::Initialize(adUnitId);
    RegisterCallbacks(false);
}

void AdUnitAdViewMax::Hide() {
    // Cleared even when the view is already hidden, so a load that arrives later does not bring it
    // back.
    active = false;
    if (adState == AdState::Hidden) return;
    svc::MaxSdkInstance().HideAdView(Format(), adId());
    adState = AdState::Hidden;
}

void AdUnitAdViewMax::DestroyAd() {
    active = false;
    if (adState == AdState::Destroyed) return;
    svc::MaxSdkInstance().DestroyAdView(Format(), adId());
    // Forgetting the id lets the next RequestAds create a view for the same id again; otherwise
    // the banner would take the view as existing and return.
    registedId.clear();
    adState = AdState::Destroyed;
}

// ---- banner -------------------------------------------------------------------

void AdUnitBannerMax::RequestAds() {
    if (RequestInFlightOrReady()) return;
    if (!PreCheck()) {
        RetryRequestAds();
        return;
    }
    // A view for this id exists and the network keeps loading it, so there is nothing to ask for.
    if (registedId == adId()) return;
    OnStartRequestAd();
    auto& sdk = svc::MaxSdkInstance();
    // The waterfall may have moved on, so adId() names the new view and only registedId still
    // names the old one.
    if (!registedId.empty()) sdk.DestroyAdView(Format(), registedId);
    sdk.CreateAdView(Format(), adId(), svc::MaxAdViewPosition::BottomCenter);
    registedId = adId();
}

void AdUnitBannerMax::Show(AdPlacement placement, ShowCallback callback) {
    placement_ = placement;
    active = true;
    // Ready is true in every state, so this is the real gate. A refused show leaves active set,
    // and the next load puts the banner on screen.
    if (adState != AdState::Loaded && adState != AdState::Hidden) {
        AnswerLater(callback, false);
        return;
    }
    OnStartShowAd();
    svc::MaxSdkInstance().ShowAdView(Format(), adId());
    adState = AdState::Showing;
    AnswerLater(callback, true);
}

float AdUnitBannerMax::GetBannerHeight() { return svc::MaxSdkInstance().GetAdViewLayout(Format(), adId()).height; }

void AdUnitBannerMax::HandleOnAdLoaded(const std::string& id, const svc::MaxAdInfo& adInfo) {
    // Callbacks carry their ad id; one for another unit or an earlier waterfall step is dropped
    // here.
    if (id != adId()) return;
    AdUnitMax::HandleOnAdLoaded(id, adInfo);
    if (active)
        Show(Placement(), nullptr);
    else
        Hide();
}

// ---- MREC ---------------------------------------------------------------------

void AdUnitMRECMax::Initialize(const AdUnitId& adUnitId) {
    AdUnitAdViewMax::Initialize(adUnitId);
    const VeltraAdsConfig* config = VeltraAds::Config();
    // Without a configuration the default-constructed one supplies the offset.
    mrecPosY = config ? config->nativePosY : VeltraAdsConfig().nativePosY;
}

svc::MaxRect AdUnitMRECMax::PositionFor(float posY, float safeWidthPx, float safeHeightPx, float screenHeightPx,
                                        float density, bool tablet) {
    const float t = tablet ? 90.0f : 50.0f;
    svc::MaxRect at;
    // The view measures 300 by 250 units. A phone with a 1080 by 1920 pixel safe area and screen,
    // density 3 and posY 100 gives x = (360 - 300) / 2 = 30 and y = 640 - 250 - (50 + 100) = 240,
    // counted from the top.
    at.x = (safeWidthPx / density - 300.0f) * 0.5f;
    at.y = safeHeightPx / density - 250.0f - (t + posY * (screenHeightPx / 1920.0f));
    return at;
}

void AdUnitMRECMax::RequestAds() {
    if (RequestInFlightOrReady()) return;
    if (!PreCheck()) {
        RetryRequestAds();
        return;
    }
    // When the id already has a view, only the state changes and the load timer keeps its earlier
    // start.
    if (registedId != adId()) {
        OnStartRequestAd();
        auto& sdk = svc::MaxSdkInstance();
        if (!registedId.empty()) sdk.DestroyAdView(Format(), registedId);
        // Exactly 0 means no offset: the view is anchored at mrecPos instead of at computed
        // coordinates.
        if (mrecPosY != 0) {
            const eng::Rect safe = eng::Screen::SafeArea();
            const svc::MaxRect at = PositionFor(mrecPosY, safe.width, safe.height,
                                                static_cast<float>(eng::Screen::Height()), sdk.ScreenDensity(),
                                                sdk.IsTablet());
            sdk.CreateAdView(Format(), adId(), at.x, at.y);
        } else {
            sdk.CreateAdView(Format(), adId(), mrecPos);
        }
        registedId = adId();
    }
    adState = AdState::Requesting;
}

bool AdUnitMRECMax::Ready() { return adState == AdState::Loaded || adState == AdState::Hidden; }

void AdUnitMRECMax::Show(AdPlacement placement, ShowCallback callback) {
    placement_ = placement;
    active = true;
    // Taken before the state moves to Showing, which is not ready.
    const bool ready = Ready();
    if (ready) {
        OnStartShowAd();
        svc::MaxSdkInstance().ShowAdView(Format(), adId());
        adState = AdState::Showing;
    }
    AnswerLater(callback, ready);
}

void AdUnitMRECMax::HandleOnAdLoaded(const std::string& id, const svc::MaxAdInfo& adInfo) {
    if (id != adId()) return;
    AdUnitMax::HandleOnAdLoaded(id, adInfo);
    if (!active) {
        Hide();
        return;
    }
    // Set after the base handler so that Showing is the state that remains. Ready then answers
    // false until the view is hidden or loaded anew.
    adState = AdState::Showing;
}

}  // namespace Veltra::AdsModule
