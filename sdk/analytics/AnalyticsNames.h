#pragma once
// The shared vocabulary of analytics names. Each member stands for its own
// name: an event, parameter or user property built from a member goes on the
// wire under the member's name, letter for letter, so the members are snake
// case.
#include <cstdint>
#include <string>

namespace Veltra {

enum class ParameterEnum : int32_t {
    placement, af_adrev_ad_type, log_level, value, name, level, ad_format, ad_value, placement_name,
    fb_instance_id, mode, use_booster_count, play_time, move_count, score, highest_score, success, lose_cause,
    is_first_play, character, time_msec, screen_name, screen_class, item_type, item_id, open_by, action,
    shortcut, virtual_currency_name, ad_placement, ad_source, ad_platform, vt_ltv_iaa, ad_id, step, currency,
    is_first_buy, spent, virtual_currency_type, amount, phase, continue_with, continue_times, source,
    millisecond, start_count, prev_use_booster_count, type, status, map_id, location, screen,
    value_game_currency, remain_time, remain_move, remain_item,
};

enum class EventNameEnum : int32_t {
    app_loading, game_scene_level, show_video, video_rewarded, show_interstitial, level_start, ctr_impression,
    paid_ad_click, level_end, level_up, use_booster, post_score, app_spent_time, tutorial_begin,
    tutorial_complete, screen_view, earn_virtual_currency, spend_virtual_currency, show_rate,
    click_icon_shortcut, click_shop, paid_ad_impression, cross_pro, view_shop_item, open_shop, show_ui,
    att_status, ad_impression, gdpr_status, download_level_data, level_start_feature, level_end_feature,
    ads_state, ad_duration, level_suspend, level_resume, app_suspend, app_resume, level_start_turn,
    level_end_turn, level_progress_feature,
};

enum class UserPropertyName : int32_t { last_screen, level, mode, continue_with, rwd_count };

// One-time events of the first launch; only my_first_open is logged.
enum class FireBaseDefaultEvent : int32_t { my_first_open, my_first_game_play, my_first_action, my_first_game_win };

// The member's name; a value outside the enumeration gives its decimal text.
std::string ToString(ParameterEnum name);
std::string ToString(EventNameEnum name);
std::string ToString(UserPropertyName name);
std::string ToString(FireBaseDefaultEvent name);

}  // namespace Veltra
