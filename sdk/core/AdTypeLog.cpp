/*
 * Turns enumeration values into text by using the number as an index into a fixed table, with
 * decimal text for numbers outside it.
 */
#include "sdk/core/AdTypeLog.h"

#include <array>
#include <string>
#include <string_view>

namespace Veltra {

std::string ToString(AdsPlatform platform) {
    static constexpr std::array<std::string_view, 3> names = {"applovinmax", "googleadmob", "ironsource"};
    auto i = static_cast<int32_t>(platform);
    // The lower bound is tested before indexing: 1 gives "googleadmob", 3 gives "3".
    if (i >= 0 && i < static_cast<int32_t>(names.size())) return std::string(names[i]);
    return std::to_string(i);
}

std::string ToString(AdTypeLog type) {
    // Position is the value, so inserting a name shifts all later ones: 5 is "rewarded_video", 20
    // is "native_advanced".
    static constexpr std::array<std::string_view, 21> names = {
        "undefined",
        "banner",
        "interstitial",
        "native",
        "video",
        "rewarded_video",
        "rewarded",
        "mraid",
        "mrec",
        "offer_wall",
        "playable",
        "more_apps",
        "video_interstitial",
        "medium",
        "custom",
        "banner_interstitial",
        "app_open",
        "other",
        "native_banner",
        "collapsible_banner",
        "native_advanced",
    };
    auto i = static_cast<int32_t>(type);
    if (i >= 0 && i < static_cast<int32_t>(names.size())) return std::string(names[i]);
    return std::to_string(i);
}

}  // namespace Veltra
