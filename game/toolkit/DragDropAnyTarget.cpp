/*
 * Lets an item be dropped into the first free slot it overlaps. UpdateReferences looks up the
 * renderer and touch bridge and records the slot positions; Start subscribes the three handlers
 * only if the bridge is already set, so the lookup has to come before it. OnUp then decides
 * between landing and failing. The slots keep their own filled flag, so several items can share
 * the same slots.
 */
#include "game/toolkit/DragDropAnyTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/LevelControl.h"
#include "game/core/SoundManager.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/TransformTargetDrop.h"

bool DragDropAnyTarget::RectOverlaps(eng::Vector2 o1, eng::Vector2 s1, eng::Vector2 o2, eng::Vector2 s2) {
    return DragFollow::RectOverlaps(o1, s1, o2, s2);
}

void DragDropAnyTarget::UpdateReferences() {
    render = GetComponent<eng::SpriteRenderer>();
    touch = GetComponent<TouchSpriteRenderer>();
    // The item's own box size stands for the size of every slot in the overlap test.
    if (auto* box = GetComponent<eng::BoxCollider2D>()) sizeDrop = box->size();
    listLocalPosDrops.clear();
    for (auto& slot : listTransTargetDrops) {
        // A null slot still gets an entry, which keeps index i the same in both lists.
        eng::Vector3 p = slot ? slot->transform()->localPosition() : eng::Vector3();
        listLocalPosDrops.push_back({p.x, p.y});
    }
}

void DragDropAnyTarget::Start() {
    if (render) sortingOrderBegin = render->sortingOrder();
    if (touch) {
        rotateBegin = DragFollow::Angle360(touch->transform()->eulerAngles().z);
        touch->eventOnMouseDown.Subscribe(*this, &DragDropAnyTarget::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &DragDropAnyTarget::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &DragDropAnyTarget::OnUp);
    }
}

void DragDropAnyTarget::OnDown() {
    eng::Transform& t = *transform();
    eng::Tween::ScaleTo(t, 1.1f, 0.1f);
    // The item is carried upright; OnUp gives it the slot's angle or its starting one.
    eng::Tween::RotateTo(t, {0, 0, 0}, 0.1f);
    LevelControl::LiftToFront(t);
    if (render) render->SetSortingOrder(LayerDrag);
    if (SoundManager* sound = SoundManager::Instance.get()) {
        if (clipPick) sound->PlayFx(clipPick);
        else sound->PickObject();
    }
}

void DragDropAnyTarget::OnDrag() { DragFollow::TowardPointer(*transform()); }

void DragDropAnyTarget::OnUp() {
    eng::Transform& t = *transform();
    eng::Tween::ScaleTo(t, 1.0f, 0.1f);
    eng::Vector2 p(t.position());
    // Without a touch bridge the item counts as 1 by 1.
    eng::Vector2 size = touch ? touch->size : eng::Vector2{1, 1};
    bool landed = false;
    for (size_t i = 0; i < listTransTargetDrops.size(); ++i) {
        TransformTargetDrop* slot = listTransTargetDrops[i].get();
        if (!slot || slot->HasItem()) continue;
        if (!RectOverlaps(p, size, eng::Vector2(slot->transform()->position()), sizeDrop)) continue;
        // Filling the slot first means later drops, by this item or others, skip it.
        slot->SetHasItem();
        if (touch) touch->ActiveFalse();
        if (render) render->SetSortingOrder(slot->LayerDrop());
        // This is the slot's local position as recorded by UpdateReferences, and the move reads it
        // in the item's parent space, so item and slot need the same parent space.
        eng::Vector2 local = i < listLocalPosDrops.size() ? listLocalPosDrops[i] : eng::Vector2{};
        eng::Tween::LocalMoveTo(t, {local.x, local.y, 0}, 0.1f);
        float angle = DragFollow::Angle360(slot->transform()->eulerAngles().z);
        // An angle of 0 needs no tween, since OnDown already turned the item to 0; a slot at 90
        // turns it to 90.
        if (angle != 0) eng::Tween::RotateTo(t, {0, 0, angle}, 0.1f);
        onDoneEvent.Invoke();
        if (sprOn) {
            sprOn->SetActive(true);
            gameObject()->SetActive(false);
        }
        Done();
        landed = true;
        // List order decides, so an earlier slot wins even when a later one is nearer.
        break;
    }
    // On a miss the order and angle go back, but the item stays where it was let go.
    if (!landed) {
        if (render) render->SetSortingOrder(sortingOrderBegin);
        eng::Tween::RotateTo(t, {0, 0, rotateBegin}, 0.1f);
        onFailEvent.Invoke();
    }
    if (SoundManager* sound = SoundManager::Instance.get()) {
        if (clipPut) sound->PlayFx(clipPut);
        else sound->PutObject();
    }
}

void DragDropAnyTarget::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(listTransTargetDrops);
    remap.Remap(render);
    remap.Remap(touch);
    remap.Remap(sprOn);
}
