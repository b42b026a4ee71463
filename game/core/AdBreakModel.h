#pragma once
// The moments an ad break interrupts a level (the content asset
// "AdBreakModel", merged with the remote key
// "level_time_play_show_ad_break"). The first row of a level counts.
#include <vector>

#include "engine/storage/JsonRecord.h"

struct AdBreakData {
    int key = 0;    // the level number written in the scene name
    int value = 0;  // seconds of counted play before the ad-break popup opens
};

struct AdBreakModel {
    std::vector<AdBreakData> data;
};

VELTRA_JSON_RECORD(AdBreakData, key, value)
VELTRA_JSON_RECORD(AdBreakModel, data)
