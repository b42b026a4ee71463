/*
 * Gives the stage canvas the dialog manager's camera at start, when both exist.
 */
#include "game/levels/numbered/Level128/Level128_AllPhase.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/DialogManager.h"

void Level128_AllPhase::Start() {
    if (canvas && DialogManager::Instance) canvas->worldCamera = DialogManager::Instance->GetCamera();
}
