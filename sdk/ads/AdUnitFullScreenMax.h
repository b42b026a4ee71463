#pragma once
// The Max network's full-screen units: app-open, interstitial and rewarded.
// They load one ad at a time, answer ready while the network holds it, and
// show it over the game; the show callback is settled at the close (true),
// at a display failure (false), or for rewarded ads at the reward (true) or
// a close without one (false). Hiding parks a ready ad without the network.
//
// Interstitial and rewarded shows raise the full-screen flag and reach the
// network after the configured loading time ("time_show_loading_ads"); the
// interstitial is shown with its placement's name as the label.
#include "sdk/ads/AdUnitMax.h"

namespace Veltra::AdsModule {

class AdUnitFullScreenMax : public AdUnitMax {
public:
    void Initialize(const AdUnitId& adUnitId) override;
    void RequestAds() override;
    bool Ready() override;
    void Show(AdPlacement placement, ShowCallback callback) override;
    void Hide() override;
    void DestroyAd() override;

protected:
    // Whether the show goes through the full-screen flag and the loading time.
    virtual bool ShowsAfterLoading() const { return true; }
    // The label the network is given with the show.
    virtual std::string PlacementLabel() const { return {}; }
};

class AdUnitAppOpenMax : public AdUnitFullScreenMax {
public:
    AdsModule::AdType AdType() const override { return AdType::AppOpenAd; }

protected:
    svc::MaxAdFormat Format() const override { return svc::MaxAdFormat::AppOpen; }
    bool ShowsAfterLoading() const override { return false; }
};

class AdUnitInterstitialMax : public AdUnitFullScreenMax {
public:
    AdsModule::AdType AdType() const override { return AdType::Interstitial; }

protected:
    svc::MaxAdFormat Format() const override { return svc::MaxAdFormat::Interstitial; }
    std::string PlacementLabel() const override;
};

class AdUnitRewardedMax : public AdUnitFullScreenMax {
public:
    ~AdUnitRewardedMax() override;
    AdsModule::AdType AdType() const override { return AdType::Rewarded; }
    bool AdClosedResult() const override { return false; }
    void Initialize(const AdUnitId& adUnitId) override;

protected:
    svc::MaxAdFormat Format() const override { return svc::MaxAdFormat::Rewarded; }
    void UnregisterCallbacks() override;
    void OnAdReceivedRewardEvent(const std::string& id, const svc::MaxReward& reward, const svc::MaxAdInfo& adInfo);

private:
    eng::EventToken rewardToken_ = 0;
};

}  // namespace Veltra::AdsModule
