#pragma once
// The base of the Max network's units: turns the network's per-format
// callbacks into unit state and unit events. The network's callbacks of one
// format are shared by every unit of that format, so each handler first
// compares the callback's id with the unit's current id and ignores others.
//
// State changes are made in the handler; the unit's event is raised after
// it, posted through VeltraSdkManager::MainThreadCall, and only when the
// event has a listener by then.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "sdk/ads/AdUnit.h"
#include "services/ads/MaxSdk.h"

namespace Veltra::AdsModule {

class AdUnitMax : public AdUnit {
public:
    ~AdUnitMax() override;

    MediationType Mediation() const override { return MediationType::Max; }
    // Releases the network callbacks, then destroys the ad.
    void Teardown() override;
    // What a close settles the show with: true, but false for rewarded ads
    // (they settle true when the reward arrives).
    virtual bool AdClosedResult() const { return true; }
    const std::string& RegistedId() const { return registedId; }

protected:
    AdUnitMax() = default;

    virtual svc::MaxAdFormat Format() const = 0;
    // Subscribes the handlers to the format's callbacks: load, load failure,
    // click and revenue always; displayed, hidden and display failure for
    // full-screen formats.
    void RegisterCallbacks(bool fullScreen);
    virtual void UnregisterCallbacks();

    virtual void HandleOnAdLoaded(const std::string& id, const svc::MaxAdInfo& adInfo);
    virtual void HandleOnAdFailedToLoad(const std::string& id, const svc::MaxErrorInfo& errorInfo);
    virtual void HandleAdClickedEvent(const std::string& adUnitId, const svc::MaxAdInfo& adInfo);
    virtual void HandleOnAdFailedToShow(const std::string& id, const svc::MaxErrorInfo& errorInfo,
                                        const svc::MaxAdInfo& adInfo);
    virtual void HandleOnAdOpened(const std::string& id, const svc::MaxAdInfo& adInfo);
    virtual void HandleOnAdClosed(const std::string& adUnitId, const svc::MaxAdInfo& adInfo);
    void HandleAdPaidEvent(const std::string& id, const svc::MaxAdInfo& adInfo);

    std::string registedId;

private:
    // Removers of the subscriptions made by RegisterCallbacks.
    std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace Veltra::AdsModule
