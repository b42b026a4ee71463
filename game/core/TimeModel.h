#pragma once
// Per-level countdown overrides (the content asset "TimeModel", merged with
// the remote key "time_game_play"). A row applies to every level kind with
// that number; the last matching row with a non-zero time wins.
#include <vector>

#include "engine/storage/JsonRecord.h"

struct TimeData {
    int Level = 0;        // the level number written in the scene name
    int TimeAndroid = 0;  // countdown seconds on this platform; 0: no override
    int TimeIOS = 0;      // another platform's; not read
};

struct TimeModel {
    std::vector<TimeData> TimeGame;
};

VELTRA_JSON_RECORD(TimeData, Level, TimeAndroid, TimeIOS)
VELTRA_JSON_RECORD(TimeModel, TimeGame)
