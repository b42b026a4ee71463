#pragma once
#include "game/levels/step_drag/common/ReachTargets.h"

// Pressed onto its spot, it stays there (0.5 above it, at z -2) and no
// longer reacts.
class ItemDrag_Mold_Lvl127 : public ReachDrag_Vek {
protected:
    void Reach() override;
};
