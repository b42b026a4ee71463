#pragma once
// The one driver of the first-generation native ad bridge: it initialises
// the Java class with an ad unit id, asks it to load, receives its callback
// messages on its own persistent scene object ("NativeAdvancedAdController",
// the name the Java class addresses), keeps the loaded NativeAdvancedAd,
// retries failed loads by itself (2, 4, 8, 16, 32 s; the sixth failure in a
// row stops) and re-publishes every event. Units share it through its
// ownership token and drive it only while they hold it.
//
// A load the Java side cannot take (no such class on a desktop without the
// app's Android part) is reported as a failed load, like one the network
// refused.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Teardown.h"
#include "sdk/ads/native/NativeAdvancedAd.h"

namespace Veltra::AdsModule {

class NativeAdvancedAdController : public eng::Component {
public:
    static constexpr const char* ObjectName = "NativeAdvancedAdController";
    static constexpr int MaxRetryAttempt = 5;
    // Game seconds between DestroyAd(true) and the new load.
    static constexpr float ReloadDelay = 0.5f;

    eng::Event<const std::shared_ptr<NativeAdvancedAd>&> OnAdLoaded;
    eng::Event<const std::string&> OnAdFailedToLoad;
    eng::Event<> OnAdOpened;
    eng::Event<> OnAdClosed;
    eng::Event<> OnAdClicked;
    eng::Event<double, const std::string&> OnAdPaid;  // value in currency units, currency code
    eng::Event<> OnAdImpression;

    // The controller; made on its own persistent object when there is none.
    static NativeAdvancedAdController* Instance();
    static NativeAdvancedAdController* Existing() { return _instance.get(); }
    static void RegisterMethods(eng::MethodTable& m);

    bool TryAcquire(const void* owner) { return _owner.TryAcquire(owner); }
    void Release(const void* owner) { _owner.Release(owner); }
    bool IsOwnedBy(const void* owner) const { return _owner.IsOwnedBy(owner); }

    bool IsLoaded() const { return _currentAd && _currentAd->IsLoaded(); }
    bool IsLoading() const { return _isLoading; }
    const std::shared_ptr<NativeAdvancedAd>& CurrentAd() const { return _currentAd; }
    int RetryAttempt() const { return _retryAttempt; }
    const std::string& AdUnitId() const { return _adUnitId; }

    void Initialize(const std::string& adUnitId);
    // Refused without an id or while a load runs.
    void LoadAd();
    // The current ad when it is loaded; otherwise none, with a warning.
    std::shared_ptr<NativeAdvancedAd> GetAd();
    // Destroys and forgets the current ad; with `loadNew` a new load follows
    // ReloadDelay seconds later.
    void DestroyAd(bool loadNew);
    void LoadAdWithDelay(float delay);

    // The Java class's callbacks.
    void OnNativeAdLoaded(std::string message);
    void OnNativeAdFailedToLoad(std::string errorMessage);
    void OnNativeAdOpened(std::string message);
    void OnNativeAdClosed(std::string message);
    void OnNativeAdClicked(std::string message);
    // "<micros>|<currency>": too few parts are ignored, an unreadable value
    // is an error line.
    void OnNativeAdPaid(std::string message);
    void OnNativeAdImpression(std::string message);

    void Awake() override;
    void OnDestroy() override;

private:
    std::string _adUnitId;
    // Shared with the views showing it; a destroyed record only reads as not loaded.
    std::shared_ptr<NativeAdvancedAd> _currentAd;
    bool _isLoading = false;
    int _retryAttempt = 0;
    OwnershipToken _owner;

    static inline eng::Ref<NativeAdvancedAdController> _instance;
    static inline const int instanceTeardown = eng::AtTeardown([] { _instance = nullptr; });
};

}  // namespace Veltra::AdsModule
