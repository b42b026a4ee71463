#include "sdk/ads/VeltraMediation.h"

#include "sdk/ads/VeltraAds.h"
#include "sdk/analytics/VeltraFirebase.h"
#include "sdk/core/VeltraSdkHelper.h"

namespace Veltra::AdsModule {

const AdsConfig& VeltraMediation::GetAdsConfig() const {
    return ads && ads->testAds ? testConfig : androidConfig;
}

void VeltraMediation::Initialize(VeltraAds* veltraAds) { ads = veltraAds; }

void VeltraMediation::CreateAdUnits() {
    CreateAdsUnits(GetAdsConfig().adUnitIds);
    // Malformed remote text gives the empty default with a console line.
    auto remote = VeltraFirebase::remote.GetRemoteConfig<std::vector<AdUnitId>>(
        "ads_unit_ids_" + ToString(GetMediationType()), {});
    if (!remote.empty()) CreateAdsUnits(std::move(remote));
}

void VeltraMediation::CreateAdsUnits(std::vector<AdUnitId> adUnitIds) {
    for (AdUnitId& record : adUnitIds) {
        for (std::string& id : record.ids) id = VeltraSdkHelper::RemoveWhiteSpace(id);
        // The key names the format only: one remote record serves both
        // mediations, and its ids are used as given.
        AdUnitId chosen =
            VeltraFirebase::remote.GetRemoteConfig<AdUnitId>("remote_ad_unit_" + ToString(record.adType), record);
        CreateAdUnit(chosen);
    }
}

}  // namespace Veltra::AdsModule
