#pragma once
// The dryer: dries the wet fur away (95 %); then the clean dog shows with
// the finishing cue and the controller reports.
#include <vector>

#include "game/levels/numbered/Level134/Level134_Tool.h"

class Level134_Dryer : public Level134_Tool {
public:
    std::vector<eng::Ref<eng::Transform>> trfOnOff;  // 0: running look, 1: idle look
    eng::Ref<eng::Transform> trfClean;

    static constexpr eng::Vector3 kWetPlace{0, -0.1f, 0};

    Level134_Dryer() { progress = 0; }

protected:
    eng::Vector3 Rest() const override { return {0, -5.5f, 0}; }
    bool HasSetUp() const override { return true; }
    void SetUpStart() override;
    void Effect(bool on) override;
    bool Passed() const override { return progress >= kWiped; }
    void Finish() override;
    void NextStep() override;
};
