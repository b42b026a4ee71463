#pragma once
// The second powder, on the powder surface the first foam filled back.
#include "game/levels/numbered/Level134/Level134_Tool.h"

class Level134_Powder2 : public Level134_Tool {
protected:
    eng::Vector3 Rest() const override { return {0, -6, 0}; }
    bool Passed() const override { return progress <= kPainted; }
    void Finish() override;
    void NextStep() override;
};
