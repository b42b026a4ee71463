/*
 * Turns the base's slot tracking round: entering a contact forgets the slot and leaving one
 * records it, so OnDrop finds a slot once the item has passed across it.
 */
#include "game/toolkit/ItemDrag_Touch_Vek.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TransformTweens.h"
#include "game/toolkit/ItemDrop_Vek.h"

void ItemDrag_Touch_Vek::OnTrigger(eng::Collider2D&) {
    if (!isDone) itemDrop_Vek.Reset();
}

void ItemDrag_Touch_Vek::OnExitTrigger(eng::Collider2D& other) {
    if (!isDone) itemDrop_Vek = other.GetComponent<ItemDrop_Vek>();
}

void ItemDrag_Touch_Vek::OnDrop() {
    if (!isMove) return;
    isMove = false;
    if (isDone) return;
    ItemDrop_Vek* slot = itemDrop_Vek.get();
    if (!slot || slot->isDone) {
        MoveHome();
        return;
    }
    if (!InStep()) return;
    isDone = true;
    SetColliderEnabled(false);
    // SetItem is not called, so the slot closes without moving, scaling or parenting the item.
    slot->GetItem(this);
    eng::Tween::JumpTo(*transform(), {point.x + 20, point.y, point.z}, 1, 0, 0.2f);
}
