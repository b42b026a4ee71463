#pragma once
// The second water: paints the water back on while rinsing the first foam
// off; when done the foam is filled back for the second foam.
#include "game/levels/numbered/Level134/Level134_Tool.h"

class Level134_Water2 : public Level134_WaterTool {
public:
    eng::Ref<Rubsheet> rubsheetFoam;
    eng::Ref<Meter> eraseProgressFoam;

protected:
    void Gate(bool open) override;
    void Finish() override;
    void NextStep() override;
};
