/*
 * Relays scene script calls to the current level, doing nothing without one, and answers input and
 * sound queries from shared state.
 */
#include "game/core/LevelCtrl.h"

#include "game/core/GameConfig.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"
#include "game/core/TouchSpriteRenderer.h"

namespace {
LevelControl* CurrentLevel() {
    return LevelManager::Instance ? LevelManager::Instance->currentLevel.get() : nullptr;
}
}  // namespace

// The null task becomes an empty id, which removes nothing from itemGames.
void LevelCtrl::CompletedLevel() {
    if (LevelControl* level = CurrentLevel()) level->DoneItemGame(nullptr);
}

bool LevelCtrl::PendingAction() const { return TouchSpriteRenderer::IsInputBlocked(); }

bool LevelCtrl::VolumnSound() const { return GameConfig::Data.VolumeSound; }

// Calls at the last phase, or before the hints load, change nothing.
void LevelCtrl::UpdatePhaseHint() {
    if (LevelControl* level = CurrentLevel()) level->UpdatePhase();
}
