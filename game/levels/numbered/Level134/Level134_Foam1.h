#pragma once
// The first foam. When done it also fills the water and powder surfaces
// back for the second pass, painted on afresh by the second water and
// powder.
#include "game/levels/numbered/Level134/Level134_Tool.h"

class Level134_Foam1 : public Level134_FoamTool {
public:
    eng::Ref<Meter> eraseProgressWater;
    eng::Ref<Meter> eraseProgressPowder;

protected:
    void Finish() override;
    void NextStep() override;
};
