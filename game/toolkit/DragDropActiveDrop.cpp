/*
 * Handles a hit in a fixed order: touch is switched off before the container and the listeners
 * hear of it, and ApplyDeactive runs last, after Done.
 */
#include "game/toolkit/DragDropActiveDrop.h"

#include "game/toolkit/DropItemCount.h"

void DragDropActiveDrop::Start() { StartConcrete(); }

void DragDropActiveDrop::OnUpTrue() {
    SetOrder(LayerDrop);
    SlotTween(0.2f);
    SwitchTouchOff();
    if (drop) drop->OnActive(this);
    ClickEvent.Invoke();
    Done();
    ApplyDeactive();
}

void DragDropActiveDrop::OnUpFalse() { Return(); }

void DragDropActiveDrop::RemapRefs(const eng::RefRemap& remap) {
    IDragDropItem::RemapRefs(remap);
    remap.Remap(drop);
}
