#pragma once
// The base of the mediations: one per ad network, listed in the ads service.
// It holds the mediation's unit configuration and turns it, with remote
// configuration, into units.
//
// A concrete mediation starts its network in Initialize and, once the
// network is ready, calls CreateAdUnits and raises OnInitialized with itself.
// Its CreateAdUnit asks the factory for a unit of its own type and hands
// every unit it gets to VeltraAds::AddUnit.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "sdk/ads/AdType.h"
#include "sdk/ads/AdUnitId.h"

namespace Veltra::AdsModule {

class VeltraAds;

class VeltraMediation {
public:
    virtual ~VeltraMediation() = default;

    // Raised once the network is ready and the units exist.
    eng::Event<VeltraMediation*> OnInitialized;
    bool Ready() const { return ready_; }

    // Editor data: normal builds, and test builds (`testAds`).
    AdsConfig androidConfig;
    AdsConfig iosConfig;
    AdsConfig testConfig;

    // The configuration in use.
    const AdsConfig& GetAdsConfig() const;

    virtual MediationType GetMediationType() const = 0;
    virtual void Initialize(VeltraAds* ads);
    // The editor list, then the remote list "ads_unit_ids_{MediationType}"
    // when there is one; both add units.
    virtual void CreateAdUnits();
    // For each record: blanks removed from its ids, replaced by the remote
    // record "remote_ad_unit_{AdType}" when there is one, then CreateAdUnit.
    virtual void CreateAdsUnits(std::vector<AdUnitId> adUnitIds);
    virtual void CreateAdUnit(const AdUnitId& adUnitId) = 0;

protected:
    void SetReady(bool ready) { ready_ = ready; }

    VeltraAds* ads = nullptr;

private:
    bool ready_ = false;
};

}  // namespace Veltra::AdsModule
