#pragma once
// The first powder: sprinkles the powder on (to 95 % covered), leaves it
// for the foam to wipe and brings the first foam in.
#include "game/levels/numbered/Level134/Level134_Tool.h"

class Level134_Powder : public Level134_Tool {
public:
    static constexpr eng::Vector3 kPowderPlace{0, 0.09f, 0};
    static constexpr eng::Vector2 kBrush{2, 2};
    static constexpr eng::Vector3 kTip{0, 2.21f, 0};

protected:
    eng::Vector3 Rest() const override { return {0, -6, 0}; }
    bool HasSetUp() const override { return true; }
    void SetUpStart() override;
    bool Passed() const override { return progress <= kPainted; }
    void Finish() override;
    void NextStep() override;
};
