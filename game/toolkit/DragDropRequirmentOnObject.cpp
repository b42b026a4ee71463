/*
 * Lands an item once its required bridges are off, then switches objects, fires EventDone and sets
 * the final angle before Done.
 */
#include "game/toolkit/DragDropRequirmentOnObject.h"

void DragDropRequirmentOnObject::Start() { StartConcrete(); }

void DragDropRequirmentOnObject::OnUpTrue() {
    if (Refused(TouchList::AllOff(touchRequirments), true)) return;
    SetOrder(LayerDrop);
    SlotTween(0.2f);
    SwitchTouchOff();
    TouchList::SetActive(sprOn, true);
    // An object in both lists ends hidden, as this runs second.
    TouchList::SetActive(sprHide, false);
    EventDone.Invoke();
    ApplyDeactive();
    // Set directly rather than tweened, after EventDone's listeners have run.
    transform()->SetLocalEulerAngles({0, 0, rotate});
    Done();
}

void DragDropRequirmentOnObject::OnUpFalse() { Return(); }

void DragDropRequirmentOnObject::RemapRefs(const eng::RefRemap& remap) {
    IDragDropItem::RemapRefs(remap);
    remap.Remap(touchRequirments);
    remap.Remap(sprOn);
    remap.Remap(sprHide);
}
