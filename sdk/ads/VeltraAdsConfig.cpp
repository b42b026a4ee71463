/*
 * Answers the ad service's tuning questions by asking remote config first and handing it the
 * editor's value, or a fixed number, as the fallback. The level, day and time-gap getters are
 * chains: the most specific key is asked first, and its default is the result of the next, more
 * general getter. Editor rows looked up by placement and the placement-to-mediation map are
 * remembered after first use, while the plain remote getters ask again on every call. Placements
 * with no ad type of their own are filled in from a fixed table.
 */
#include "sdk/ads/VeltraAdsConfig.h"

#include <algorithm>
#include <string>

#include "sdk/analytics/VeltraFirebase.h"
#include "sdk/core/VeltraSdkHelper.h"
#include "sdk/core/VeltraSdkUtils.h"

namespace Veltra::AdsModule {

namespace {


// The order of the pair matters: swapping two different placements gives another key, so a gap can
// be set separately for each direction.
std::string PairKey(const char* prefix, AdPlacement placement, AdPlacement other, const char* suffix = "") {
    return VeltraSdkUtils::ToLowerAscii(std::string(prefix) + ToString(placement) + "_" + ToString(other) + suffix);
}

}  // namespace

// With duplicate rows the first one wins. The answer is remembered per placement, so rows edited
// after the first lookup of a placement go unseen.
int AdPlacementConfigDictionary::GetValueOrDefault(AdPlacement placement, int defaultValue) {
    if (auto it = dictionary.find(placement); it != dictionary.end()) return it->second;
    int value = defaultValue;
    auto row = std::find_if(configs.begin(), configs.end(),
                            [placement](const AdPlacementConfigValue& c) { return c.placement == placement; });
    if (row != configs.end()) value = row->value;
    // The default is stored too: after a miss asked with 1, a later call passing 5 still gets 1.
    dictionary[placement] = value;
    return value;
}

bool VeltraAdsConfig::AutoShowBanner() const {
    return VeltraSdkHelper::GetBool(RemoteConfigKey::auto_show_banner, autoShowBanner);
}
bool VeltraAdsConfig::AutoShowAppOpenAds() const {
    return VeltraSdkHelper::GetBool(RemoteConfigKey::auto_show_app_open_ads, autoShowAppOpenAds);
}
MediationType VeltraAdsConfig::PriorityMediation() const {
    return VeltraSdkHelper::Get<MediationType>(RemoteConfigKey::priority_mediation, priorityMediation);
}
bool VeltraAdsConfig::ForceMediationPlacement() const {
    return VeltraSdkHelper::GetBool(RemoteConfigKey::force_mediation_prioritize, forceMediationPrioritize);
}
int VeltraAdsConfig::InterCache() const { return VeltraSdkHelper::GetInt(RemoteConfigKey::inter_ads_cache, interAdsCache); }
int VeltraAdsConfig::RewardCache() const {
    return VeltraSdkHelper::GetInt(RemoteConfigKey::reward_ads_cache, rewardAdsCache);
}
float VeltraAdsConfig::TimeShowLoading() const {
    return VeltraSdkHelper::GetFloat(RemoteConfigKey::time_show_loading_ads, timeShowLoading);
}

// A priority mediation other than None overrides the per-placement rows altogether. Otherwise the
// rows are read once into a map, and later remote changes to them have no effect on this object.
MediationType VeltraAdsConfig::MediationForPlacement(AdPlacement placement) {
    MediationType priority = PriorityMediation();
    if (priority != MediationType::None) return priority;
    if (!mediationForPlacement) {
        auto rows = VeltraSdkHelper::Get<std::vector<MediationPlacement>>(RemoteConfigKey::mediation_placement,
                                                                          mediationPlacements);
        // Returning before the map is set means an empty list is not remembered, so the next call
        // reads the rows again.
        if (rows.empty()) return MediationType::All;
        // A placement listed twice takes its later row, as the placement map does.
        std::map<AdPlacement, MediationType> map;
        for (const auto& row : rows) map.insert_or_assign(row.placement, row.mediationType);
        mediationForPlacement = std::move(map);
    }
    auto it = mediationForPlacement->find(placement);
    return it != mediationForPlacement->end() ? it->second : MediationType::All;
}

// The default argument is evaluated before the call, so the general key and the editor row are
// looked up even when the segment has its own value.
int VeltraAdsConfig::GetRemoteLevelStartShowAdsBySegment(AdPlacement placement) {
    return VeltraFirebase::remote.GetValueBySegment<int>(VeltraSdkUtils::ToLowerAscii("flsa_" + ToString(placement) + "_segment"),
                                                         GetRemoteLevelStartShowAds(placement));
}
int VeltraAdsConfig::GetRemoteLevelStartShowAds(AdPlacement placement) {
    return VeltraFirebase::remote.GetRemoteInt(VeltraSdkUtils::ToLowerAscii("level_start_show_" + ToString(placement)),
                                               GetLevelStartShow(placement));
}
// Level 1 applies when no row names the placement. The lookup may write to its dictionary, which
// keeps this getter and those built on it from being const.
int VeltraAdsConfig::GetLevelStartShow(AdPlacement placement) { return levelStartShowAds.GetValueOrDefault(placement, 1); }

int VeltraAdsConfig::GetRemoteDayStartShowAdsBySegment(AdPlacement placement) {
    return VeltraFirebase::remote.GetValueBySegment<int>(VeltraSdkUtils::ToLowerAscii("fdsa_" + ToString(placement) + "_segment"),
                                                         GetRemoteDayStartShowAds(placement));
}
int VeltraAdsConfig::GetRemoteDayStartShowAds(AdPlacement placement) {
    return VeltraFirebase::remote.GetRemoteInt(VeltraSdkUtils::ToLowerAscii("day_start_show_" + ToString(placement)),
                                               GetDayStartShow(placement));
}
// Day 0 is the default here, unlike the level's 1.
int VeltraAdsConfig::GetDayStartShow(AdPlacement placement) { return dayStartShowAds.GetValueOrDefault(placement, 0); }

// Only these three placements have a gap by this road; the rest get 0 without any remote lookup.
// For them the order is level segment, level, plain pair key, then 30.
int VeltraAdsConfig::GetRemoteTimeGapByLevelSegment(AdPlacement placement, AdPlacement other) const {
    if (placement != AdPlacement::Interstitial && placement != AdPlacement::OnFocus &&
        placement != AdPlacement::AdsBreak)
        return 0;
    return VeltraFirebase::remote.GetValueByLevelSegment<int>(PairKey("by_level_time_gap_", placement, other, "_segment"),
                                                              GetRemoteTimeGapByLevel(placement, other));
}
int VeltraAdsConfig::GetRemoteTimeGapByLevel(AdPlacement placement, AdPlacement other) const {
    return VeltraFirebase::remote.GetValueByLevel<int>(PairKey("by_level_time_gap_", placement, other),
                                                       GetRemoteTimeGap(placement, other));
}
// No editor value stands behind the gap: with nothing set remotely it is 30 for every pair.
int VeltraAdsConfig::GetRemoteTimeGap(AdPlacement placement, AdPlacement other) const {
    return VeltraFirebase::remote.GetRemoteInt(PairKey("time_gap_", placement, other), 30);
}

// Several placements share one format, so they draw on the same units: AppOpen, OnFocus and
// AppOpenFallback all give AppOpenAd.
AdType VeltraAdsConfig::DefaultAdTypeForPlacement(AdPlacement placement) {
    switch (placement) {
        case AdPlacement::Rewarded: return AdType::Rewarded;
        case AdPlacement::Banner: return AdType::Banner;
        case AdPlacement::Native: return AdType::MREC;
        case AdPlacement::AppOpen:
        case AdPlacement::OnFocus:
        case AdPlacement::AppOpenFallback: return AdType::AppOpenAd;
        case AdPlacement::AdsBreak: return AdType::Interstitial;
        case AdPlacement::NativeAdsFullScreen: return AdType::NativeAdsAdvanced;
        case AdPlacement::CollapsibleBanner: return AdType::CollapsibleBanner;
        default: return AdType::Interstitial;
    }
}

// Existing rows are kept as they are, and a second call adds nothing. With a single row mapping
// Native to Banner, Native stays on Banner and each other placement gets its default appended.
void VeltraAdsConfig::EnsureDefaultPlacementMappings() {
    for (AdPlacement placement : EnumMembers(AdPlacement{})) {
        bool present = std::any_of(placementMappings.begin(), placementMappings.end(),
                                   [placement](const PlacementAdTypeMapping& m) { return m.placement == placement; });
        if (!present) placementMappings.push_back({placement, DefaultAdTypeForPlacement(placement)});
    }
}

}  // namespace Veltra::AdsModule
