#pragma once
// What every tool of the hint step level reads: the input gate, the current
// step, the level camera and the level's sounds.
#include "HintStep_Music.h"
#include "HintStep_State.h"

namespace eng {
class Camera;
}

namespace HintStep {

// True while LevelCtrl holds input (a scene without one is never held).
bool Pending();
// The current step (Hint1 without a StateManager).
StateHint Current();
eng::Camera* LevelCamera();
void Play(TypeMusic type);
void PlayContinuous(TypeMusic type);

}  // namespace HintStep
