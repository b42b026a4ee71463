/*
 * Turns ad platform and ad format values into the names used in analytics, by position in a table
 * per enumeration.
 */
#include "sdk/analytics/AdTypeLog.h"

#include <array>
#include <string>
#include <string_view>

#include "sdk/core/EnumNames.h"

namespace Veltra {

std::string ToString(AdsPlatform platform) {
    static constexpr std::array<std::string_view, 3> names = {"applovinmax", "googleadmob", "ironsource"};
    return EnumName(names, static_cast<int32_t>(platform));
}

std::string ToString(AdTypeLog type) {
    // The position is the enumerator's value, so 17 gives "other". With the size fixed at 21, a
    // forgotten name would still compile and leave an empty last entry.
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
    return EnumName(names, static_cast<int32_t>(type));
}

}  // namespace Veltra
