#pragma once
// The player record: settings, the daily counters of the meta-game, the win
// streak and the date of the first launch. Dates are texts in the platform's
// date-time form; an empty text stands for a date that was never set.
// Writing and reading it as JSON is DataConfig.h's; this header stays free
// of the JSON library, so the many files that only read or change a setting
// or a counter (through GameConfig.h) do not parse it.
#include <string>

struct DataConfig {
    int Coin = 0;
    int CurrentLevel = 0;
    std::string StartGame;  // first launch (UTC)
    float TimeLoading = 4;
    bool VolumeNotification = true;
    bool VolumeMusic = true;
    bool VolumeSound = true;
    bool VolumeVibration = true;
    int CountSpineInDay = 0;
    std::string TimeLastSpineDay;  // the day CountSpineInDay counts for
    int CountUnlockAllLevelInDay = 0;
    std::string TimeUnlockAllLevelInDay;
    bool CanBuyStickerInShopByRewardInDay = false;
    std::string TimeBuyStickerInShopByRewardInDay;
    std::string Name;
    int URLAvatar = 0;
    int CountWinStreak = 0;
};
