#pragma once
#include "game/levels/step_drag/common/ReachTargets.h"

// A piece released onto one of its places flies onto it in 0.2 s, then the
// place's object shows and the piece hides. Tested on release, by the
// piece's own position.
class ItemDrag_Items_Lvl133 : public ReachDrag_Vek {
public:
    void OnDrop() override;
};
