/*
 * Lands an item with a slide and a turn that start together and both last 0.2 seconds.
 */
#include "game/toolkit/DragDropNormalOnRotate.h"

#include "engine/tween/TransformTweens.h"

void DragDropNormalOnRotate::Start() { StartConcrete(); }

void DragDropNormalOnRotate::OnUpTrue() {
    SetOrder(LayerDrop);
    SlotTween(0.2f);
    Own(eng::Tween::LocalRotateTo(*Moved(), eng::Vector3{0, 0, rotate}, 0.2f));
    SwitchTouchOff();
    ApplyDeactive();
    EventDone.Invoke();
    Done();
}

void DragDropNormalOnRotate::OnUpFalse() {
    if (!IsChangeLayer) SetOrder(0);
    RotateBack(0.2f);
    // Without IsMoveBegin a missed item turns back but stays where it was released.
    if (IsMoveBegin) Own(eng::Tween::LocalMoveTo(*Moved(), eng::Vector3{posBegin.x, posBegin.y, 0}, 0.2f));
}
