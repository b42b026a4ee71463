/*
 * Passes a task's outcome to the level LevelManager holds as current, and to the sound and face
 * objects, skipping whichever is absent.
 */
#include "game/core/ItemGame.h"

#include "game/core/EmojiControl.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"
#include "game/core/SoundManager.h"

namespace {
LevelControl* CurrentLevel() {
    return LevelManager::Instance ? LevelManager::Instance->currentLevel.get() : nullptr;
}
}  // namespace

void ItemGame::Done() {
    if (LevelControl* level = CurrentLevel()) level->DoneItemGame(this);
    if (SoundManager::Instance) SoundManager::Instance->PlayVibration(0.5f);
}

// The IsReduceLive test has to be here: LevelControl::OnReduceLive shows the angry face without
// checking it.
void ItemGame::OnReduceLive() {
    LevelControl* level = CurrentLevel();
    if (level && level->IsReduceLive) level->OnReduceLive();
}

void ItemGame::OnLove() {
    if (EmojiControl::Instance) EmojiControl::Instance->OnLove();
}
