#pragma once
// The game's single entry for analytics. Each operation reads the level
// number and mode from the active scene's name, fills one event object of
// the SDK (or one of the game's own event classes) and posts it; the SDK
// sends it, or queues it until the analytics service is ready. Two
// operations only build an object that the ads service posts when the ad
// is shown. Every operation expects a level scene to be active.
#include <string>
#include <string_view>

#include "engine/core/Teardown.h"

namespace Veltra {
class VeltraLogShowInterstitial;
class VeltraLogVideoRewarded;
}  // namespace Veltra

namespace CorvanexVeltra {

// The value names are sent as text.
enum class ModeTracking { classic, special, decor_life };
enum class LocationTracking { ingame, outgame };
enum class ScreenTracking { ingame, home, lose, win, outgame, all, pause, skiplevel, outoftime, spin };
enum class AppSpentTimeTypeTracking {
    all, ingame, lose, win, hint, outoftime, home, outgame, skiplevel, unlockalllevel, spin, shopticket
};
enum class OpenByTracking { user, auto_ };
enum class ActionShowUITracking { open, close };

std::string ToString(ModeTracking value);
std::string ToString(LocationTracking value);
std::string ToString(ScreenTracking value);
std::string ToString(AppSpentTimeTypeTracking value);
std::string ToString(OpenByTracking value);
std::string ToString(ActionShowUITracking value);

class CorVeltraTracking {
public:
    // Completed rewarded ads of this run, for the complete-reward events.
    static inline int complete_rwd = 1;
    static inline const int complete_rwdTeardown = eng::ResetAtTeardown(complete_rwd);

    // Persistent keys.
    static constexpr const char* kFirstPlayLevelKey = "is_first_play_level_";  // + level number
    static constexpr const char* kRRDayKey = "RR_DAY";
    static constexpr const char* kDayPlayedKey = "DAY_PLAYED";
    static constexpr const char* kDayPlayedTimeKey = "DAY_PLAYED_TIME";

    // "special" for "SPCLV", "decor_life" for "Decor", else "classic".
    static std::string GetMode(std::string_view NameScene);

    static void LogEventLevelStart(const std::string& continue_with, int coutinue_times);
    static void LogEventLevelEnd(const std::string& continue_with, int coutinue_times, int play_time,
                                 int move_count, bool success, const std::string& lose_cause);
    // Only levels 1 to 30, 40, 50, 60, 70, 80, 90 and 100.
    static void LogEventCompleteLevel();
    // Only while complete_rwd is at most 15; complete_rwd grows on every call.
    static void LogEventCompleteReward();
    static void LogEventAppSpentTime(AppSpentTimeTypeTracking type, const std::string& name,
                                     LocationTracking location, ScreenTracking screen, const std::string& placement,
                                     int time_msec);
    static void LogEventClickIconShortcut(LocationTracking location, ScreenTracking screen,
                                          const std::string& placement, const std::string& shortcut);
    static void LogEventShowUI(OpenByTracking open_by, const std::string& name, ActionShowUITracking action,
                               LocationTracking location, ScreenTracking screen, const std::string& placement);
    static void LogEventCompleteSceneTime(const std::string& placement, int time_msec);
    static void LogEventEarnVirtualCurrency(const std::string& virtual_currency_name, LocationTracking location,
                                            ScreenTracking screen, const std::string& placement);
    static void LogEventSpendVirtualCurrency(const std::string& virtual_currency_name, LocationTracking location,
                                             ScreenTracking screen, const std::string& placement);
    // Built, not posted: the ads service posts them when the ad is shown.
    static Veltra::VeltraLogShowInterstitial LogEventShowInterstitial(LocationTracking location,
                                                                      ScreenTracking screen,
                                                                      const std::string& placement);
    static Veltra::VeltraLogVideoRewarded LogEventVideoRewarded(LocationTracking location, ScreenTracking screen,
                                                                const std::string& placement,
                                                                const std::string& item_type,
                                                                const std::string& item_id);
    // The user properties "rr_day" and "day_played".
    static void SetRRDay();
    static void SetDAYPLAYED();
};

}  // namespace CorvanexVeltra

using CorvanexVeltra::CorVeltraTracking;
