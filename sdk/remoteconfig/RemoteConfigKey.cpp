/*
 * Turns a key's number into its remote key text by indexing a name table, leaving numbers outside
 * the table to EnumName.
 */
#include "sdk/remoteconfig/RemoteConfigKey.h"

#include <array>
#include <string_view>

#include "sdk/core/EnumNames.h"

namespace Veltra {

std::string ToString(RemoteConfigKey key) {
    // Position is the enum value, so entry 3 must stay "priority_mediation". A name inserted in
    // the middle needs the same shift in the enum, and a new one at the end needs the array size
    // raised.
    static constexpr std::array<std::string_view, 25> names = {
        "None",
        "level_start_show_interstitial",
        "level_start_show_native_banner",
        "priority_mediation",
        "time_gap_interstitial",
        "time_gap_interstitial_reward",
        "time_gap_interstitial_onfocus",
        "inter_ads_cache",
        "reward_ads_cache",
        "auto_show_banner",
        "auto_show_app_open_ads",
        "force_mediation_prioritize",
        "mediation_placement",
        "log_ads_state",
        "complete_level_logs",
        "complete_rw_ads_logs",
        "paid_ad_impression_logs",
        "levels_log_iaa_iap",
        "turn_off_focus_ads",
        "seconds_to_dispose_ads",
        "min_seconds_out_focus",
        "max_seconds_out_focus",
        "time_show_loading_ads",
        "level_start_show_banner",
        "remote_level_data",
    };
    return EnumName(names, static_cast<int32_t>(key));
}

}  // namespace Veltra
