/*
 * Carries an item from press to release and settles its fate there. Start keeps the angle,
 * position and draw order that a failed drop goes back to, so it must run before the first press.
 * A successful drop marks a target as taken, places the item, switches it off and reports it, and
 * the target's reveal comes last. The targets are shared state: one that an item has taken is no
 * longer free for the next.
 */
#include "DragDropItemNormalLevel58_H.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/LevelControl.h"
#include "game/levels/h_series/framework/DragTemplate_H.h"
#include "game/levels/h_series/framework/TransformTargetPhase_H.h"
#include "game/toolkit/DragFollow.h"

void DragDropItemNormalLevel58_H::Start() {
    const DragH::StartValues start = DragH::TakeStart(*transform(), render.get());
    rotateBegin = start.angle;
    posBegin = start.pos;
    resetLayerDrop = start.order;
    col = GetComponent<eng::Collider2D>();
}

void DragDropItemNormalLevel58_H::OnMouseDown() {
    if (!DragH::Passes(DragH::Input::Direct)) return;
    eng::Tween::ScaleTo(*transform(), DragH::kHeldScale, kPressTime);
    eng::Tween::RotateTo(*transform(), {0, 0, 0}, DragH::kTurnTime);
    LevelControl::LiftToFront(*transform());
    DragH::SetOrder(render.get(), LayerDrag, true);
    DragH::PickSound(DragH::Sound::Fallback, clipPick);
}

void DragDropItemNormalLevel58_H::OnMouseDrag() {
    if (DragH::Passes(DragH::Input::Direct)) DragFollow::TowardPointer(*transform());
}

void DragDropItemNormalLevel58_H::OnMouseUp() {
    if (!DragH::Passes(DragH::Input::Direct)) return;
    eng::Tween::ScaleTo(*transform(), 1.0f, kPressTime);
    DragH::PutSound(DragH::Sound::Fallback, clipPut);
    if (!trfDrop) return;
    // Nearness is measured to trfDrop, while the target comes from correctForms; null covers both
    // an item out of reach and a list with no free target.
    TransformTargetDrop* target = DragH::FreeNear(*transform(), trfDrop.get(), distance, DragH::Space::World,
                                                  correctForms);
    if (!target) {
        eng::Tween::RotateTo(*transform(), {0, 0, rotateBegin}, DragH::kTurnTime);
        DragH::Fail(*transform(), DragH::Failure::SlidesBack, {.pos = posBegin, .order = resetLayerDrop}, render.get(),
                    true);
        return;
    }
    const eng::Vector3 at = target->transform()->position();
    transform()->SetPosition({at.x, at.y, 0});
    target->SetHasItem();
    DragH::SetOrder(render.get(), LayerDrop);
    DragH::SnapOnto(*transform(), *target->transform(), DragH::Snap::WorldGoal);
    ActiveFalse();
    Done();
    // The reveal belongs to the target, so it still runs with the item switched off; a target
    // without the component shows nothing.
    if (auto* reveal = target->GetComponent<TransformTargetPhase_H>()) reveal->SetActiveItem();
}

void DragDropItemNormalLevel58_H::ActiveFalse() {
    if (col) col->SetEnabled(false);
    SetEnabled(false);
    gameObject()->SetActive(false);
}
