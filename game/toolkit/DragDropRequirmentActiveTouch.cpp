/*
 * Lands an item once its requirement is off and switches on the touchActive bridges before Done,
 * so they are awake when the level gets the report.
 */
#include "game/toolkit/DragDropRequirmentActiveTouch.h"

void DragDropRequirmentActiveTouch::Start() { StartConcrete(); }

void DragDropRequirmentActiveTouch::OnUpTrue() {
    if (Refused(TouchList::IsOff(touchRequirment), true)) return;
    SetOrder(LayerDrop);
    SlotTween(0.2f);
    SwitchTouchOff();
    ApplyDeactive();
    TouchList::SwitchOn(touchActive);
    Done();
}

void DragDropRequirmentActiveTouch::OnUpFalse() { Return(); }

void DragDropRequirmentActiveTouch::RemapRefs(const eng::RefRemap& remap) {
    IDragDropItem::RemapRefs(remap);
    remap.Remap(touchRequirment);
    remap.Remap(touchActive);
}
