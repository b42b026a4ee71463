/*
 * Forwards the kit's questions and reports to the game core's managers, testing for a missing
 * manager or level first, so a report without a current level is dropped.
 */
#include "game/toolkit/components/LevelControllerBase.h"

#include "game/core/DialogManager.h"
#include "game/core/GameConfig.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"

namespace {
LevelControl* CurrentLevel() {
    return LevelManager::Instance ? LevelManager::Instance->currentLevel.get() : nullptr;
}
}  // namespace

void LevelControllerBase::CompletedLevel() {
    if (LevelControl* level = CurrentLevel()) level->DoneItemGame(nullptr);
}

bool LevelControllerBase::PendingAction() {
    // A hold answers at once; the dialogs are asked only when there is none, and without either
    // manager nothing is pending.
    if (LevelManager::Instance && LevelManager::Instance->PendingGame) return true;
    return DialogManager::Instance && DialogManager::Instance->IsOpenDialog();
}

bool LevelControllerBase::VolumnSound() { return GameConfig::Data.VolumeSound; }

void LevelControllerBase::UpdatePhaseHint() {
    if (LevelControl* level = CurrentLevel()) level->UpdatePhase();
}

void LevelControllerBase::RegisterMethods(eng::MethodTable& m) {
    // CompletedLevel is virtual, so a derived level's own version runs when called by name.
    m.Add("CompletedLevel", [](eng::Component& c) { static_cast<LevelControllerBase&>(c).CompletedLevel(); });
    m.Add("UpdatePhaseHint", &LevelControllerBase::UpdatePhaseHint);
}
