/*
 * Reads and replaces the primary id of a unit, and finds a mediation's entry for a format.
 */
#include "sdk/ads/AdUnitId.h"

namespace Veltra::AdsModule {

std::optional<std::string> AdUnitId::id() const {
    if (ids.empty()) return std::nullopt;
    return ids.front();
}

void AdUnitId::SetId(std::string_view value) {
    if (value.empty()) return;
    if (ids.empty())
        ids.emplace_back(value);
    else
        ids.front() = std::string(value);
}

const AdUnitId* AdsConfig::GetAdUnitId(AdType adType) const {
    // The result points into adUnitIds, so it is valid only until that list changes.
    for (const auto& unit : adUnitIds)
        if (unit.adType == adType) return &unit;
    return nullptr;
}

}  // namespace Veltra::AdsModule
