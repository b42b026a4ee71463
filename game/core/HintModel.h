#pragma once
// The hint captions of every level (HintData.h) as JSON records.
// Shipped as the content assets "HintModel" (numbered levels),
// "HintSPCModel" (special levels) and "HintDecorModel" (decor levels).
#include "engine/storage/JsonRecord.h"
#include "game/core/HintData.h"

VELTRA_JSON_RECORD(HintTextData, Description, pos, size, sizeFont)
VELTRA_JSON_RECORD(HintDataElement, txtHints)
VELTRA_JSON_RECORD(HintData, hints)
VELTRA_JSON_RECORD(HintModel, Hints)
