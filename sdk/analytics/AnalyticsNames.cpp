/*
 * Holds the name tables for analytics parameters, events, user properties and first-launch events,
 * and turns enumerators into text. Each ToString overload passes its table and the enumerator's
 * number to EnumName, so the order of a table has to follow the order of its enumeration in the
 * header. The size checks run at compile time.
 */
#include "sdk/analytics/AnalyticsNames.h"

#include <array>
#include <string_view>

#include "sdk/core/EnumNames.h"

namespace Veltra {

namespace {

using namespace std::string_view_literals;

// The size is left to the compiler, which counts the names; that count is what the check below
// compares. The sv suffix makes the elements string_view rather than plain pointers.
constexpr std::array kParameterNames = {
    "placement"sv, "af_adrev_ad_type"sv, "log_level"sv, "value"sv, "name"sv, "level"sv, "ad_format"sv,
    "ad_value"sv, "placement_name"sv, "fb_instance_id"sv, "mode"sv, "use_booster_count"sv, "play_time"sv,
    "move_count"sv, "score"sv, "highest_score"sv, "success"sv, "lose_cause"sv, "is_first_play"sv, "character"sv,
    "time_msec"sv, "screen_name"sv, "screen_class"sv, "item_type"sv, "item_id"sv, "open_by"sv, "action"sv,
    "shortcut"sv, "virtual_currency_name"sv, "ad_placement"sv, "ad_source"sv, "ad_platform"sv, "vt_ltv_iaa"sv,
    "ad_id"sv, "step"sv, "currency"sv, "is_first_buy"sv, "spent"sv, "virtual_currency_type"sv, "amount"sv,
    "phase"sv, "continue_with"sv, "continue_times"sv, "source"sv, "millisecond"sv, "start_count"sv,
    "prev_use_booster_count"sv, "type"sv, "status"sv, "map_id"sv, "location"sv, "screen"sv,
    "value_game_currency"sv, "remain_time"sv, "remain_move"sv, "remain_item"sv,
};
// Catches a name missing from or added to one side only. Two swapped names pass, since just the
// count is compared.
static_assert(kParameterNames.size() == static_cast<size_t>(ParameterEnum::remain_item) + 1);

constexpr std::array kEventNames = {
    "app_loading"sv, "game_scene_level"sv, "show_video"sv, "video_rewarded"sv, "show_interstitial"sv,
    "level_start"sv, "ctr_impression"sv, "paid_ad_click"sv, "level_end"sv, "level_up"sv, "use_booster"sv,
    "post_score"sv, "app_spent_time"sv, "tutorial_begin"sv, "tutorial_complete"sv, "screen_view"sv,
    "earn_virtual_currency"sv, "spend_virtual_currency"sv, "show_rate"sv, "click_icon_shortcut"sv,
    "click_shop"sv, "paid_ad_impression"sv, "cross_pro"sv, "view_shop_item"sv, "open_shop"sv, "show_ui"sv,
    "att_status"sv, "ad_impression"sv, "gdpr_status"sv, "download_level_data"sv, "level_start_feature"sv,
    "level_end_feature"sv, "ads_state"sv, "ad_duration"sv, "level_suspend"sv, "level_resume"sv,
    "app_suspend"sv, "app_resume"sv, "level_start_turn"sv, "level_end_turn"sv, "level_progress_feature"sv,
};
static_assert(kEventNames.size() == static_cast<size_t>(EventNameEnum::level_progress_feature) + 1);

constexpr std::array kUserPropertyNames = {"last_screen"sv, "level"sv, "mode"sv, "continue_with"sv, "rwd_count"sv};
// The last member has the value 4, so five names are needed. A member added after rwd_count must
// also replace it in this check.
static_assert(kUserPropertyNames.size() == static_cast<size_t>(UserPropertyName::rwd_count) + 1);

constexpr std::array kDefaultEventNames = {"my_first_open"sv, "my_first_game_play"sv, "my_first_action"sv,
                                           "my_first_game_win"sv};
static_assert(kDefaultEventNames.size() == static_cast<size_t>(FireBaseDefaultEvent::my_first_game_win) + 1);

}  // namespace

// The argument's type selects the table: level is 5 as a ParameterEnum and 1 as a
// UserPropertyName, yet both give "level".
std::string ToString(ParameterEnum name) { return EnumName(kParameterNames, static_cast<int32_t>(name)); }
std::string ToString(EventNameEnum name) { return EnumName(kEventNames, static_cast<int32_t>(name)); }
std::string ToString(UserPropertyName name) { return EnumName(kUserPropertyNames, static_cast<int32_t>(name)); }
std::string ToString(FireBaseDefaultEvent name) { return EnumName(kDefaultEventNames, static_cast<int32_t>(name)); }

}  // namespace Veltra
