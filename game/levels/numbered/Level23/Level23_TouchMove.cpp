/*
 * Opens a cover with one press: OnDown switches the touch off before the slide starts, so a second
 * press can't count another move.
 */
#include "Level23_TouchMove.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/LevelManager.h"
#include "game/toolkit/LevelScript.h"

void Level23_TouchMove::Start() {
    if (touch) touch->eventOnMouseDown.Subscribe(*this, &Level23_TouchMove::OnDown);
}

void Level23_TouchMove::OnDown() {
    touch->ActiveFalse();
    eng::Tween::LocalMoveTo(*transform(), posMove, kMove);
    LevelScript::Effect(clip);
    if (LevelManager::Instance) LevelManager::Instance->UpdateMoveCount();
}
