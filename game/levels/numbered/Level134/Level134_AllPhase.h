#pragma once
// The dog-bath level's controller. The chain carries itself: each tool,
// when done, leaves and calls the step that brings the next tool in. Every
// step counts a move; the last one reports the level's one task.
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/SpineAnim.h"
#include "game/core/LevelInstance.h"

class Level134_AllPhase : public LevelInstance<Level134_AllPhase> {
public:
    eng::Ref<eng::Transform> trfRoller1;  // holder of the roller, brought in by the first step
    eng::Ref<SpineAnim> animDog;
    eng::Ref<eng::Transform> trfWater1, trfPowder1, trfFoam1, trfWater2, trfPowder2, trfFoam2, trfWater3,
        trfGatNuoc, trfDryer;  // holders of the later tools, brought in one by one
    eng::AudioClipPtr clip;             // at the first step and 2 s after the report
    eng::Ref<eng::Transform> trfAnim;   // the closing animation, shown at the report

    static constexpr float kAway = 14.5f;
    static constexpr float kDogSeconds = 3.0f;
    static constexpr float kClipAfterReport = 2.0f;

    // Local x = 0 in 1 s.
    static void BringIn(const eng::Ref<eng::Transform>& t);
    // Local x = 14.5 in 1 s.
    static void SlideOut(eng::Transform& t);

    // Bound in the scene: the dog comes in and the roller with it.
    void ShowRoller1();
    // The mud rolled off: the washing tools begin, and the hint moves on.
    void ShowWater1();
    void ShowPowder1() { Step(trfPowder1); }
    void ShowFoam1() { Step(trfFoam1); }
    void ShowWater2() { Step(trfWater2); }
    void ShowPowder2() { Step(trfPowder2); }
    void ShowFoam2() { Step(trfFoam2); }
    void ShowWater3() { Step(trfWater3); }
    void ShowGatNuoc() { Step(trfGatNuoc); }
    void ShowDryer() { Step(trfDryer); }
    // The dryer is done: the last move and the level's report.
    void Outro();

private:
    static void CountMove();
    void Step(const eng::Ref<eng::Transform>& holder);
};
