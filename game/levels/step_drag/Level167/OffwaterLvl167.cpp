/*
 * Shows item on the first press; isActive latches even without one.
 */
#include "game/levels/step_drag/Level167/OffwaterLvl167.h"

void OffwaterLvl167::OnMouseDown() {
    if (isActive) return;
    isActive = true;
    if (item) item->SetActive(true);
}
