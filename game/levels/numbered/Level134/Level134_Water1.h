#pragma once
// The first water: paints the water on (to 95 % covered), then leaves the
// water to be wiped by the first foam and brings the powder in.
#include "game/levels/numbered/Level134/Level134_Tool.h"

class Level134_Water1 : public Level134_WaterTool {
public:
    static constexpr eng::Vector3 kWaterPlace{0, 0.01f, 0};

protected:
    bool HasSetUp() const override { return true; }
    void SetUpStart() override;
    void Finish() override;
    void NextStep() override;
};
