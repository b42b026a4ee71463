#pragma once
// The SDK's own stored picture of the player: the game mode and the level in
// each mode, the no-ads switch, the analytics ids, the campaign segment and
// the ads module's counters. Every value lives in the persistent store.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Teardown.h"
#include "sdk/settings/PlayerPrefInt.h"
#include "sdk/settings/PlayerPrefString.h"

namespace Veltra {

class UserData {
public:
    // The level stored for `mode`; 1 when none is stored.
    static int GetLevel(std::string_view mode);
    static int GetLevel();
    // The stored mode; "classic" when none is stored.
    static std::string GetMode();
    static void SetLevel(int level, std::string_view mode);
    static void SetMode(std::string_view mode);

    static inline PlayerPrefInt IsNoads{"IsNoAds", 0};
    static inline PlayerPrefString FirebaseInstanceId{"FirebaseInstanceId", ""};
    static inline PlayerPrefString AnalyticsInstanceId{"AnalyticsInstanceId", ""};
    static inline PlayerPrefInt FirstPlay{"FirstPlay", 1};
    static inline PlayerPrefInt UserDay{"userDay", 0};
    static inline PlayerPrefString UserCampaignSegment{"VeltraUserCampaignSegment", "Organic"};
    static inline PlayerPrefInt RewardedCount{"RewardedCount", 0};
    static inline PlayerPrefInt InterstitialCount{"InterstitialCount", 0};

    // The user's day: whole UTC days since the install's first open, which
    // is recorded (as a UTC day number under "userFirstOpenDay") the first
    // time this runs. Written to UserDay only when it changes; a clock set
    // back before the first open counts as day 0.
    static void RefreshUserDay();
    static constexpr const char* kFirstOpenDayKey = "userFirstOpenDay";

    // Forgets every cached value and callback, as at the start of a run (tests).
    static void ResetForTesting();

private:
    static std::string LevelKey(std::string_view mode);

    static inline std::map<std::string, PlayerPrefInt, std::less<>> levels;
    static inline PlayerPrefString mode{"userMode", "classic"};
    static inline const int teardown_ = eng::AtTeardown(&UserData::ResetForTesting);
};

}  // namespace Veltra
