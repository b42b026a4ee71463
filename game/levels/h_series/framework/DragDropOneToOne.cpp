/*
 * Handles an item that has a single destination, with the variations left to fields that derived
 * kinds set. Release tests the box around trfDrop and goes to OnUpTrue or OnUpFalse. A hit moves
 * the item, reports, and switches the input off before or after the report; a miss is passed to
 * the shared Fail with the chosen failure kind.
 */
#include "DragDropOneToOne.h"

#include "DragTemplate_H.h"
#include "engine/tween/TransformTweens.h"

void OneToOneDrop::Start() {
    const DragH::StartValues start = DragH::TakeStart(*transform(), render.get());
    posBegin = start.pos;
    rotateBegin = start.angle;
    resetLayerDrop = start.order;
    DragH::Subscribe(touch.get(), *this, &OneToOneDrop::OnDown, &OneToOneDrop::OnDrag, &OneToOneDrop::OnUp);
}

void OneToOneDrop::OnDown() {
    DragH::OnPress(*touch->transform(), {}, clipPick);
    DragH::SetOrder(render.get(), LayerDrag, true);
}

void OneToOneDrop::OnDrag() { DragH::Follow(*touch->transform()); }

void OneToOneDrop::OnUp() {
    DragH::OnRelease(*touch->transform(), {}, clipPut);
    // A missing trfDrop counts as a miss. The test uses world positions in both cases; localGoal
    // changes only where the item is sent.
    if (trfDrop && DragH::BoxRule(*transform(), *trfDrop, distanceX, distanceY, DragH::Space::World))
        OnUpTrue(localGoal ? trfDrop->localPosition() : trfDrop->position());
    else
        OnUpFalse();
}

void OneToOneDrop::OnUpTrue(eng::Vector3 localPositionDrop) {
    DragH::SetOrder(render.get(), LayerDrop);
    eng::Tween::LocalMoveTo(*transform(), localPositionDrop, DragH::kSnapTime);
    // Exactly one of the two ActiveFalse calls runs. With offBeforeDone unset, the report and the
    // afterDone hook both run while input is still on.
    if (offBeforeDone) ActiveFalse();
    Done();
    if (afterDone) afterDone(*this);
    if (!offBeforeDone) ActiveFalse();
}

void OneToOneDrop::OnUpFalse() {
    // No position is handed over, so this suits failure kinds that leave the item in place, such
    // as the default Stays.
    DragH::Fail(*transform(), failure, {.angle = rotateBegin, .order = resetLayerDrop},
                render.get());
}

void OneToOneDrop::ActiveFalse() {
    if (col) col->SetEnabled(false);
    if (touch) touch->ActiveFalse();
}
