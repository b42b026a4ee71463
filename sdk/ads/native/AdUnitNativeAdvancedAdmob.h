#pragma once
// The first-generation unit of the format NativeAdsAdvanced under the Admob
// mediation: the shared NativeAdvancedAdController loads the ad, and the
// unit shows it in its NativeAdvancedFullscreenView. The running
// configuration's factory row for the format makes the second-generation
// unit; this one is registered by its type name (AdUnitFactory) and made
// for a configuration that names it.
//
// A unit drives the controller only while it holds its ownership token: a
// second unit keeps retrying until the first gives it up (a failed load,
// DestroyAd, Teardown). The show callback answers true once the view has
// been closed, false when no ad was ready, the controller lost its ad
// before the show ran, or the Java side could not show it.
#include "engine/core/Ref.h"
#include "sdk/ads/admob/AdUnitAdmob.h"
#include "sdk/ads/native/NativeAdvancedAdController.h"
#include "sdk/ads/native/NativeAdvancedFullscreenView.h"

namespace Veltra::AdsModule {

class AdUnitNativeAdvancedAdmob : public AdUnitAdmob {
public:
    static constexpr const char* TypeName = "AdUnitNativeAdvancedAdmob";
    // The content path of a view template (an object carrying a
    // NativeAdvancedFullscreenView); without one the view builds its default layout.
    static constexpr const char* ViewTemplatePath = "VeltraAds/NativeAdvancedFullscreenView";

    ~AdUnitNativeAdvancedAdmob() override;

    AdsModule::AdType AdType() const override { return AdType::NativeAdsAdvanced; }
    void RequestAds() override;
    bool Ready() override;
    void Show(AdPlacement placement, ShowCallback callback) override;
    void Hide() override;
    void DestroyAd() override;
    void Teardown() override;

    bool IsActiveOwner() const;
    NativeAdvancedFullscreenView* FullscreenView() const { return _fullscreenView.get(); }

    // The controller's events, as the unit hears them.
    void OnNativeAdLoaded(const std::shared_ptr<NativeAdvancedAd>& ad);
    void OnNativeAdFailedToLoad(const std::string& errorMessage);
    void OnNativeAdClicked();
    void OnNativeAdPaid(double revenue, const std::string& currencyCode);
    void OnFullscreenViewClosed();

private:
    void Subscribe();
    void EnsureFullscreenView();
    void Present(const ShowCallback& callback);

    eng::Ref<NativeAdvancedAdController> _controller;
    eng::Ref<NativeAdvancedFullscreenView> _fullscreenView;
    ControllerHooks hooks_;
};

}  // namespace Veltra::AdsModule
