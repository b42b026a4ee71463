#pragma once
// The Admob units that keep an ad view on screen beside the game: the
// adaptive banner along the bottom, the large banner (a medium rectangle
// centred with its bottom edge 80 units above the screen's bottom, under
// the game's popups) and the collapsible banner, which the network may show
// expanded and the user collapses back to a small banner.
//
// A banner loads hidden unless it is active. When the player comes back
// from the content a banner opened, the banner is destroyed (which clears
// `active`) and requested again; the new one stays hidden until the game
// shows it again.
#include <map>
#include <string>

#include "sdk/ads/admob/AdUnitAdmob.h"

namespace Veltra::AdsModule {

class AdUnitBannerAdmob : public AdUnitAdmob, public IAdUnitBanner {
public:
    // A banner that shows itself before any show request logs as a banner.
    AdUnitBannerAdmob() { placement_ = AdPlacement::Banner; }
    AdsModule::AdType AdType() const override { return AdType::Banner; }
    void RequestAds() override;
    // A banner may be picked before it has loaded: Show answers by state.
    bool Ready() override { return true; }
    void Show(AdPlacement placement, ShowCallback callback) override;
    void Hide() override;
    void DestroyAd() override;
    void HandleOnAdLoaded(const std::optional<svc::AdmobResponseInfo>& responseInfo) override;
    // In pixels; 0 without a view.
    float GetBannerHeight() override;
    virtual svc::AdmobAdSize GetAdSize();

    svc::AdmobAd View() const { return bannerView; }

protected:
    // A new view for the current id in place of the old one, with the six
    // callbacks, Requesting, and loaded with `extras`; hidden at once when
    // asked.
    void RequestView(const std::map<std::string, std::string>& extras, bool hideAtOnce);
    void OnBannerLoaded();
    void ShowView();
    void HideView();

    svc::AdmobAd bannerView = 0;
};

class AdUnitLargeBannerAdmob : public AdUnitBannerAdmob {
public:
    AdsModule::AdType AdType() const override { return AdType::LargeBanner; }
    // Starts hidden.
    void Initialize(const AdUnitId& adUnitId) override;
    void HandleOnAdLoaded(const std::optional<svc::AdmobResponseInfo>& responseInfo) override;
    svc::AdmobAdSize GetAdSize() override;

    // Where the medium rectangle goes, in the view's units, for a view
    // `viewWidthPx` pixels wide on a screen of that many pixels: centred,
    // its bottom edge 80 units above the screen's bottom.
    static std::pair<int, int> PositionFor(float viewWidthPx, float screenWidthPx, float screenHeightPx);
};

class AdUnitCollapsibleBannerAdmob : public AdUnitBannerAdmob {
public:
    AdsModule::AdType AdType() const override { return AdType::CollapsibleBanner; }
    bool Ready() override { return adState != AdState::Requesting; }
    void RequestAds() override;
    void HandleOnAdLoaded(const std::optional<svc::AdmobResponseInfo>& responseInfo) override;
    void HandleOnAdOpened() override;
    // The user collapsed the expanded banner: it stays on screen, and is
    // replaced by a fresh one before it is shown again.
    void HandleOnAdClosed() override;
    void Show(AdPlacement placement, ShowCallback callback) override;
    void Hide() override;

    bool IsExpanded() const { return _isExpanded; }
    bool NeedsReload() const { return _needsReload; }

private:
    bool _isExpanded = false;
    bool _needsReload = false;
};

}  // namespace Veltra::AdsModule
