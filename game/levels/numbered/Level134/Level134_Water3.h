#pragma once
// The last water: paints its own rinse water on while the last foam goes;
// when done the foam is finished with and the rinse water is left whole
// for the wiper to take off.
#include "game/levels/numbered/Level134/Level134_Tool.h"

class Level134_Water3 : public Level134_WaterTool {
public:
    eng::Ref<Rubsheet> rubsheetFoam;

    static constexpr eng::Vector3 kWaterPlace{0, -0.1f, 0};
    static constexpr eng::Vector2 kWiperBrush{6.02f, 1.48f};
    static constexpr eng::Vector3 kWiperTip{0, -0.093f, 0};

protected:
    bool HasSetUp() const override { return true; }
    void SetUpStart() override;
    void Gate(bool open) override;
    void Finish() override;
    void NextStep() override;
};
