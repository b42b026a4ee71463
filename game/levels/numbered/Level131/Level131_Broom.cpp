/*
 * Hides the dust, sends the broom off to the right and has the controller end the level.
 */
#include "Level131_Broom.h"

#include "Level131_AllPhase.h"
#include "engine/tween/TransformTweens.h"

void Level131_Broom::Finish() {
    HideSurface();
    if (touch) touch->ActiveFalse();
    eng::Tween::LocalMoveX(*transform(), Level131_AllPhase::kAwayX, 1.0f);
    if (Level131_AllPhase::Instance) Level131_AllPhase::Instance->OnEnd();
}
