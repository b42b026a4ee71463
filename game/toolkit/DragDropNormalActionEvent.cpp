/*
 * Leaves the landing to the inherited Settle and a miss to Return.
 */
#include "game/toolkit/DragDropNormalActionEvent.h"

void DragDropNormalActionEvent::Start() { StartConcrete(); }

void DragDropNormalActionEvent::OnUpTrue() {
    Settle(false);
    EventDone.Invoke();
    Done();
}

void DragDropNormalActionEvent::OnUpFalse() { Return(); }
