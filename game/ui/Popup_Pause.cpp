#include "game/ui/Popup_Pause.h"

#include "game/core/DialogManager.h"
#include "game/core/GameManager.h"
#include "game/ui/LevelHold.h"

void Popup_Pause::AutoHide() {
    LevelHold::Release(this);
    if (GameManager::Instance) GameManager::Instance->IsShowMREC = false;
    if (DialogManager::Instance) DialogManager::Instance->CloseDialog<Popup_Pause>();
}
