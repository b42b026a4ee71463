#pragma once
// The makeover, the level's one task. The face mask faded brings the
// second screen of phase 1 and moves the hint on; the lipstick done moves
// the hint on and brings phase 2, where the pieces are put on. A placed
// piece asks CheckEnd, which wins once `touchEnd` is off: the scene names
// the last piece's own touch, its requirement chain the others, so the
// last placement wins.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/LevelInstance.h"

class TouchSpriteRenderer;

class LevelSP10_AllPhase : public LevelInstance<LevelSP10_AllPhase> {
public:
    eng::Ref<eng::Transform> trfPhase1_2, trfPhase1, trfPhase2;
    eng::Ref<TouchSpriteRenderer> touchEnd;

    void ShowPhase1_2();
    void ShowPhase2();
    void CheckEnd();
};
