#pragma once
// The park of sweethearts, the level's one task. Phase 1's and phase 2's
// items are placed; each phase's last item advances the hint and, 1 s
// later, slides that phase out to local x 14.5 while the next comes to
// local x 0 (1 s each). Once the bow's screen is in place the bow starts:
// the first couple walks and the bow takes touches. The bow reports the
// task when the third couple is complete.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/LevelInstance.h"
#include "game/toolkit/TouchList.h"

class SPCLV5_Cupid;

class SPCLV5_AllPhase : public LevelInstance<SPCLV5_AllPhase> {
public:
    eng::Ref<eng::Transform> trfPhase1, trfPhase2, trfPhase3;
    TouchList::Touches touchPhase1, touchPhase2;
    eng::Ref<SPCLV5_Cupid> cupid;

    static constexpr float kSlideDelay = 1.0f;

    void EndPhase1(TouchSpriteRenderer* touch);
    void EndPhase2(TouchSpriteRenderer* touch);
};
