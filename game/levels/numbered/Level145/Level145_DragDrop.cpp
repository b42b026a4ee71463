/*
 * Routes an emptied tray to this level's controller, if there is one.
 */
#include "Level145_DragDrop.h"

#include "Level145_AllPhase.h"

void Level145_DragDrop::NextPhase() {
    if (Level145_AllPhase::Instance) Level145_AllPhase::Instance->NextPhase();
}
