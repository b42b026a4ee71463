#pragma once
// The SDK's own remote-configuration key names: the name of a value is the
// remote key it reads.
#include <cstdint>
#include <string>

namespace Veltra {

enum class RemoteConfigKey : int32_t {
    None = 0,
    level_start_show_interstitial = 1,
    level_start_show_native_banner = 2,
    priority_mediation = 3,
    time_gap_interstitial = 4,
    time_gap_interstitial_reward = 5,
    time_gap_interstitial_onfocus = 6,
    inter_ads_cache = 7,
    reward_ads_cache = 8,
    auto_show_banner = 9,
    auto_show_app_open_ads = 10,
    force_mediation_prioritize = 11,
    mediation_placement = 12,
    log_ads_state = 13,
    complete_level_logs = 14,
    complete_rw_ads_logs = 15,
    paid_ad_impression_logs = 16,
    levels_log_iaa_iap = 17,
    turn_off_focus_ads = 18,
    seconds_to_dispose_ads = 19,
    min_seconds_out_focus = 20,
    max_seconds_out_focus = 21,
    time_show_loading_ads = 22,
    level_start_show_banner = 23,
    remote_level_data = 24,
};

// The key text of a value: its member name ("priority_mediation"); a value
// outside the enumeration gives its decimal text.
std::string ToString(RemoteConfigKey key);

}  // namespace Veltra
