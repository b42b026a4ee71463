/*
 * Matches released items to free slots and counts them in. The items share one list of slots, and
 * a slot's HasItem keeps it from being used twice; each item placed leaves the tracker's list, and
 * the last one starts the delayed report.
 */
#include "Level71_TrackFill_H.h"

#include "engine/core/Transform.h"
#include "game/levels/h_series/framework/DragTemplate_H.h"
#include "game/levels/h_series/framework/TrackList_H.h"

// ---- a slot ----

void Level71_TargetDrop_H::Start() {
    render = GetComponent<eng::SpriteRenderer>();
    if (render) render->SetEnabled(false);
}

void Level71_TargetDrop_H::SetHasItem() {
    HasItem = true;
    if (render) render->SetEnabled(true);
}

// ---- the fill tracker ----

void Level71_TrackFill_H::RegisterMethods(eng::MethodTable& m) { m.Add("DoneLevel", &Level71_TrackFill_H::DoneLevel); }

void Level71_TrackFill_H::Start() {
    if (vfx) vfx->SetActive(false);
}

void Level71_TrackFill_H::TrackFill(ItemGame* item) {
    if (!TrackH::TakeOff(itemGames, item) || !itemGames.empty()) return;
    if (vfx) vfx->SetActive(true);
    // The tracker runs the delay itself, so the last item can hide at once. The name must match
    // the one in RegisterMethods.
    Invoke("DoneLevel", kDoneAfter);
}

// ---- an item ----

void Level71_DragDropOneToManyTarget_H::Start() {
    if (!storeAtStart) return;
    const DragH::StartValues start = DragH::TakeStart(*transform(), render.get());
    rotateBegin = start.angle;
    posBegin = start.pos;
    resetLayerDrop = start.order;
}

void Level71_DragDropOneToManyTarget_H::OnMouseDown() {
    DragH::OnPress(*transform(), {.raised = true}, clipPick);
    DragH::SetOrder(render.get(), LayerDrag, true);
}

void Level71_DragDropOneToManyTarget_H::OnMouseDrag() { DragH::Follow(*transform(), DragH::Aim::Raised); }

void Level71_DragDropOneToManyTarget_H::OnMouseUp() {
    DragH::OnRelease(*transform(), {}, clipPut);
    for (const auto& slot : dropTargets) {
        // Reaches can overlap: a cookie let go at (0, 3) is 0.7 from the slots at x -0.7 and 0.7,
        // both within 0.8. The earlier in the list takes it, or the later if that one is full.
        if (!slot || slot->HasItem ||
            !DragH::BoxRule(*transform(), *slot->transform(), distanceX, distanceY, DragH::Space::World))
            continue;
        DragH::SetOrder(render.get(), LayerDrop);
        DragH::SnapOnto(*transform(), *slot->transform(), DragH::Snap::WorldGoal);
        Done();
        if (level71_TrackFill_H) level71_TrackFill_H->TrackFill(this);
        gameObject()->SetActive(false);
        slot->SetHasItem();
        // Going on with the loop could fill a second slot with the same item.
        return;
    }
    DragH::Fail(*transform(), DragH::Failure::Stays, {.angle = rotateBegin, .order = resetLayerDrop}, render.get());
}
