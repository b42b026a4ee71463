/*
 * Moves one item by the three mouse events of its touch bridge, which Start subscribes. A press
 * enlarges and straightens the item, each drag brings it toward the pointer, and a release
 * compares its rectangle with the target's. A hit slides it into its slot and switches bridges; a
 * miss restores only its order and angle.
 */
#include "game/toolkit/DragDropItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/DragFollow.h"

bool DragDropItem::RectOverlaps(eng::Vector2 o1, eng::Vector2 s1, eng::Vector2 o2, eng::Vector2 s2) {
    return DragFollow::RectOverlaps(o1, s1, o2, s2);
}

void DragDropItem::Start() {
    if (!touch) return;
    // Read before any press straightens the item, so that a miss has an angle to turn back to.
    rotateBegin = DragFollow::Angle360(touch->transform()->eulerAngles().z);
    touch->eventOnMouseDown.Subscribe(*this, &DragDropItem::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &DragDropItem::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &DragDropItem::OnUp);
}

void DragDropItem::OnDown() {
    eng::Tween::ScaleTo(*transform(), 1.1f, 0.1f);
    eng::Tween::RotateTo(*transform(), {0, 0, 0}, 0.1f);
    if (render) render->SetSortingOrder(LayerDrag);
}

void DragDropItem::OnDrag() {
    eng::Transform& t = *transform();
    DragFollow::TowardPointer(t);
    eng::Vector3 p = t.position();
    // Keeps a tenth of the depth on each drag event, so a depth of 5 becomes 0.5.
    t.SetPosition({p.x, p.y, p.z * 0.1f});
}

void DragDropItem::OnUp() {
    eng::Transform& t = *transform();
    eng::Tween::ScaleTo(t, 1.0f, 0.1f);
    eng::Vector2 size = touch ? touch->size : eng::Vector2{1, 1};
    // No target means a miss; a requirement that is unset or disabled does not block the hit.
    bool hit = trfDrop && RectOverlaps(eng::Vector2(t.position()), size, eng::Vector2(trfDrop->position()), sizeDrop) &&
               !(touchRequirment && touchRequirment->enabled());
    if (hit) {
        if (sprOn) sprOn->SetActive(true);
        if (touch) touch->ActiveFalse();
        for (auto& other : touchActive)
            if (other) other->ActiveTrue();
        if (render) render->SetSortingOrder(LayerDrop);
        // The slot is in the item's parent's space, not relative to trfDrop.
        eng::Tween::LocalMoveTo(t, {localPositionDrop.x, localPositionDrop.y, 0}, 0.1f);
    } else {
        // There is no slide back: a missed item stays where it was released.
        if (render) render->SetSortingOrder(0);
        eng::Tween::RotateTo(t, {0, 0, rotateBegin}, 0.1f);
    }
}

void DragDropItem::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(trfDrop);
    remap.Remap(render);
    remap.Remap(touch);
    remap.Remap(touchRequirment);
    remap.Remap(touchActive);
    remap.Remap(sprOn);
}
