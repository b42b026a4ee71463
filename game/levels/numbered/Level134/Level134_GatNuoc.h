#pragma once
// The water wiper: takes the rinse water off (95 % wiped), then the dryer
// comes in and a last splash shows.
#include "game/levels/numbered/Level134/Level134_Tool.h"

class Level134_GatNuoc : public Level134_Tool {
public:
    eng::Ref<eng::SpriteRenderer> renderWater;  // the splash

    Level134_GatNuoc() { progress = 0; }

protected:
    eng::Vector3 Rest() const override { return {0, -5, 0}; }
    bool Passed() const override { return progress >= kWiped; }
    void Finish() override { ScratchLayer::HideLayer(rubsheet.get()); }
    void NextStep() override;
    void AfterNext() override { Splash(renderWater.get()); }
};
