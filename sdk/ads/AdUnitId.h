#pragma once
// The records that describe configured ad units: one unit (AdUnitId), one
// mediation's list of them (AdsConfig), and one row of the placement map
// (PlacementAdTypeMapping). Editor data and remote JSON share these shapes.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "sdk/ads/AdType.h"

namespace Veltra::AdsModule {

class AdUnitId {
public:
    // The unit's ad ids, the first one primary.
    std::vector<std::string> ids;
    AdType adType = AdType::Interstitial;
    // Order among the units of one format, higher first.
    int priority = 0;
    // Use `ids` as they are and read no remote id key.
    bool useExactIds = false;

    // The primary id; none when there is no id.
    std::optional<std::string> id() const;
    // Empty text is ignored; otherwise replaces the primary id, or becomes it.
    void SetId(std::string_view value);
};
VELTRA_JSON_RECORD(AdUnitId, ids, adType, priority, useExactIds)

// One mediation's configuration for one build kind.
class AdsConfig {
public:
    std::string appId;
    std::vector<AdUnitId> adUnitIds;

    // The first entry of the format, in list order; null when there is none.
    const AdUnitId* GetAdUnitId(AdType adType) const;
};
VELTRA_JSON_RECORD(AdsConfig, appId, adUnitIds)

class PlacementAdTypeMapping {
public:
    AdPlacement placement = AdPlacement::Interstitial;
    AdType adType = AdType::Interstitial;
};
VELTRA_JSON_RECORD(PlacementAdTypeMapping, placement, adType)

}  // namespace Veltra::AdsModule
