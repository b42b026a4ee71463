/*
 * Settles the item on a hit, shows sprOn and fires ClickEvent, all before Done.
 */
#include "game/toolkit/DragDropOnObject.h"

#include "game/toolkit/TouchList.h"

void DragDropOnObject::Start() { StartConcrete(); }

void DragDropOnObject::SetSpriteOn() {
    // A missing target, or one without a sprite renderer, leaves sprOn as it was.
    if (trfDrop && trfDrop->GetComponent<eng::SpriteRenderer>()) sprOn = trfDrop->gameObject();
}

void DragDropOnObject::OnUpTrue() {
    SetOrder(LayerDrop);
    SlotTween(0.2f);
    SwitchTouchOff();
    TouchList::SetActive(sprOn, true);
    ClickEvent.Invoke();
    ApplyDeactive();
    Done();
}

void DragDropOnObject::OnUpFalse() { Return(); }

void DragDropOnObject::RemapRefs(const eng::RefRemap& remap) {
    IDragDropItem::RemapRefs(remap);
    remap.Remap(sprOn);
}
