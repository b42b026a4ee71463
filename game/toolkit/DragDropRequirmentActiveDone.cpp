/*
 * Delivers an item into a container: once the container's bridge is off, the item settles, reports
 * itself done and then counts towards the container, which may finish in the same call.
 */
#include "game/toolkit/DragDropRequirmentActiveDone.h"

#include "game/toolkit/TouchList.h"

void DragDropRequirmentActiveDone::Start() { StartConcrete(false); }

void DragDropRequirmentActiveDone::OnUpTrue() {
    // Only into a container that has landed (its bridge is off).
    if (Refused(dragDropNonDone && TouchList::IsOff(dragDropNonDone->touch), false)) return;
    SetOrder(LayerDrop);
    SlotTween(0.1f);
    SwitchTouchOff();
    Done();
    ApplyDeactive();
    // A null container fails the check above, so it never gets here.
    dragDropNonDone->OnDone();
}

void DragDropRequirmentActiveDone::OnUpFalse() {
    SetOrder(0);
    RotateBack(0.1f);
}

void DragDropRequirmentActiveDone::RemapRefs(const eng::RefRemap& remap) {
    IDragDropItem::RemapRefs(remap);
    remap.Remap(dragDropNonDone);
}
