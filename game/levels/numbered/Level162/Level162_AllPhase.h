#pragma once
// The three-phase cleaning level's controller. The tools of phases 1 and 2
// move the phase containers themselves; the controller only keeps the two
// sets of phase 3: the first set placed hides its container, shows what
// opens the second and brings the second set in; the second set placed
// reports the level's one task.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/LevelInstance.h"
#include "game/toolkit/TouchList.h"

class Level162_AllPhase : public LevelInstance<Level162_AllPhase> {
public:
    eng::Ref<eng::Transform> trfPhase3_1;       // the first set's container
    eng::Ref<eng::Transform> trfPhase3_2_open;  // shown when the first set is placed
    eng::Ref<eng::Transform> trfPhase3_2;       // the second set's container, waiting to the side
    TouchList::Touches touchPhase3_1;           // first-set items still to place
    TouchList::Touches touchPhase3_2;           // second-set items still to place

    // A placed item reports with its own touch; only the removal that
    // empties a list ends its set.
    void EndPhase3_1(TouchSpriteRenderer* touch);
    void EndPhase3_2(TouchSpriteRenderer* touch);
};
