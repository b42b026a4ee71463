#pragma once
// The Max network's ad views, which stay on screen beside the game: the
// banner (bottom centre, loaded and refreshed by the network itself once
// created) and the medium rectangle. Each loaded callback shows the view
// when the unit is active and hides it otherwise.
#include "sdk/ads/AdUnitMax.h"

namespace Veltra::AdsModule {

class AdUnitAdViewMax : public AdUnitMax {
public:
    void Hide() override;
    void DestroyAd() override;

protected:
    void Initialize(const AdUnitId& adUnitId) override;
};

class AdUnitBannerMax : public AdUnitAdViewMax, public IAdUnitBanner {
public:
    // A banner that shows itself before any show request logs as a banner,
    // not under the first placement's name.
    AdUnitBannerMax() { placement_ = AdPlacement::Banner; }
    AdsModule::AdType AdType() const override { return AdType::Banner; }
    void RequestAds() override;
    // A banner may be picked before it has loaded: Show answers by state.
    bool Ready() override { return true; }
    void Show(AdPlacement placement, ShowCallback callback) override;
    float GetBannerHeight() override;

protected:
    svc::MaxAdFormat Format() const override { return svc::MaxAdFormat::Banner; }
    void HandleOnAdLoaded(const std::string& id, const svc::MaxAdInfo& adInfo) override;
};

class AdUnitMRECMax : public AdUnitAdViewMax {
public:
    // Marked shown at its first load before any show request: its
    // placement is the one that shows MRECs.
    AdUnitMRECMax() { placement_ = AdPlacement::Native; }
    AdsModule::AdType AdType() const override { return AdType::MREC; }
    void Initialize(const AdUnitId& adUnitId) override;
    void RequestAds() override;
    bool Ready() override;
    void Show(AdPlacement placement, ShowCallback callback) override;

    svc::MaxAdViewPosition mrecPos = svc::MaxAdViewPosition::BottomCenter;
    float mrecPosY = 0;

    // Where an MREC is created when mrecPosY is not 0, in density-independent
    // units: centred across the safe area, above the bottom by 50 (90 on a
    // tablet) plus mrecPosY scaled to a 1920-pixel screen.
    static svc::MaxRect PositionFor(float mrecPosY, float safeWidthPx, float safeHeightPx, float screenHeightPx,
                                    float density, bool tablet);

protected:
    svc::MaxAdFormat Format() const override { return svc::MaxAdFormat::MRec; }
    void HandleOnAdLoaded(const std::string& id, const svc::MaxAdInfo& adInfo) override;
};

}  // namespace Veltra::AdsModule
