/*
 * Runs a drag from the engine's pointer callbacks, without a touch component. Start stores the
 * local position and angle for a miss; release looks for a free target and either settles the item
 * there for good or slides it back. Both finish and the disabled collider keep a settled item in
 * place.
 */
#include "DragDropNormalTarget_H.h"

#include "DragTemplate_H.h"
#include "engine/core/Transform.h"

void DragDropNormalTarget_H::Start() {
    finish = false;
    if (col) col->SetEnabled(true);
    const DragH::StartValues start = DragH::TakeStart(*transform(), nullptr, DragH::Angle::Local);
    resetPos = start.pos;
    resetRotate = start.angle;
}

void DragDropNormalTarget_H::OnMouseDown() {
    // Direct input is tested in each callback, as a block can begin between press and release.
    if (!DragH::Passes(DragH::Input::Direct) || finish) return;
    DragH::SetOrder(render.get(), LayerDrag, true);
    DragH::OnPress(*transform(), {.sound = DragH::Sound::None});
}

void DragDropNormalTarget_H::OnMouseDrag() {
    if (!DragH::Passes(DragH::Input::Direct) || finish) return;
    DragH::Follow(*transform());
}

void DragDropNormalTarget_H::OnMouseUp() {
    if (!DragH::Passes(DragH::Input::Direct)) return;
    DragH::OnRelease(*transform(), {.sound = DragH::Sound::None});
    TransformTargetDrop* target = DragH::CircleRule(*transform(), correctForms, distance, DragH::Space::Local);
    if (!target) {
        finish = false;
        DragH::Fail(*transform(), DragH::Failure::SlidesBackTurning, {.pos = resetPos, .angle = resetRotate}, nullptr);
        return;
    }
    // The goal is the target's local position, so item and target need parents with the same
    // frame.
    DragH::SnapOnto(*transform(), *target->transform(), DragH::Snap::LocalGoal);
    DragH::SetOrder(render.get(), LayerDrop);
    finish = true;
    // The pointer callbacks come through this collider, so switching it off ends the input for a
    // placed item.
    if (col) col->SetEnabled(false);
    target->SetHasItem();
    Done();
}
