#pragma once
#include "game/levels/step_drag/common/ReachTargets.h"

// Drawn over its target it finishes its step; the release still sends it
// home.
class ItemDrag_EyeClose : public ReachDrag_Vek {
protected:
    void Reach() override;
};
