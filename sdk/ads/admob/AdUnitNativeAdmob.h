#pragma once
// The Admob unit of native ads: it loads one native ad and draws its icon
// and headline into a panel the caller gives (a scene object holding a UI
// image and a UI text, in itself or among its children). It is shown only
// through the ads service's native entry with a panel, never through the
// plain show, which answers false. Hiding keeps the native ad, so it can be
// drawn into another panel; destroying it destroys the panel and loads a
// new ad after the back-off.
#include "engine/core/Ref.h"
#include "sdk/ads/admob/AdUnitAdmob.h"

namespace eng {
class GameObject;
}

namespace Veltra::AdsModule {

class AdUnitNativeAdmob : public AdUnitAdmob {
public:
    AdsModule::AdType AdType() const override { return AdType::NativeAds; }
    // Starts inactive: there is nothing to draw into until a panel is given.
    void Initialize(const AdUnitId& adUnitId) override;
    void RequestAds() override;
    bool Ready() override;
    // Shows nothing: answers false.
    void Show(AdPlacement placement, ShowCallback callback) override;
    void Hide() override;
    void DestroyAd() override;
    void HandleOnAdLoaded(const std::optional<svc::AdmobResponseInfo>& responseInfo) override;
    virtual void HandleOnNativeAdLoaded(svc::AdmobAd nativeAd);

    // Draws the loaded ad into `adObject` and answers at once (posted):
    // true when the ad is on screen. A panel lacking its image or text
    // answers false and is left as it was.
    void ShowNativeAds(eng::GameObject* adObject, ShowCallback callback);

    svc::AdmobAd NativeView() const { return nativeView; }
    eng::GameObject* AdObject() const { return adObject.get(); }

private:
    svc::AdmobAd nativeView = 0;
    eng::Ref<eng::GameObject> adObject;
    int request_ = 0;
};

}  // namespace Veltra::AdsModule
