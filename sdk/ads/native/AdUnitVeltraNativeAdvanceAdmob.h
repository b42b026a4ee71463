#pragma once
// The unit of the format NativeAdsAdvanced under the Admob mediation: the
// full-screen native ad drawn by the app's Java side, shown after an
// interstitial or a rewarded ad. The one controller is shared by every unit
// of the format; a unit uses it while it holds it. The show callback
// answers true once the native ad has closed, false when none was ready.
// After a close the Java object is destroyed, so the next request goes to a
// new one, configured again before it loads.
#include "sdk/ads/admob/AdUnitAdmob.h"
#include "sdk/ads/native/VeltraNativeAdvanceAd.h"

namespace Veltra::AdsModule {

class AdUnitVeltraNativeAdvanceAdmob : public AdUnitAdmob {
public:
    static constexpr const char* LoadRemoteKey = "load_native_advanced_ads_segment";
    static constexpr const char* CloseDelayKey = "time_to_show_native_advanced_close_button_segment";
    static constexpr const char* CloseFakeDelayKey = "time_show_native_advanced_close_button_fake_segment";
    static constexpr const char* StyleKey = "native_advanced_style";

    float closeDelay = 5;
    float closeFakeDelay = 3;
    bool showCountdown = true;
    NativeAdvancedStyle style;

    ~AdUnitVeltraNativeAdvanceAdmob() override;

    AdsModule::AdType AdType() const override { return AdType::NativeAdsAdvanced; }
    // Reads the close delays and the style from remote configuration once;
    // a style that cannot be read keeps the current one, with a console line.
    void Initialize(const AdUnitId& adUnitId) override;
    void RequestAds() override;
    bool Ready() override;
    void Show(AdPlacement placement, ShowCallback callback) override;
    void Hide() override;
    void DestroyAd() override;
    void Teardown() override;

    bool IsActiveOwner() const;

private:
    void Subscribe();
    void OnLoaded();
    void OnFailed(const std::string& error);
    void OnClosed();
    void OnClicked();
    void OnPaid(double revenue, const std::string& currencyCode);

    eng::Ref<VeltraNativeAdvanceAdController> _controller;
    ControllerHooks hooks_;
};

}  // namespace Veltra::AdsModule
