#pragma once
// The broom: sweeps the floor (a surface in Erase mode, set in its place
// 1.2 s after the first frame) while held, with its sweeping animation and
// loop sound. Released on a floor swept to 95 % it hides the dirt, leaves
// and ends the level; released earlier it goes back to its rest point and
// keeps what was swept.
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "game/toolkit/HeldScratchTool.h"

class Level131_Broom : public HeldScratchTool {
public:
    eng::Ref<eng::Animator> anim;

    static constexpr float kArmDelay = 1.2f;
    static constexpr float kDone = 0.95f;
    static constexpr eng::Vector3 kFloorAt{-0.66f, -4.82f, 0};
    static constexpr eng::Vector3 kRest{0, -5, 0};

    Level131_Broom() : HeldScratchTool(Scrubbing(kDone, kArmDelay).Placed(kFloorAt).Resting(kRest)) {}

protected:
    void Effect(bool on) override {
        if (anim) anim->SetEnabled(on);
    }
    void Finish() override;
};
