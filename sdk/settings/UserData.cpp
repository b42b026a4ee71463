/*
 * Keeps the player's values in static members, each tied to one key of the persistent store.
 * Levels get one such object per mode, created when a level is first set, and the overload without
 * a mode asks the stored mode first. RefreshUserDay turns the clock into a UTC day number and
 * stores its distance from the first recorded day.
 */
#include "sdk/settings/UserData.h"

#include <algorithm>
#include <cstdint>

#include "engine/platform/Clock.h"
#include "engine/storage/PlayerPrefs.h"

namespace Veltra {

std::string UserData::LevelKey(std::string_view mode) { return "veltra_sdk_" + std::string(mode) + "_level"; }

int UserData::GetLevel(std::string_view mode) {
    // The map's comparator is std::less<>, so a string_view is looked up without building a
    // string.
    if (auto it = levels.find(mode); it != levels.end()) return it->second.Value();
    // Not kept: the next call reads the store again.
    PlayerPrefInt fresh(LevelKey(mode), 1);
    return fresh.Value();
}

int UserData::GetLevel() { return GetLevel(GetMode()); }

std::string UserData::GetMode() { return mode.Value(); }

void UserData::SetLevel(int level, std::string_view mode) {
    auto it = levels.find(mode);
    if (it == levels.end()) it = levels.emplace(std::string(mode), PlayerPrefInt(LevelKey(mode), 1)).first;
    it->second.SetValue(level);
}

void UserData::SetMode(std::string_view value) { mode.SetValue(value); }

void UserData::ResetForTesting() {
    levels.clear();
    IsNoads = PlayerPrefInt("IsNoAds", 0);
    FirstPlay = PlayerPrefInt("FirstPlay", 1);
    UserDay = PlayerPrefInt("userDay", 0);
    RewardedCount = PlayerPrefInt("RewardedCount", 0);
    InterstitialCount = PlayerPrefInt("InterstitialCount", 0);
}

}  // namespace Veltra

namespace Veltra {

void UserData::RefreshUserDay() {
    constexpr int64_t kSecondsPerDay = 86400;
    const int64_t seconds = eng::Clock::UtcNow().UnixSeconds();
    // Integer division truncates toward zero, so times before 1970 need their own branch to round
    // down: -1 s gives -((1 + 86399) / 86400) = -1, not day 0.
    const int today = static_cast<int>(seconds >= 0 ? seconds / kSecondsPerDay : -((-seconds + kSecondsPerDay - 1) / kSecondsPerDay));
    if (!eng::PlayerPrefs::HasKey(kFirstOpenDayKey)) eng::PlayerPrefs::SetInt(kFirstOpenDayKey, today);
    const int day = std::max(0, today - eng::PlayerPrefs::GetInt(kFirstOpenDayKey, today));
    if (UserDay.Value() != day) UserDay.SetValue(day);
}

}  // namespace Veltra
