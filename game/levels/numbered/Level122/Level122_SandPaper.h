/*
 * Gives the scratch base the answers that make it a sander: where it rests, when it may work, how
 * its sheet is set up and when it is done.
 */
#pragma once
// The sandpaper: sands the scuffed top away (95 %), then leaves.
#include "game/levels/numbered/Level122/Level122_ScratchTool.h"

class Level122_SandPaper : public Level122_ScratchTool {
public:
    static constexpr eng::Vector3 kRest{-1.752f, -6.172f, 0};  // local
    eng::Ref<TouchSpriteRenderer> touchRequirment;

    static constexpr float kDone = 0.95f;

protected:
    eng::Vector3 Rest() const override { return kRest; }
    bool Ready() const override { return Met(touchRequirment); }
    bool HasSetUp() const override { return true; }
    void SetUpStart() override;
    // Progress rises as the surface goes: 0.95 passes, 0.94 does not.
    bool Passed() const override { return progress >= kDone; }
    void Finish() override;
};
