#pragma once
// The wiper: wipes the foam the wash left (the wash turned the surface into
// an erasable foam layer); finished at 95 % wiped, when the foam goes.
#include "game/levels/numbered/Level158/Level158_CleaningTool.h"

class Level158_Wiper : public Level158_CleaningTool {
public:
    static constexpr float kDone = 0.95f;

    Level158_Wiper() : Level158_CleaningTool(Scrubbing(kDone, 0)) {}

protected:
    void Finish() override;
};
