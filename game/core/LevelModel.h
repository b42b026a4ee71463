#pragma once
// The rows of the home list, top to bottom (the content asset "LevelModel").
#include <vector>

#include "engine/storage/JsonRecord.h"

struct LevelRowData {
    bool IsSPC = false;   // a row showing one special level
    int IndexLevel1 = 0;  // first level number of the row (1-based); the special level's for a special row
    int IndexLevel2 = 0;  // second level number of a normal row (1-based)
};

struct LevelModel {
    std::vector<LevelRowData> Datas;
};

VELTRA_JSON_RECORD(LevelRowData, IsSPC, IndexLevel1, IndexLevel2)
VELTRA_JSON_RECORD(LevelModel, Datas)
