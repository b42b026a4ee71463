#pragma once
// The player record (DataConfigValues.h) as a JSON record: stored as one
// line of JSON with the members in this order.
#include "engine/storage/JsonRecord.h"
#include "game/core/DataConfigValues.h"

VELTRA_JSON_RECORD(DataConfig, Coin, CurrentLevel, StartGame, TimeLoading, VolumeNotification, VolumeMusic,
                   VolumeSound, VolumeVibration, CountSpineInDay, TimeLastSpineDay, CountUnlockAllLevelInDay,
                   TimeUnlockAllLevelInDay, CanBuyStickerInShopByRewardInDay, TimeBuyStickerInShopByRewardInDay,
                   Name, URLAvatar, CountWinStreak)
