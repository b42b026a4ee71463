#pragma once
// The ads service's configuration: editor values, each with its remote
// override where one exists, the preferred mediation per placement, and the
// level and day from which each placement may show.
//
// The remote keys of the ads module (remote getters take the field as the
// default unless the list says otherwise; "lc" keys are lower-cased whole):
//   priority_mediation            MediationType name, any case
//   force_mediation_prioritize    bool
//   auto_show_app_open_ads        bool
//   auto_show_banner              bool
//   mediation_placement           JSON list of MediationPlacement
//   inter_ads_cache, reward_ads_cache   int
//   time_show_loading_ads         float seconds
//   placement_ad_type_mapping     JSON object placement name -> AdType name
//   fallback_ad_ids               JSON object AdType name -> list of ids
//   ads_unit_ids_{Mediation}      JSON list of AdUnitId
//   remote_ad_unit_{AdType}       JSON AdUnitId (one record for both mediations)
//   by_level_{m}_{t}_ids (lc)     string list by level
//   {m}_{t}_ids                   JSON string list
//   by_level_{m}_{t}_id (lc)      string by level, default {m}_{t}_id
//   {m}_{t}_id                    string, default the editor's first id
//   flsa_{p}_segment (lc)         int by segment, default level_start_show_{p}
//   level_start_show_{p} (lc)     int, default levelStartShowAds entry, else 1
//   fdsa_{p}_segment (lc)         int by segment, default day_start_show_{p}
//   day_start_show_{p} (lc)       int, default dayStartShowAds entry, else 0
//   by_level_time_gap_{p}_{o}_segment (lc)  int by level and segment
//   by_level_time_gap_{p}_{o} (lc)          int by level
//   time_gap_{p}_{o} (lc)                   int, default 30
#include <map>
#include <optional>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "sdk/ads/AdType.h"
#include "sdk/ads/AdUnitId.h"

namespace Veltra::AdsModule {

class MediationPlacement {
public:
    AdPlacement placement = AdPlacement::Interstitial;
    MediationType mediationType = MediationType::None;
};
VELTRA_JSON_RECORD(MediationPlacement, placement, mediationType)

class AdPlacementConfigValue {
public:
    AdPlacement placement = AdPlacement::Interstitial;
    int value = 0;
};
VELTRA_JSON_RECORD(AdPlacementConfigValue, placement, value)

// Editor rows per placement, with a cache filled on use and kept for the run.
class AdPlacementConfigDictionary {
public:
    std::vector<AdPlacementConfigValue> configs;
    std::map<AdPlacement, int> dictionary;

    // The first row of the placement, else `defaultValue`; cached either way.
    int GetValueOrDefault(AdPlacement placement, int defaultValue);
};
VELTRA_JSON_RECORD(AdPlacementConfigDictionary, configs)

class VeltraAdsConfig {
public:
    bool autoShowBanner = true;
    bool autoShowAppOpenAds = true;
    float nativePosY = 5;
    int timeGapInterstitial = 30;
    int timeGapOnfocus = 30;
    AdPlacementConfigDictionary levelStartShowAds;
    AdPlacementConfigDictionary dayStartShowAds;
    float timeShowLoading = 0;
    MediationType priorityMediation = MediationType::None;
    std::vector<MediationPlacement> mediationPlacements;
    bool forceMediationPrioritize = false;
    int interAdsCache = 1;
    int rewardAdsCache = 1;
    std::vector<PlacementAdTypeMapping> placementMappings;
    // Built by MediationForPlacement at its first use and kept for the run.
    std::optional<std::map<AdPlacement, MediationType>> mediationForPlacement;

    // ---- values with remote override, read at every call ----
    bool AutoShowBanner() const;
    bool AutoShowAppOpenAds() const;
    MediationType PriorityMediation() const;
    bool ForceMediationPlacement() const;
    int InterCache() const;
    int RewardCache() const;
    float TimeShowLoading() const;

    // The mediation to prefer for a placement: the priority mediation when
    // there is one, else the remote or editor row of the placement, else All.
    MediationType MediationForPlacement(AdPlacement placement);

    // The level from which the placement may show.
    int GetRemoteLevelStartShowAdsBySegment(AdPlacement placement);
    int GetRemoteLevelStartShowAds(AdPlacement placement);
    int GetLevelStartShow(AdPlacement placement);
    // The user day from which the placement may show.
    int GetRemoteDayStartShowAdsBySegment(AdPlacement placement);
    int GetRemoteDayStartShowAds(AdPlacement placement);
    int GetDayStartShow(AdPlacement placement);
    // Seconds that must pass after `other` was shown before `placement` may
    // show; only Interstitial, OnFocus and AdsBreak are gated (0 otherwise).
    int GetRemoteTimeGapByLevelSegment(AdPlacement placement, AdPlacement other) const;
    int GetRemoteTimeGapByLevel(AdPlacement placement, AdPlacement other) const;
    int GetRemoteTimeGap(AdPlacement placement, AdPlacement other) const;

    // The format that serves a placement when the placement map has no row.
    static AdType DefaultAdTypeForPlacement(AdPlacement placement);
    // Adds a default row for every placement that has none, in enumeration
    // order; existing rows stay.
    void EnsureDefaultPlacementMappings();
};
VELTRA_JSON_RECORD(VeltraAdsConfig, autoShowBanner, autoShowAppOpenAds, nativePosY, timeGapInterstitial,
                   timeGapOnfocus, levelStartShowAds, dayStartShowAds, timeShowLoading, priorityMediation,
                   mediationPlacements, forceMediationPrioritize, interAdsCache, rewardAdsCache, placementMappings)

}  // namespace Veltra::AdsModule
