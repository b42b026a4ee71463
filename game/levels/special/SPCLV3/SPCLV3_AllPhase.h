#pragma once
// The rainy-day crafts, the level's one task. 2 s after the first frame
// the intro plays (its events sound the cues and end by bringing phase 1
// in) and the first craft item comes to its waiting spot. Phase 1: the
// cut, then the glue line, then the craft pieces; the last piece advances
// the hint and, 0.5 s later, phase 1 leaves to local x 14.5 while phase 2
// comes to 0 (1 s each). Phase 2: each tap on the craft box hands out the
// next item, and each hangs on the rope's next free point; the last one
// advances the hint and, 0.5 s later, brings phase 3 in and the rain up.
// Phase 3: the last pieces; the last one stops the rain and reports.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/LevelInstance.h"
#include "game/toolkit/TouchList.h"

class SPCLV3_DragDropPhase2;

class SPCLV3_AllPhase : public LevelInstance<SPCLV3_AllPhase> {
public:
    eng::Ref<eng::Animator> anim;
    eng::Ref<eng::Transform> trfPhase1, trfPhase2, trfPhase3;
    eng::Ref<eng::Transform> trfPaper1, trfPaper2;
    eng::Ref<eng::Transform> trfGlue;
    eng::Ref<eng::Transform> trfPhase1_2;
    TouchList::Touches touchPhase1_2;
    std::vector<eng::Ref<SPCLV3_DragDropPhase2>> dragDropPhase2;  // not yet handed out, in order
    TouchList::Touches touchPhase2;
    TouchList::Touches touchPhase3;
    eng::Ref<eng::Transform> trfRain;
    eng::Ref<eng::AudioSource> audioRain;

    static constexpr float kIntroDelay = 2.0f;
    static constexpr float kPhaseDelay = 0.5f;
    static constexpr float kWaitingX = -2.4f;

    void Start() override;

    void ShowPhase1();
    void EndCutter();
    void EndGlue();
    void EndPhase1(TouchSpriteRenderer* touch);
    void EndPhase2(TouchSpriteRenderer* touch);
    void EndPhase3(TouchSpriteRenderer* touch);
    // Hands out the next craft item; wired to the craft box.
    void ShowDragDropPhase2();

private:
    void Intro();
    void BringNextItem();
};
