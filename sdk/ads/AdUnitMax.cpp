/*
 * Connects a unit to the network's shared per-format events and translates them into state changes
 * and unit events. RegisterCallbacks subscribes through Hook, which stores a remover for each
 * subscription, and UnregisterCallbacks runs those removers. A load failure moves on to the next
 * ad id or to a retry, while a close or a display failure goes to the base class's reload steps.
 */
#include "sdk/ads/AdUnitMax.h"

#include "sdk/core/VeltraSdkManager.h"

namespace Veltra::AdsModule {

namespace {

// Subscribes `handler` of the unit to `event`, holding the unit weakly, and
// keeps the way back.
template <class Unit, class... Args>
void Hook(std::vector<std::function<void()>>& unsubscribe, eng::Event<Args...>& event, std::weak_ptr<AdUnit> weak,
          void (Unit::*handler)(std::remove_cvref_t<Args> const&...)) {
    // The unit is locked for the length of the call, so it cannot be destroyed in the middle of
    // its own handler; once it is gone the event is ignored.
    eng::EventToken token = event.Subscribe([weak, handler](Args... args) {
        if (auto unit = std::static_pointer_cast<Unit>(weak.lock())) ((*unit).*handler)(args...);
    });
    // The event is kept by reference and must therefore outlive the unit that holds this remover.
    unsubscribe.push_back([&event, token] { event.Unsubscribe(token); });
}

}  // namespace

AdUnitMax::~AdUnitMax() { UnregisterCallbacks(); }

void AdUnitMax::Teardown() {
    UnregisterCallbacks();
    DestroyAd();
}

void AdUnitMax::RegisterCallbacks(bool fullScreen) {
    auto& callbacks = svc::MaxSdkCallbacks::Of(Format());
    // Needs a unit already owned by a shared_ptr, so this cannot be called from a constructor.
    std::weak_ptr<AdUnit> weak = weak_from_this();
    Hook<AdUnitMax>(unsubscribe_, callbacks.OnAdLoadedEvent, weak, &AdUnitMax::HandleOnAdLoaded);
    Hook<AdUnitMax>(unsubscribe_, callbacks.OnAdLoadFailedEvent, weak, &AdUnitMax::HandleOnAdFailedToLoad);
    Hook<AdUnitMax>(unsubscribe_, callbacks.OnAdClickedEvent, weak, &AdUnitMax::HandleAdClickedEvent);
    Hook<AdUnitMax>(unsubscribe_, callbacks.OnAdRevenuePaidEvent, weak, &AdUnitMax::HandleAdPaidEvent);
    if (!fullScreen) return;
    Hook<AdUnitMax>(unsubscribe_, callbacks.OnAdDisplayedEvent, weak, &AdUnitMax::HandleOnAdOpened);
    Hook<AdUnitMax>(unsubscribe_, callbacks.OnAdHiddenEvent, weak, &AdUnitMax::HandleOnAdClosed);
    Hook<AdUnitMax>(unsubscribe_, callbacks.OnAdDisplayFailedEvent, weak, &AdUnitMax::HandleOnAdFailedToShow);
}

void AdUnitMax::UnregisterCallbacks() {
    // The list is emptied before the removers run, so a second call, such as the destructor's
    // after Teardown, finds nothing to remove.
    auto removers = std::move(unsubscribe_);
    unsubscribe_.clear();
    for (auto& remove : removers) remove();
}

void AdUnitMax::HandleOnAdLoaded(const std::string& id, const svc::MaxAdInfo& adInfo) {
    if (id != adId()) return;
    // A success ends the series of failures, so the next retry counts from the start.
    retryAttempt = 0;
    adState = AdState::Loaded;
    data.responseId = adInfo.adUnitIdentifier;
    data.mediationAdapter = adInfo.networkName;
    RaiseOnMainThread(&AdUnit::OnAdLoaded, AdLoadedData(Self()));
}

void AdUnitMax::HandleOnAdFailedToLoad(const std::string& id, const svc::MaxErrorInfo& errorInfo) {
    if (id != adId()) return;
    adState = AdState::Failed;
    RaiseOnMainThread(&AdUnit::OnAdLoadFailed, AdLoadFailedData(Self(), errorInfo.mediatedNetworkErrorMessage,
                                                                errorInfo.mediatedNetworkErrorCode));
    // This may replace the Failed state at once: full-screen units go to Destroyed. The failure
    // event is posted, so its listeners can already see the later state.
    DestroyAd();
    // Another id of the unit is tried first; the retry path is taken only when TryRequestNextAdId
    // reports none.
    if (!TryRequestNextAdId()) RetryRequestAds();
}

void AdUnitMax::HandleAdClickedEvent(const std::string& adUnitId, const svc::MaxAdInfo&) {
    if (adUnitId != adId()) return;
    RaiseOnMainThread(&AdUnit::OnAdClicked, AdClickedData(Self()));
}

void AdUnitMax::HandleOnAdFailedToShow(const std::string& id, const svc::MaxErrorInfo& errorInfo,
                                       const svc::MaxAdInfo&) {
    if (id != adId()) return;
    FailShowAndReload(errorInfo.mediatedNetworkErrorCode);
}

void AdUnitMax::HandleOnAdOpened(const std::string& id, const svc::MaxAdInfo&) {
    if (id != adId()) return;
    RaiseOnMainThread(&AdUnit::OnAdOpened, AdOpenedData(Self()));
}

void AdUnitMax::HandleOnAdClosed(const std::string& adUnitId, const svc::MaxAdInfo&) {
    if (adUnitId != adId()) return;
    CloseAndReload(AdClosedResult());
}

void AdUnitMax::HandleAdPaidEvent(const std::string& id, const svc::MaxAdInfo& adInfo) {
    if (id != adId()) return;
    RaiseOnMainThread(&AdUnit::OnAdPaid, AdPaidData(Self(), adInfo.revenue, adInfo.revenuePrecision, "USD"));
}

}  // namespace Veltra::AdsModule
