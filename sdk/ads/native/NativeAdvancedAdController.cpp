/*
 * Turns load requests into bridge calls, and the Java class's callback messages into ad state and
 * events. Initialize must come before LoadAd, which only logs an error while the ad unit id is
 * empty. A request sets _isLoading; its answer normally comes later through OnNativeAdLoaded or
 * OnNativeAdFailedToLoad, which clear the flag, replace or drop _currentAd and tell the listeners.
 * A failure also counts up _retryAttempt and schedules the next LoadAd, so one request can go
 * through several attempts without its caller.
 */
#include "sdk/ads/native/NativeAdvancedAdController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/Culture.h"

namespace Veltra::AdsModule {

namespace {

constexpr const char* kPrefix = "Ads:Veltra ShowNativeAdvanced [NativeAdvancedAdController] ";

void Info(const std::string& text) { eng::Log::Info(kPrefix + text); }
void Warning(const std::string& text) { eng::Log::Warning(kPrefix + text); }
void Error(const std::string& text) { eng::Log::Error(kPrefix + text); }

}  // namespace

NativeAdvancedAdController* NativeAdvancedAdController::Instance() {
    if (NativeAdvancedAdController* controller = _instance.get()) return controller;
    eng::GameObject* object = eng::GameObject::Create(ObjectName);
    auto* controller = object->AddComponent<NativeAdvancedAdController>();
    eng::DontDestroyOnLoad(object);
    _instance = controller;
    return controller;
}

// The strings are the message names the handlers answer to: a handler can be renamed, but its
// string must stay as the sender writes it.
void NativeAdvancedAdController::RegisterMethods(eng::MethodTable& m) {
    m.Add("OnNativeAdLoaded", &NativeAdvancedAdController::OnNativeAdLoaded);
    m.Add("OnNativeAdFailedToLoad", &NativeAdvancedAdController::OnNativeAdFailedToLoad);
    m.Add("OnNativeAdOpened", &NativeAdvancedAdController::OnNativeAdOpened);
    m.Add("OnNativeAdClosed", &NativeAdvancedAdController::OnNativeAdClosed);
    m.Add("OnNativeAdClicked", &NativeAdvancedAdController::OnNativeAdClicked);
    m.Add("OnNativeAdPaid", &NativeAdvancedAdController::OnNativeAdPaid);
    m.Add("OnNativeAdImpression", &NativeAdvancedAdController::OnNativeAdImpression);
}

void NativeAdvancedAdController::Awake() {
    // A second controller removes its whole object and leaves _instance alone, so the state stays
    // with the first one.
    if (NativeAdvancedAdController* other = _instance.get(); other && other != this) {
        eng::Destroy(gameObject());
        return;
    }
    _instance = this;
    eng::DontDestroyOnLoad(gameObject());
}

void NativeAdvancedAdController::OnDestroy() {
    // Views may hold this ad through their own pointers. Destroy makes IsLoaded false for them
    // too, which dropping the pointer here would not.
    if (_currentAd) {
        _currentAd->Destroy();
        _currentAd.reset();
    }
    // A duplicate removed by Awake also passes here and must not clear the reference to the live
    // controller.
    if (_instance.get() == this) _instance = nullptr;
}

void NativeAdvancedAdController::Initialize(const std::string& adUnitId) {
    _adUnitId = adUnitId;
    NativeAdvancedAdBridge::Initialize(adUnitId, gameObject()->name);
    Info("Initialized with adUnitId: " + adUnitId);
}

void NativeAdvancedAdController::LoadAd() {
    if (_adUnitId.empty()) {
        Error("Ad unit ID is not set. Call Initialize first.");
        return;
    }
    if (_isLoading) {
        eng::Log::Warning("Ads:Veltra ShowNativeAdvanced[NativeAdvancedAdController] Ad is already loading.");
        return;
    }
    // Set before the bridge is called, so an answer that comes during the call clears the flag
    // last and loading does not stay on.
    _isLoading = true;
    if (!NativeAdvancedAdBridge::Load()) {
        // The Java side never got the request: nothing will answer it, so
        // it fails here as a refused load would.
        OnNativeAdFailedToLoad("the native ad bridge could not take the load request");
        return;
    }
    Info("Loading ad...");
}

std::shared_ptr<NativeAdvancedAd> NativeAdvancedAdController::GetAd() {
    if (IsLoaded()) return _currentAd;
    Warning("No ad is loaded.");
    return nullptr;
}

void NativeAdvancedAdController::DestroyAd(bool loadNew) {
    if (_currentAd) {
        _currentAd->Destroy();
        _currentAd.reset();
    }
    // LoadAd checks again when the delay ends, so a load started in the meantime makes this one a
    // logged refusal.
    if (loadNew) Invoke([this] { LoadAd(); }, ReloadDelay);
}

void NativeAdvancedAdController::LoadAdWithDelay(float delay) {
    if (delay <= 0) {
        LoadAd();
        return;
    }
    Invoke([this] { LoadAd(); }, delay);
}

void NativeAdvancedAdController::OnNativeAdLoaded(std::string) {
    _isLoading = false;
    _retryAttempt = 0;
    // The constructor copies what the Java object holds at this moment, so the record is made
    // inside the callback, before listeners run.
    _currentAd = std::make_shared<NativeAdvancedAd>();
    Info("Ad loaded successfully.");
    OnAdLoaded.Invoke(_currentAd);
}

void NativeAdvancedAdController::OnNativeAdFailedToLoad(std::string errorMessage) {
    _currentAd.reset();
    _isLoading = false;
    Warning("Ad failed to load: " + errorMessage);
    OnAdFailedToLoad.Invoke(errorMessage);
    // Counted after the listeners have heard of the failure and before the limit is tested: the
    // third failure in a row gives 3 and a wait of 8 seconds, the sixth gives 6 and ends the
    // retries. Only a successful load sets the count back, so a LoadAd after that point gets a
    // single try.
    _retryAttempt += 1;
    if (_retryAttempt > MaxRetryAttempt) return;
    const float delay = std::pow(2.0f, static_cast<float>(_retryAttempt));
    Info("Retrying in " + eng::Culture::FormatInvariant(delay) + " seconds. Attempt " + std::to_string(_retryAttempt) +
         "/" + std::to_string(MaxRetryAttempt));
    LoadAdWithDelay(delay);
}

void NativeAdvancedAdController::OnNativeAdOpened(std::string) {
    Info("Ad opened.");
    OnAdOpened.Invoke();
}

void NativeAdvancedAdController::OnNativeAdClosed(std::string) {
    Info("Ad closed.");
    OnAdClosed.Invoke();
}

void NativeAdvancedAdController::OnNativeAdClicked(std::string) {
    Info("Ad clicked.");
    OnAdClicked.Invoke();
}

void NativeAdvancedAdController::OnNativeAdPaid(std::string message) {
    const PaidMessage paid = ReadPaidMessage(message);
    if (!paid.hasParts) return;
    if (!paid.value) {
        Error("Error parsing paid event: the value \"" + paid.valueText + "\" is not a number");
        return;
    }
    Info("Ad paid: " + eng::Culture::FormatInvariant(*paid.value) + " " + paid.currencyCode);
    OnAdPaid.Invoke(*paid.value, paid.currencyCode);
}

void NativeAdvancedAdController::OnNativeAdImpression(std::string) {
    Info("Impression recorded.");
    OnAdImpression.Invoke();
}

}  // namespace Veltra::AdsModule
