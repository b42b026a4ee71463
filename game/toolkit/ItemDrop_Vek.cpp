/*
 * Receives an item in two separate calls: SetItem poses it on the slot, and GetItem closes the
 * slot and asks the step whether it is finished. Callers that want no placement can use GetItem
 * alone.
 */
#include "game/toolkit/ItemDrop_Vek.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/toolkit/ItemDrag_Vek.h"
#include "game/toolkit/ItemStep.h"

void ItemDrop_Vek::Awake() { col = GetComponent<eng::Collider2D>(); }

void ItemDrop_Vek::SetColliderEnabled(bool on) {
    if (!col) col = GetComponent<eng::Collider2D>();
    if (col) col->SetEnabled(on);
}

void ItemDrop_Vek::SetItem(ItemDrag_Vek* item) {
    if (!item) return;
    eng::Transform* t = item->transform();
    t->SetPosition(transform()->position() - transform()->forward() * 0.05f);
    t->SetLocalScale({scaleItem, scaleItem, scaleItem});
    // Here parent acts as a switch: the item is attached to this slot's transform, not to the
    // object parent refers to.
    if (parent) t->SetParent(transform(), true);
}

void ItemDrop_Vek::GetItem(ItemDrag_Vek*) {
    SetColliderEnabled(false);
    // Must be set before IsDone, whose test would otherwise count this slot as open.
    isDone = true;
    if (itemStep) itemStep->IsDone();
}

void ItemDrop_Vek::OnActive() { SetColliderEnabled(true); }

void ItemDrop_Vek::OffActive() { SetColliderEnabled(false); }

void ItemDrop_Vek::GetItemStep(ItemStep* step, int) { itemStep = step; }

void ItemDrop_Vek::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(itemStep);
    remap.Remap(col);
    remap.Remap(parent);
}
