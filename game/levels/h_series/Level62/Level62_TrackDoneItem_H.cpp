/*
 * Drags the pieces and changes the face when the last one is placed. A release in reach goes to
 * OnUpTrue, which locks the piece, starts the settle, reports it and calls RemoveItem through the
 * tracker's static reference; a release out of reach slides it back to the values Start saved. The
 * tracker's list is the shared state, and emptying it leads to DoneLevel, which reports the
 * tracker as a task of its own.
 */
#include "Level62_TrackDoneItem_H.h"

#include "engine/tween/TransformTweens.h"
#include "game/levels/h_series/framework/DragTemplate_H.h"
#include "game/levels/h_series/framework/TrackList_H.h"

// ---- the tracker ----

void Level62_TrackDoneItem_H::RemoveItem(ItemGame* item) {
    if (TrackH::TakeOff(itemGames, item) && itemGames.empty()) DoneLevel();
}

void Level62_TrackDoneItem_H::DoneLevel() {
    Done();
    if (sadMouth) sadMouth->SetActive(false);
    if (happyMouth) happyMouth->SetActive(true);
    if (emoji) emoji->OnLove();
}

// ---- a piece ----

void DragDropOneToOneReset_H::Start() {
    const DragH::StartValues start = DragH::TakeStart(*transform(), render.get());
    rotateBegin = start.angle;
    posBegin = start.pos;
    resetLayerDrop = start.order;
    DragH::Subscribe(touch.get(), *this, &DragDropOneToOneReset_H::OnDown, &DragDropOneToOneReset_H::OnDrag,
                     &DragDropOneToOneReset_H::OnUp);
}

void DragDropOneToOneReset_H::OnDown() {
    if (placed_) return;
    DragH::OnPress(*touch->transform(), {.raised = true}, clipPick);
    DragH::SetOrder(render.get(), LayerDrag, true);
}

void DragDropOneToOneReset_H::OnDrag() {
    if (!placed_) DragH::Follow(*touch->transform(), DragH::Aim::Raised);
}

void DragDropOneToOneReset_H::OnUp() {
    if (placed_) return;
    DragH::OnRelease(*touch->transform(), {}, clipPut);
    if (trfDrop && DragH::BoxRule(*transform(), *trfDrop, distanceX, distanceY, DragH::Space::World)) {
        // Either goal ends in LocalMoveTo: the local one fits when piece and place share a parent,
        // the world one only while the piece's parent sits unturned and unscaled at the world
        // origin.
        OnUpTrue(isNewCheck ? trfDrop->localPosition() : trfDrop->position());
        return;
    }
    DragH::Fail(*transform(), DragH::Failure::SlidesBackTurning, {.pos = posBegin, .angle = rotateBegin},
                render.get(), true);
}

void DragDropOneToOneReset_H::OnUpTrue(eng::Vector3 localPositionDrop) {
    placed_ = true;
    DragH::SetOrder(render.get(), LayerDrop);
    // The callback keeps its own copy of the collider reference and tests it, so it does not reach
    // through the piece when the settle ends.
    eng::Tween::LocalMoveTo(*transform(), localPositionDrop, kSettleTime).OnComplete([c = col] {
        if (c) c->SetEnabled(false);
    });
    Done();
    if (Level62_TrackDoneItem_H::Intance) Level62_TrackDoneItem_H::Intance->RemoveItem(this);
}
