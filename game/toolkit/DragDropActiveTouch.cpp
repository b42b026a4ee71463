/*
 * On a hit it starts the move to the slot, then wakes the other bridges and reports done in the
 * same call, without waiting for the move.
 */
#include "game/toolkit/DragDropActiveTouch.h"

#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/toolkit/TouchList.h"

void DragDropActiveTouch::Start() { StartConcrete(); }

void DragDropActiveTouch::OnUpTrue() {
    // The callback runs 0.2 s later, so it goes through a Ref in case the item is gone.
    eng::Ref<DragDropActiveTouch> self(this);
    Own(eng::Tween::LocalMoveTo(*Moved(), localPositionDrop, 0.2f).OnComplete([self] {
        if (self) self->SetOrder(self->LayerDrop);
    }));
    SwitchTouchOff();
    TouchList::SwitchOn(touchs);
    ApplyDeactive();
    Done();
}

void DragDropActiveTouch::OnUpFalse() { Return(); }

void DragDropActiveTouch::RemapRefs(const eng::RefRemap& remap) {
    IDragDropItem::RemapRefs(remap);
    remap.Remap(touchs);
}
