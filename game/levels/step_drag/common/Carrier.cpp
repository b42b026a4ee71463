/*
 * Moves loose items to their target pieces one drag event at a time: follow the pointer, fill
 * empty slots, deliver at most one filled slot, then try to finish. A slot's isDone means full and
 * is cleared on delivery, while the isDone of an item or target piece stays set, so neither is
 * used twice. Done is tried again on release.
 */
#include "game/levels/step_drag/common/Carrier.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "game/toolkit/ItemDrop_Vek.h"
#include "game/toolkit/ItemStep.h"
#include "game/toolkit/LevelScript.h"
#include "game/toolkit/ReachArea.h"

void ItemDrag_Transport_Vek::OnDrag() {
    if (cam) {
        const eng::Vector3 w = cam->ScreenToWorldPoint(eng::Input::PointerScreenPos());
        const eng::Vector2 p = ReachArea::Clamp(eng::Vector2{w.x + spaceTouch.x, w.y + spaceTouch.y});
        transform()->SetPosition({p.x, p.y, cam->transform()->position().z + 1});
    }
    if (!InStep()) return;
    // Picking up comes first, so a slot filled on this event can deliver on the same one if its
    // Hole is already in the target box.
    SetTransport();
    for (TypeTransport& slot : typeTransports) {
        if (!slot.isDone || !itemTarget || !itemTarget->IsObjectInBox(slot.Hole.get())) continue;
        slot.isDone = false;
        eng::Vector3 at = transform()->position();
        if (slot.Item) {
            at = slot.Item->transform()->position();
            slot.Item->SetActive(false);
        }
        GetItemDone(at);
        break;
    }
    if (isEventMouseDrag) Done();
}

void ItemDrag_Transport_Vek::SetTransport() {
    if (!Point) return;
    const eng::Vector3 reach = Point->transform()->position();
    for (TypeTransport& slot : typeTransports) {
        if (slot.isDone || !slot.Hole) continue;
        for (const auto& item : itemTransports) {
            if (!item || item->isDone) continue;
            const eng::Vector3 p = item->transform()->position();
            if (eng::Vector2::Distance({p.x, p.y}, {reach.x, reach.y}) > Radius) continue;
            // Marked before the next slot is tried, so two slots cannot take the same item.
            item->isDone = true;
            item->transform()->SetParent(slot.Hole->transform());
            slot.Item = item->gameObject();
            item->transform()->SetLocalPosition({0, 0, 0});
            slot.isDone = true;
            break;
        }
    }
}

// _point gives just the starting height. A piece resting at y -1 with an item dropped from y 2
// appears at 2 and falls to -1, keeping its own x and z.
void ItemDrag_Transport_Vek::GetItemDone(eng::Vector3 _point) {
    for (const auto& piece : itemTransport_Dones) {
        if (!piece || piece->isDone) continue;
        piece->isDone = true;
        eng::Transform* t = piece->transform();
        const eng::Vector3 p = t->position();
        LevelScript::PutSound(soundFall);
        piece->gameObject()->SetActive(true);
        t->SetPosition({p.x, _point.y, p.z});
        eng::Tween::MoveY(*t, p.y, kFallTime);
        return;
    }
}

void ItemDrag_Transport_Vek::Done() {
    if (isDone) return;
    for (const auto& piece : itemTransport_Dones)
        if (piece && !piece->isDone) return;
    eng::Tween::RotateTo(*transform(), {0, 0, rotateZBase}, LevelScript::kStepTime);
    MoveHome(kHomeTime);
    for (const TypeTransport& slot : typeTransports)
        if (slot.Item) slot.Item->SetActive(false);
    SetColliderEnabled(false);
    isDone = true;
    if (itemStep) itemStep->IsDoneDrag();
}

void ItemDrag_Transport_Vek::OnDrop() {
    Done();
    // Done may have just finished the carrier and sent it home, so a second trip home must not
    // start.
    if (isDone || !InStep()) return;
    ItemDrop_Vek* slot = itemDrop_Vek.get();
    if (slot && !slot->isDone) return;
    eng::Tween::RotateTo(*transform(), {0, 0, rotateZBase}, LevelScript::kStepTime);
    MoveHome();
    ShowTouch(false);
}
