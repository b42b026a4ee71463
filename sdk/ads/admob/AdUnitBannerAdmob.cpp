/*
 * Manages one Admob banner view per unit, with variants for a large banner and a collapsible one.
 * RequestView builds and loads the view, and the load answer passes through the virtual
 * HandleOnAdLoaded, so each variant can add its step around the shared one. The active flag
 * records whether the banner is wanted on screen: a load that finds it false hides the view, one
 * that finds it true marks it Showing. The collapsible banner also tracks expansion and collapse,
 * because a view that has been expanded is replaced, not reused.
 */
#include "sdk/ads/admob/AdUnitBannerAdmob.h"

#include <utility>

#include "engine/platform/Screen.h"

namespace Veltra::AdsModule {

namespace {
constexpr int kMediumRectangleWidth = 300;
constexpr int kMediumRectangleHeight = 250;
// Counted in the same density-independent units as the rectangle, not in pixels.
constexpr int kLargeBannerBottomGap = 80;
}  // namespace

// ---- the banner ---------------------------------------------------------------

svc::AdmobAdSize AdUnitBannerAdmob::GetAdSize() { return svc::AdmobSdkInstance().AnchoredAdaptiveBannerSize(); }

float AdUnitBannerAdmob::GetBannerHeight() {
    return bannerView ? svc::AdmobSdkInstance().BannerHeightInPixels(bannerView) : 0.0f;
}

void AdUnitBannerAdmob::RequestView(const std::map<std::string, std::string>& extras, bool hideAtOnce) {
    auto& sdk = svc::AdmobSdkInstance();
    // The old view is destroyed first, so the unit never holds two.
    if (bannerView) sdk.DestroyBannerView(std::exchange(bannerView, 0));
    bannerView = sdk.CreateBannerView(adId(), GetAdSize());
    svc::AdmobAdCallbacks callbacks = AdCallbacks();
    callbacks.onLoaded = Weakly([](AdUnitAdmob& u) { static_cast<AdUnitBannerAdmob&>(u).OnBannerLoaded(); });
    std::weak_ptr<AdUnit> weak = weak_from_this();
    callbacks.onLoadFailed = [weak](const svc::AdmobError& error) {
        if (auto unit = std::static_pointer_cast<AdUnitAdmob>(weak.lock())) unit->HandleOnAdFailedToLoad(error);
    };
    // Callbacks, state and OnStartRequestAd all come before the load, so an early answer finds its
    // handlers and is not overwritten by Requesting.
    sdk.SetCallbacks(bannerView, callbacks);
    if (hideAtOnce) sdk.HideBannerView(bannerView);
    adState = AdState::Requesting;
    OnStartRequestAd();
    sdk.LoadBannerView(bannerView, extras);
}

void AdUnitBannerAdmob::RequestAds() {
    if (RequestInFlightOrReady()) return;
    if (!PreCheck()) {
        RetryRequestAds();
        return;
    }
    RequestView({}, false);
}

void AdUnitBannerAdmob::OnBannerLoaded() {
    HandleOnAdLoaded(bannerView ? svc::AdmobSdkInstance().GetResponseInfo(bannerView) : std::nullopt);
}

void AdUnitBannerAdmob::ShowView() {
    if (bannerView) svc::AdmobSdkInstance().ShowBannerView(bannerView);
}

void AdUnitBannerAdmob::HideView() {
    if (bannerView) svc::AdmobSdkInstance().HideBannerView(bannerView);
}

void AdUnitBannerAdmob::Show(AdPlacement placement, ShowCallback callback) {
    // Stored even when the show is then refused.
    placement_ = placement;
    // Every other state is answered with false, Showing included.
    if (adState != AdState::Loaded && adState != AdState::Hidden) {
        AnswerLater(callback, false);
        return;
    }
    active = true;
    adState = AdState::Showing;
    OnStartShowAd();
    ShowView();
    AnswerLater(callback, true);
}

void AdUnitBannerAdmob::Hide() {
    active = false;
    if (adState == AdState::Hidden) return;
    HideView();
    adState = AdState::Hidden;
}

void AdUnitBannerAdmob::DestroyAd() {
    active = false;
    if (adState == AdState::Destroyed) return;
    if (bannerView) svc::AdmobSdkInstance().DestroyBannerView(std::exchange(bannerView, 0));
    adState = AdState::Destroyed;
}

void AdUnitBannerAdmob::HandleOnAdLoaded(const std::optional<svc::AdmobResponseInfo>& responseInfo) {
    // The base call must come first: it sets Loaded, and without that a refresh of a Hidden banner
    // would make Hide return early and leave the view unhidden.
    AdUnitAdmob::HandleOnAdLoaded(responseInfo);
    // Each refresh of the view comes here again.
    if (!active)
        Hide();
    else
        adState = AdState::Showing;
}

// ---- the large banner -------------------------------------------------------

void AdUnitLargeBannerAdmob::Initialize(const AdUnitId& adUnitId) {
    AdUnitBannerAdmob::Initialize(adUnitId);
    active = false;
}

svc::AdmobAdSize AdUnitLargeBannerAdmob::GetAdSize() { return svc::AdmobSdkInstance().MediumRectangleSize(); }

// Centres the rectangle and keeps it above the bottom gap. The view's pixel width gives the
// density: 900 px over 300 is 3, so a 1080 by 2400 screen is 360 by 800 units, x is (360 - 300) /
// 2 = 30 and y is 800 - 250 - 80 = 470.
std::pair<int, int> AdUnitLargeBannerAdmob::PositionFor(float viewWidthPx, float screenWidthPx, float screenHeightPx) {
    const float scale = viewWidthPx / kMediumRectangleWidth;
    // A zero width would lead to a division by zero below; written this way, the test catches NaN
    // as well.
    if (!(scale > 0)) return {0, 0};
    const float x = (screenWidthPx / scale - kMediumRectangleWidth) * 0.5f;
    const float y = screenHeightPx / scale - kMediumRectangleHeight - kLargeBannerBottomGap;
    return {static_cast<int>(x), static_cast<int>(y)};
}

void AdUnitLargeBannerAdmob::HandleOnAdLoaded(const std::optional<svc::AdmobResponseInfo>& responseInfo) {
    if (bannerView) {
        auto& sdk = svc::AdmobSdkInstance();
        const auto [x, y] = PositionFor(sdk.BannerWidthInPixels(bannerView), static_cast<float>(eng::Screen::Width()),
                                        static_cast<float>(eng::Screen::Height()));
        // Set again at each load, since the scale is taken from the view's current width.
        sdk.SetBannerPosition(bannerView, x, y);
    }
    AdUnitBannerAdmob::HandleOnAdLoaded(responseInfo);
}

// ---- the collapsible banner -------------------------------------------------

void AdUnitCollapsibleBannerAdmob::RequestAds() {
    switch (adState) {
        case AdState::Requesting:
        case AdState::Loaded:
        case AdState::Hidden: return;
        case AdState::Showing:
            if (!_needsReload) return;
            // Collapsed without a hide in between: replaced by a fresh one.
            _needsReload = false;
            // Moves the state on to Destroyed and clears active, so the replacement stays hidden
            // until a Show asks for it.
            DestroyAd();
            break;
        default: break;
    }
    if (!PreCheck()) {
        RetryRequestAds();
        return;
    }
    _isExpanded = false;
    _needsReload = false;
    // The view is hidden before it loads, so nothing appears until ShowView is called.
    RequestView({{"collapsible", "bottom"}}, true);
}

void AdUnitCollapsibleBannerAdmob::HandleOnAdLoaded(const std::optional<svc::AdmobResponseInfo>& responseInfo) {
    AdUnitBannerAdmob::HandleOnAdLoaded(responseInfo);
    // Needed because RequestView hid the view; the base only sets the state to Showing.
    if (active) ShowView();
}

void AdUnitCollapsibleBannerAdmob::HandleOnAdOpened() {
    _isExpanded = true;
    AdUnitBannerAdmob::HandleOnAdOpened();
}

void AdUnitCollapsibleBannerAdmob::HandleOnAdClosed() {
    // A collapse does not end the show: the state stays Showing and the view is kept. The mark
    // makes the next RequestAds, Show or Hide replace it.
    _isExpanded = false;
    _needsReload = true;
    if (OnAdClosed.HasListeners()) OnAdClosed.Invoke(AdClosedData(Self()));
}

void AdUnitCollapsibleBannerAdmob::Show(AdPlacement placement, ShowCallback callback) {
    placement_ = placement;
    switch (adState) {
        case AdState::NotStart:
        case AdState::Failed:
        case AdState::Destroyed:
            // The answer is false even though a load may start here, because nothing can be shown
            // yet.
            RequestAds();
            return AnswerLater(callback, false);
        case AdState::Loaded:
        case AdState::Hidden:
            active = true;
            adState = AdState::Showing;
            OnStartShowAd();
            ShowView();
            return AnswerLater(callback, true);
        case AdState::Showing:
            if (!_needsReload) {
                active = true;
                ShowView();
                return AnswerLater(callback, true);
            }
            // Back after a collapse: a fresh banner shows itself once loaded.
            _needsReload = false;
            DestroyAd();
            // Must follow DestroyAd, which clears active; otherwise the fresh banner would be
            // hidden as soon as it loaded.
            active = true;
            RetryRequestAds();
            return AnswerLater(callback, false);
        default: return AnswerLater(callback, false);
    }
}

void AdUnitCollapsibleBannerAdmob::Hide() {
    active = false;
    // While a load is in flight, clearing active is enough: HandleOnAdLoaded then hides the
    // banner.
    if (adState == AdState::Requesting || adState == AdState::Closed || adState == AdState::Hidden ||
        adState == AdState::Destroyed)
        return;
    if (_isExpanded) {
        // An expanded banner is never kept.
        _isExpanded = false;
        _needsReload = false;
        HideView();
        // Destroying before the retry matters, because RequestAds returns at once for a state such
        // as Hidden or Loaded.
        DestroyAd();
        RetryRequestAds();
        return;
    }
    HideView();
    // Collapsed earlier, so this view has had its use and a new one is requested; a banner that
    // was never expanded is just kept as Hidden.
    if (_needsReload) {
        _needsReload = false;
        DestroyAd();
        RetryRequestAds();
        return;
    }
    adState = AdState::Hidden;
}

}  // namespace Veltra::AdsModule
