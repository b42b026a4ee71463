/*
 * Closes the level after the painting: the brush leaves, the outro replaces the faded picture, and
 * the task is reported at once, without waiting for the one-second slide.
 */
#include "game/levels/numbered/Level130/Level130_Brush.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/numbered/Level130/Level130_AllPhase.h"
#include "game/toolkit/LevelScript.h"

void Level130_Brush::Finish() {
    if (touch) touch->ActiveFalse();
    eng::Tween::LocalMoveX(*transform(), kLeaveX, 1.0f);
    if (trfHide) trfHide->gameObject()->SetActive(false);
    if (trfOutro) trfOutro->gameObject()->SetActive(true);
    LevelScript::Effect(clipHappy);
    if (Level130_AllPhase* phase = Level130_AllPhase::Instance.get()) phase->Done();
}
