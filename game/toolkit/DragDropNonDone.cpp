/*
 * Keeps landing apart from finishing: a hit settles the item and sets landed_, while Done is
 * called only from OnDone.
 */
#include "game/toolkit/DragDropNonDone.h"

#include "game/toolkit/TouchList.h"

void DragDropNonDone::Start() { StartConcrete(false); }

void DragDropNonDone::OnUpTrue() {
    SetOrder(LayerDrop);
    SlotTween(0.2f);
    SwitchTouchOff();
    ApplyDeactive();
    landed_ = true;
}

void DragDropNonDone::OnUpFalse() {
    SetOrder(0);
    RotateBack(0.2f);
}

void DragDropNonDone::OnDone() {
    // Lowered before the test: from 2, the first call returns at 1 and the second finishes.
    if (--CountDone > 0) return;
    Done();
    TouchList::SetActive(trfOnDone, true);
    TouchList::SetActive(trfOnHide, false);
    if (sprOnDone && render) render->SetSprite(sprOnDone);
}

void DragDropNonDone::RemapRefs(const eng::RefRemap& remap) {
    IDragDropItem::RemapRefs(remap);
    remap.Remap(trfOnDone);
    remap.Remap(trfOnHide);
}
