/*
 * Times the opening, then waits on touchDone: each EndPhase2 call hands its touch to
 * LevelScript::Finished, and the call for which that returns true moves on to NextPhase.
 */
#include "Level34_Phase1.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/toolkit/LevelScript.h"

void Level34_Phase1::Start() {
    eng::Tween::DelayedCall(kIntroDelay, [this] {
        LevelScript::Angry();
        LevelScript::Effect(clipAngry);
        if (trfTrash) eng::Tween::LocalMoveX(*trfTrash, kTrashX, kMoveTime);
    }).SetLink(*this);
}

void Level34_Phase1::EndPhase2(TouchSpriteRenderer* touch) {
    if (LevelScript::Finished(touchDone, touch)) NextPhase();
}

void Level34_Phase1::NextPhase() {
    if (trfPhase2) eng::Tween::MoveX(*trfPhase2, 0, kMoveTime);
}
