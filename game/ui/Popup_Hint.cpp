#include "game/ui/Popup_Hint.h"

#include "game/core/DialogManager.h"
#include "game/core/GameManager.h"
#include "game/ui/LevelHold.h"

void Popup_Hint::AutoHide() {
    LevelHold::Release(this);
    if (GameManager::Instance) GameManager::Instance->IsShowMREC = false;
    if (DialogManager::Instance) DialogManager::Instance->CloseDialog<Popup_Hint>();
}
