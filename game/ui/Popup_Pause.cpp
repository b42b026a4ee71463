#include "game/ui/Popup_Pause.h"

#include "game/core/DialogManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"

void Popup_Pause::AutoHide() {
    if (LevelManager::Instance) LevelManager::Instance->PendingGame = false;
    if (GameManager::Instance) GameManager::Instance->IsShowMREC = false;
    if (DialogManager::Instance) DialogManager::Instance->CloseDialog<Popup_Pause>();
}
