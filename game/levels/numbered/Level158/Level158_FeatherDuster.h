#pragma once
// The feather duster: lays the whole dust layer 1.2 s after it starts and
// dusts it away; finished at 95 % wiped, when the dust layer goes.
#include "game/levels/numbered/Level158/Level158_CleaningTool.h"

class Level158_FeatherDuster : public Level158_CleaningTool {
public:
    static constexpr float kDone = 0.95f;

    Level158_FeatherDuster() : Level158_CleaningTool(Scrubbing(kDone, kPrepareDelay)) {}

protected:
    void Finish() override;
};
