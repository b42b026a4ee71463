#pragma once
// The hint captions of every level as values: entry n - 1 of Hints belongs
// to level number n, with one element per hint phase (and picture) of the
// level. Reading them from JSON is HintModel.h's; this header stays free of
// the JSON library, so the many files that only hold or show a hint record
// (every level through LevelControl.h) do not parse it.
#include <string>
#include <vector>

#include "engine/math/Vector.h"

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
