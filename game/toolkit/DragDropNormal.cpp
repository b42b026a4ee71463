/*
 * Settles or returns the item by the release's outcome; EventDone's listeners run before Done.
 */
#include "game/toolkit/DragDropNormal.h"

void DragDropNormal::Start() { StartConcrete(); }

void DragDropNormal::OnUpTrue() {
    SetOrder(LayerDrop);
    SlotTween(0.2f);
    SwitchTouchOff();
    EventDone.Invoke();
    ApplyDeactive();
    Done();
}

void DragDropNormal::OnUpFalse() {
    Return();
    // Set after Return, so this order replaces any that Return gives.
    if (IsChangeLayer) SetOrder(LayerFasle);
    EventFail.Invoke();
}
