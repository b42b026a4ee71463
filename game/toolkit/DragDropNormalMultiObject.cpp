/*
 * Gives the sprites of listSprites one sorting order at each step: LayerDrag on a press, LayerDrop
 * on a hit and 0 on a miss. Null entries are skipped.
 */
#include "game/toolkit/DragDropNormalMultiObject.h"

#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"

void DragDropNormalMultiObject::Start() { DragDropActiveDrop::Start(); }

void DragDropNormalMultiObject::SetOrders(int order) const {
    for (const auto& r : listSprites)
        if (r) r->SetSortingOrder(order);
}

void DragDropNormalMultiObject::OnDown() {
    eng::Transform* t = Moved();
    // Stops tweens still running from an earlier release, which would otherwise pull against the
    // two started here.
    StopOwnTweens();
    Own(eng::Tween::ScaleTo(*t, eng::Vector3{1.1f, 1.1f, 1.1f}, 0.2f));
    Own(eng::Tween::RotateTo(*t, eng::Vector3{0, 0, 0}, 0.2f));
    SetOrders(LayerDrag);
}

void DragDropNormalMultiObject::OnUpTrue() {
    SetOrders(LayerDrop);
    SlotTween(0.2f);
    SwitchTouchOff();
    Done();
    ApplyDeactive();
}

void DragDropNormalMultiObject::OnUpFalse() {
    SetOrders(0);
    RotateBack(0.2f);
}

void DragDropNormalMultiObject::RemapRefs(const eng::RefRemap& remap) {
    DragDropActiveDrop::RemapRefs(remap);
    remap.Remap(listSprites);
}
