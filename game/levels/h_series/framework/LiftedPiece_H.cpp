/*
 * Carries a piece through press, drag and release by moving the touch object's transform, while
 * the box test and the miss work on the piece's own.
 */
#include "LiftedPiece_H.h"

#include "DragTemplate_H.h"
#include "engine/tween/TransformTweens.h"
#include "game/toolkit/DragFollow.h"

void LiftedPiece_H::TakeStart() {
    resetLayer = render ? render->sortingOrder() : 0;
    rotateBegin = DragFollow::Angle360(transform()->localEulerAngles().z);
    posBegin = transform()->localPosition();
}

// touch is used unchecked in the three handlers, since StartPiece subscribes them only when it is
// set.
void LiftedPiece_H::OnDown() {
    DragH::OnPress(*touch->transform(), {.raised = true}, clipPick);
    DragH::SetOrder(render.get(), LayerDrag);
}

void LiftedPiece_H::OnDrag() { DragH::Follow(*touch->transform(), DragH::Aim::Raised); }

bool LiftedPiece_H::Released(const eng::Transform* place) {
    DragH::OnRelease(*touch->transform(), {}, clipPut);
    // A null place counts as a miss, after the release scale and sound have already started.
    return place && DragH::BoxRule(*transform(), *place, distanceX, distanceY, DragH::Space::World);
}

void LiftedPiece_H::InputOff() {
    if (touch) touch->ActiveFalse();
}

void LiftedPiece_H::MissKeepingPlace() {
    DragH::SetOrder(render.get(), resetLayer);
    const eng::Vector3 p = transform()->position();
    transform()->SetPosition({p.x, p.y, posBegin.z});
    eng::Tween::RotateTo(*transform(), {0, 0, rotateBegin}, DragH::kTurnTime);
}
