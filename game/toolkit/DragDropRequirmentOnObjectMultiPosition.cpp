/*
 * Handles press, release and landing of a held item. OnUpTrue runs in stages: the requirement
 * check, the search for a slot, then the sprite swaps, the event and Done, so a drop that fails an
 * early stage leaves sprOn and sprHide untouched.
 */
#include "game/toolkit/DragDropRequirmentOnObjectMultiPosition.h"

void DragDropRequirmentOnObjectMultiPosition::Start() { StartConcrete(); }

void DragDropRequirmentOnObjectMultiPosition::OnDown() {
    IDragDropItem::OnDown();
    if (!sprOnDrags.empty() && TouchList::AllOff(touchRequirments)) TouchList::SetActive(sprOnDrags, true);
}

void DragDropRequirmentOnObjectMultiPosition::OnUp() {
    IDragDropItem::OnUp();
    if (!sprOnDrags.empty() && TouchList::AllOff(touchRequirments)) TouchList::SetActive(sprOnDrags, false);
}

void DragDropRequirmentOnObjectMultiPosition::OnUpTrue() {
    if (Refused(TouchList::AllOff(touchRequirments), true)) return;
    if (!LandOnNearestSlot(multiPositionControl.get(), {0, 0, 0})) {
        OnUpFalse();
        return;
    }
    TouchList::SetActive(sprOn, true);
    TouchList::SetActive(sprHide, false);
    // Listeners run after the sprite swaps but before ApplyDeactive and Done, so they act before
    // the item is finished.
    ClickEvent.Invoke();
    ApplyDeactive();
    Done();
}

void DragDropRequirmentOnObjectMultiPosition::OnUpFalse() { Return(); }

void DragDropRequirmentOnObjectMultiPosition::RemapRefs(const eng::RefRemap& remap) {
    IDragDropItem::RemapRefs(remap);
    remap.Remap(touchRequirments);
    remap.Remap(sprOn);
    remap.Remap(sprHide);
    remap.Remap(multiPositionControl);
    remap.Remap(sprOnDrags);
}
