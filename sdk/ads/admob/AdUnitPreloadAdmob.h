#pragma once
// Admob's preloader for app-open, interstitial and rewarded ads: the
// network keeps a buffer of ready ads per ad id (1 to 4) and refills it by
// itself after each show; the unit takes one ad out of the buffer when it
// shows. AdmobPreload is the switch, per ad type, between these units and
// the plain ones (remote "admob_preload_enabled").
//
// A preloading unit is ready whenever the buffer holds an ad. A closed or
// failed show goes back to Loaded without a new request; when the buffer
// ran out meanwhile, so that nothing is ready after the close, the unit
// requests again rather than wait for a refill that will not come.
#include <string>

#include "sdk/ads/admob/AdUnitAdmob.h"

namespace Veltra::AdsModule {

class AdmobPreload {
public:
    static constexpr const char* RemoteEnabledKey = "admob_preload_enabled";
    static bool SupportsPreload(AdType adType);
    static bool IsEnabled(AdType adType);
    // A desired buffer size held to what the preloader takes.
    static int ClampBufferSize(int size);
};

class AdUnitPreloadAdmob : public AdUnitAdmob {
public:
    void RequestAds() override;
    bool Ready() override;
    void Show(AdPlacement placement, ShowCallback callback) override;
    void Hide() override;
    void DestroyAd() override;
    void HandleOnAdFailedToShow(const svc::AdmobError& error) override;
    void HandleOnAdClosed() override;

    const std::string PreloadId() const { return adId(); }
    virtual svc::AdmobFormat PreloadFormat() const = 0;
    virtual int DesiredBufferSize() const = 0;

protected:
    virtual std::function<void()> RewardCallback() { return nullptr; }

private:
    void ShowPreloadedAd();
    void DestroyShownAd();
    // After a show: Loaded again, or, when the buffer is empty and no
    // refill is under way, a new request after the back-off.
    void AfterShow();
    void HandleOnAdPreloaded(const std::string& preloadId, const svc::AdmobResponseInfo& responseInfo);
    void HandleOnAdFailedToPreload(const std::string& preloadId, const svc::AdmobError& error);
    void HandleOnAdsExhausted(const std::string& preloadId);
    void HandleDequeueFailed();

    bool reloadHandled = false;
    bool exhausted_ = false;  // the buffer ran out since the last preloaded ad
    svc::AdmobAd shownAd = 0;
};

class AdUnitAppOpenPreloadAdmob : public AdUnitPreloadAdmob {
public:
    AdsModule::AdType AdType() const override { return AdType::AppOpenAd; }
    svc::AdmobFormat PreloadFormat() const override { return svc::AdmobFormat::AppOpen; }
    int DesiredBufferSize() const override { return 1; }
};

class AdUnitInterstitialPreloadAdmob : public AdUnitPreloadAdmob {
public:
    AdsModule::AdType AdType() const override { return AdType::Interstitial; }
    svc::AdmobFormat PreloadFormat() const override { return svc::AdmobFormat::Interstitial; }
    int DesiredBufferSize() const override;
};

class AdUnitRewardedPreloadAdmob : public AdUnitPreloadAdmob {
public:
    AdsModule::AdType AdType() const override { return AdType::Rewarded; }
    bool AdClosedResult() const override { return false; }
    svc::AdmobFormat PreloadFormat() const override { return svc::AdmobFormat::Rewarded; }
    int DesiredBufferSize() const override;
    void OnRewarded();

protected:
    std::function<void()> RewardCallback() override;
};

}  // namespace Veltra::AdsModule
