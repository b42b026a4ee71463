#include "game/ui/Popup_AdBreak.h"

#include "game/core/DialogManager.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"

void Popup_AdBreak::CallStart() {
    if (LevelManager::Instance) LevelManager::Instance->PendingGame = true;
}

void Popup_AdBreak::Hide() {
    if (DialogManager::Instance) DialogManager::Instance->CloseDialog<Popup_AdBreak>();
    if (LevelManager::Instance) {
        LevelManager::Instance->PendingGame = false;
        if (LevelControl* level = LevelManager::Instance->currentLevel.get()) level->DoneItemGame(nullptr);
    }
}
