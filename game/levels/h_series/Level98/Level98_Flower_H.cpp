/*
 * Drives one flower from press to planting, and the place that receives it. Start records the
 * resting position, angle and order, then press, drag and release arrive through the touch
 * subscription. A release either hands over to a free place, which shows its own picture while the
 * flower's is switched off, or sends the flower back to the recorded values. The places' HasItem
 * flags are the state the flowers share.
 */
#include "Level98_Flower_H.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/h_series/framework/DragTemplate_H.h"

void Level98_Target_H::Start() {
    render = GetComponent<eng::SpriteRenderer>();
    // Only the renderer goes off; the object stays active, so its position can still be tested and
    // its child outline still shows.
    if (render) render->SetEnabled(false);
}

void Level98_Target_H::SetHasItem() {
    HasItem = true;
    if (render) render->SetEnabled(true);
}

void Level98_Flower_H::UpdateReference() {
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
}

void Level98_Flower_H::Start() {
    DragH::Subscribe(touch.get(), *this, &Level98_Flower_H::OnDown, &Level98_Flower_H::OnDrag,
                     &Level98_Flower_H::OnUp);
    const DragH::StartValues start = DragH::TakeStart(*transform(), render.get(), DragH::Angle::Local);
    posBegin = start.pos;
    rotateBegin = start.angle;
    resetLayerDrop = start.order;
}

void Level98_Flower_H::OnDown() {
    // The lift matches the raised aim in OnDrag; with only one of them the flower would shift as
    // the drag begins.
    DragH::OnPress(*touch->transform(), {.raised = true}, clipPick);
    DragH::SetOrder(render.get(), LayerDrag, true);
}

void Level98_Flower_H::OnDrag() { DragH::Follow(*touch->transform(), DragH::Aim::Raised); }

void Level98_Flower_H::OnUp() {
    DragH::OnRelease(*touch->transform(), {}, clipPut);
    for (const auto& place : dropTargets) {
        // Taken places are passed over, so a second flower let go on the same hole goes back to
        // the basket.
        if (!place || place->HasItem) continue;
        if (!DragH::BoxRule(*transform(), *place->transform(), distanceX, distanceY, DragH::Space::World)) continue;
        OnUpTrue(place->transform()->position());
        place->SetHasItem();
        // Hides the bloom at once, without waiting for the slide, so it is not drawn together with
        // the place's picture.
        if (render) render->SetEnabled(false);
        return;
    }
    OnUpFalse();
}

void Level98_Flower_H::OnUpTrue(eng::Vector3 localPositionDrop) {
    eng::Tween::LocalMoveTo(*transform(), localPositionDrop, DragH::kSnapTime);
    // Input goes off before the report, so a planted flower cannot be picked up again.
    if (touch) touch->ActiveFalse();
    Done();
}

void Level98_Flower_H::OnUpFalse() {
    // The press turned the flower upright, so a miss has to restore the lean as well as the
    // position and order.
    eng::Tween::RotateTo(*transform(), {0, 0, rotateBegin}, DragH::kTurnTime);
    eng::Tween::LocalMoveTo(*transform(), {posBegin.x, posBegin.y, 0}, DragH::kSnapTime);
    DragH::SetOrder(render.get(), resetLayerDrop);
}
