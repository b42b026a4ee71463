/*
 * Carries a held item from press to landing, with the slot shapes switched on at OnDown and off
 * again at OnUp when IsShowShape is set. A landing passes the requirement check first and the slot
 * search second; a failed search shares OnUpFalse's return path.
 */
#include "game/toolkit/DragDropRequirmentOnObjectMultiPosition1.h"

#include "engine/core/GameObject.h"

void DragDropRequirmentOnObjectMultiPosition1::Start() { StartConcrete(); }

void DragDropRequirmentOnObjectMultiPosition1::ShowShape(bool show) const {
    if (multiPositionControl) multiPositionControl->gameObject()->SetActive(show);
}

void DragDropRequirmentOnObjectMultiPosition1::OnDown() {
    IDragDropItem::OnDown();
    if (IsShowShape) ShowShape(true);
}

void DragDropRequirmentOnObjectMultiPosition1::OnUp() {
    IDragDropItem::OnUp();
    if (IsShowShape) ShowShape(false);
}

void DragDropRequirmentOnObjectMultiPosition1::OnUpTrue() {
    if (Refused(TouchList::AllOff(touchRequirments), true)) return;
    if (!LandOnNearestSlot(multiPositionControl.get(), delta)) {
        OnUpFalse();
        return;
    }
    TouchList::SetActive(sprOn, true);
    TouchList::SetActive(sprHide, false);
    ApplyDeactive();
    // Raised after ApplyDeactive, so listeners meet the item with that step already done, and
    // before Done.
    Events.Invoke();
    Done();
}

void DragDropRequirmentOnObjectMultiPosition1::OnUpFalse() { Return(); }

void DragDropRequirmentOnObjectMultiPosition1::RemapRefs(const eng::RefRemap& remap) {
    IDragDropItem::RemapRefs(remap);
    remap.Remap(touchRequirments);
    remap.Remap(sprOn);
    remap.Remap(sprHide);
    remap.Remap(multiPositionControl);
}
