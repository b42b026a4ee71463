#pragma once
// The base of the Admob network's units, and its three plain full-screen
// units. Admob hands out one ad object per load, which carries its own
// callbacks; the base turns those callbacks into unit state and unit
// events. State changes are made in the handler; the unit's event is raised
// after it, on the main thread.
//
// The full-screen units hold at most one loaded ad. A show settles its
// callback at the close (true; rewarded ads false), at the reward (true) or
// at a display failure (false); a closed or failed ad is destroyed and the
// unit loads again from its first id after the back-off.
#include <functional>
#include <optional>

#include "sdk/ads/AdUnit.h"
#include "services/ads/AdmobSdk.h"

namespace Veltra::AdsModule {

class AdUnitAdmob : public AdUnit {
public:
    MediationType Mediation() const override { return MediationType::Admob; }
    // What a close settles the show with.
    virtual bool AdClosedResult() const { return true; }

    virtual void HandleOnAdLoaded(const std::optional<svc::AdmobResponseInfo>& responseInfo);
    // A load answer without an error object reports code -1.
    virtual void HandleOnAdFailedToLoad(const std::optional<svc::AdmobError>& error);
    virtual void HandleOnAdOpened();
    virtual void HandleOnAdFailedToShow(const svc::AdmobError& error);
    virtual void HandleOnAdClosed();
    virtual void HandleOnAdClicked();
    virtual void HandleOnAdPaid(const svc::AdmobAdValue& adValue);

    static constexpr int NoErrorCode = -1;

protected:
    AdUnitAdmob() = default;

    // The callbacks an ad object is given: opened, closed, failed to show,
    // clicked and paid, each holding the unit weakly.
    svc::AdmobAdCallbacks AdCallbacks();
    // A callable that runs `step` on this unit while it lives.
    std::function<void()> Weakly(std::function<void(AdUnitAdmob&)> step);
};

class AdUnitFullScreenAdmob : public AdUnitAdmob {
public:
    void RequestAds() override;
    bool Ready() override;
    void Show(AdPlacement placement, ShowCallback callback) override;
    void Hide() override;
    // Destroys the held ad and forgets it, so it is never destroyed twice.
    void DestroyAd() override;

    svc::AdmobAd HeldAd() const { return ad_; }

protected:
    virtual svc::AdmobFormat Format() const = 0;
    // Whether the show goes through the full-screen flag and the loading time.
    virtual bool ShowsAfterLoading() const { return true; }
    // The earned-reward callback the show passes (rewarded ads only).
    virtual std::function<void()> RewardCallback() { return nullptr; }

private:
    void OnLoadAnswer(int request, svc::AdmobAd ad, const std::optional<svc::AdmobError>& error);

    svc::AdmobAd ad_ = 0;
    int request_ = 0;  // answers of an older request are dropped
};

class AdUnitAppOpenAdmob : public AdUnitFullScreenAdmob {
public:
    AdsModule::AdType AdType() const override { return AdType::AppOpenAd; }

protected:
    svc::AdmobFormat Format() const override { return svc::AdmobFormat::AppOpen; }
    bool ShowsAfterLoading() const override { return false; }
};

class AdUnitInterstitialAdmob : public AdUnitFullScreenAdmob {
public:
    AdsModule::AdType AdType() const override { return AdType::Interstitial; }

protected:
    svc::AdmobFormat Format() const override { return svc::AdmobFormat::Interstitial; }
};

class AdUnitRewardedAdmob : public AdUnitFullScreenAdmob {
public:
    AdsModule::AdType AdType() const override { return AdType::Rewarded; }
    bool AdClosedResult() const override { return false; }
    // The reward settles the show with true.
    void OnRewarded();

protected:
    svc::AdmobFormat Format() const override { return svc::AdmobFormat::Rewarded; }
    std::function<void()> RewardCallback() override;
};

}  // namespace Veltra::AdsModule
