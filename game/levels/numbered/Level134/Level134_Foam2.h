#pragma once
// The second foam. When done the water and powder are finished with: their
// layers hide, and the foam is left for the last water to rinse.
#include "game/levels/numbered/Level134/Level134_Tool.h"

class Level134_Foam2 : public Level134_FoamTool {
protected:
    void Finish() override;
    void NextStep() override;
};
