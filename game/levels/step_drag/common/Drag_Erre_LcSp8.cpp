/*
 * Opens the card's input on drag events in the matching step and closes it on release in any step;
 * a missing step is logged as -1.
 */
#include "game/levels/step_drag/common/Drag_Erre_LcSp8.h"

#include <string>

#include "engine/core/Log.h"
#include "game/toolkit/ItemStep.h"
#include "game/toolkit/StepManager.h"

void Drag_Erre_LcSp8::OnMouseDrag() {
    const int own = itemStep ? itemStep->index : -1;
    eng::Log::Error(std::to_string(StepManager::index) + "/" + std::to_string(own));
    if (itemStep && own == StepManager::index && rubsheet) rubsheet->InputEnabled = true;
}

void Drag_Erre_LcSp8::OnMouseUp() {
    if (rubsheet) rubsheet->InputEnabled = false;
}
