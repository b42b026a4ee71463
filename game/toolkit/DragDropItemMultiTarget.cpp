/*
 * Carries an item from its start to one of several places. The bridge's events drive it, and
 * `finish`, raised on landing, makes later presses and drags do nothing. The press scale and the
 * drag act on the bridge's transform, while the reach test, the jump back and the landing use the
 * item's own.
 */
#include "game/toolkit/DragDropItemMultiTarget.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/LevelControl.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/ItemSound.h"
#include "game/toolkit/TransformTargetDrop.h"
#include "game/toolkit/ReachArea.h"

void DragDropItemMultiTarget::Start() {
    finish = false;
    const eng::Vector3 p = transform()->localPosition();
    // Kept in local space because a miss restores it with SetLocalPosition.
    resetPos = {p.x, p.y};
    if (!touch) return;
    touch->eventOnMouseUp.Subscribe(*this, &DragDropItemMultiTarget::OnUp);
    touch->eventOnMouseDrag.Subscribe(*this, &DragDropItemMultiTarget::OnDrag);
    touch->eventOnMouseDown.Subscribe(*this, &DragDropItemMultiTarget::OnDown);
}

void DragDropItemMultiTarget::OnDown() {
    if (finish) return;
    eng::Tween::ScaleTo(*touch->transform(), 1.1f, kPressScaleTime);
    ItemSound::Pick(clipPick);
}

void DragDropItemMultiTarget::OnDrag() {
    if (finish) return;
    if (!LevelControl::Instance || !LevelControl::Instance->cam) return;
    const eng::Vector2 target = ReachArea::Clamp(DragFollow::PointerWorld());
    eng::Transform& t = *touch->transform();
    const eng::Vector3 p = t.position();
    // With the target at x 10, an item at 0 goes to 9 and on the next drag to 9.9.
    t.SetPosition({p.x + (target.x - p.x) * 0.9f, p.y + (target.y - p.y) * 0.9f, p.z - p.z * 0.9f});
}

TransformTargetDrop* DragDropItemMultiTarget::PlaceInReach() const {
    const eng::Vector3 at = transform()->position();
    for (const auto& place : correctForms) {
        // Skipping occupied places lets several items share one list.
        if (!place || place->HasItem()) continue;
        const eng::Vector3 p = place->transform()->position();
        // List order beats nearness: with distance 5, a place 5 away wins over a later one 1 away.
        if (eng::Vector2::Distance({at.x, at.y}, {p.x, p.y}) <= distance) return place.get();
    }
    return nullptr;
}

void DragDropItemMultiTarget::OnUp() {
    eng::Tween::ScaleTo(*touch->transform(), 1.0f, kPressScaleTime);
    ItemSound::Put(clipPut);
    TransformTargetDrop* place = PlaceInReach();
    if (!place) {
        finish = false;
        transform()->SetLocalPosition({resetPos.x, resetPos.y, 0});
        return;
    }
    const eng::Vector3 p = place->transform()->position();
    transform()->SetPosition({p.x, p.y, 0});
    // The item and the place are marked before Done and EventDone, so listeners already find the
    // place taken.
    finish = true;
    place->SetHasItem();
    touch->ActiveFalse();
    Done();
    EventDone.Invoke();
}
