#pragma once
// The hint captions of every level: entry n - 1 of Hints belongs to level
// number n, with one element per hint phase (and picture) of the level.
// Shipped as the content assets "HintModel" (numbered levels),
// "HintSPCModel" (special levels) and "HintDecorModel" (decor levels).
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/storage/JsonRecord.h"

struct HintTextData {
    std::string Description;  // English caption, translated when shown; empty: none
    eng::Vector2 pos;         // anchored position of the caption box on the picture
    eng::Vector2 size;        // width and height of the caption box
    int sizeFont = 0;

    HintTextData GetValue() const { return *this; }
};

struct HintDataElement {
    std::vector<HintTextData> txtHints;  // captions over this phase's picture
};

struct HintData {
    std::vector<HintDataElement> hints;  // one per hint phase
};

struct HintModel {
    std::vector<HintData> Hints;
};

VELTRA_JSON_RECORD(HintTextData, Description, pos, size, sizeFont)
VELTRA_JSON_RECORD(HintDataElement, txtHints)
VELTRA_JSON_RECORD(HintData, hints)
VELTRA_JSON_RECORD(HintModel, Hints)
