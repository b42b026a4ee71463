#pragma once
// Bedtime, the level's one task. Phase 1 has two steps of right items to
// place (wrong ones are refused by the items themselves). The first step's
// last item advances the hint and, 1 s later, slides its view out to world
// x 14.5 while the second step's view comes to world x 0 (1 s each). The
// second step's last item hides the girl's still parts, shows the animated
// girl, advances the hint and, 1.5 s later, slides phase 1 out and phase 2
// in the same way. In phase 2 the light switch calls EndGame: the overlay
// darkens to black at alpha 0.5859375 while the light fades to clear, both
// in 1 s, and the task reports once the overlay is dark.
//
// EndGame acts once, and only after the second step is over: a call before
// then, or a second call, does nothing.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "game/core/LevelInstance.h"
#include "game/toolkit/TouchList.h"

namespace eng {
class SpriteRenderer;
}

class SPCLevel1_AllPhase : public LevelInstance<SPCLevel1_AllPhase> {
public:
    eng::Ref<eng::SpriteRenderer> sprRenderEndgame;
    eng::Ref<eng::SpriteRenderer> sprRenderLight;
    eng::Ref<eng::Transform> trfPhase1_1, trfPhase1_2;
    eng::Ref<eng::Transform> trfPhase1, trfPhase2;
    TouchList::Touches touchsPhase1_1;  // the first step's right items still to place
    TouchList::Touches touchsPhase1_2;  // the second step's
    std::vector<eng::Ref<eng::Transform>> trfGirl;
    eng::Ref<eng::Transform> trfGirlAnim;

    static constexpr eng::Color kDark{0, 0, 0, 0.5859375f};
    static constexpr float kStepDelay = 1.0f;
    static constexpr float kPhaseDelay = 1.5f;
    static constexpr float kFade = 1.0f;

    void EndPhase1_1(TouchSpriteRenderer* touch);
    void EndPhase1(TouchSpriteRenderer* touch);
    // The lights out; wired to the light switch.
    void EndGame();

    bool LightsOutOpen() const { return stepsDone_ && !ended_; }

private:
    bool stepsDone_ = false;
    bool ended_ = false;
};
