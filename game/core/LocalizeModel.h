#pragma once
// The translation table as shipped in the content asset "Localize": one row
// per English text with its Korean, Japanese and Vietnamese forms.
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"

struct LocalizeData {
    std::string English;
    std::string KR;
    std::string JP;
    std::string VN;
};

struct LocalizeModel {
    std::vector<LocalizeData> Localize;
};

VELTRA_JSON_RECORD(LocalizeData, English, KR, JP, VN)
VELTRA_JSON_RECORD(LocalizeModel, Localize)
