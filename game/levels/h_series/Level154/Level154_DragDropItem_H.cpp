/*
 * Ends a drag in one of two ways: a miss leaves the place untouched, a hit hands the picture over
 * to the place and then reports.
 */
#include "Level154_DragDropItem_H.h"

#include "game/levels/h_series/framework/DragTemplate_H.h"

void Level154_DragDropItem_H::OnUp() {
    if (!Released(trfDrop ? trfDrop->transform() : nullptr)) {
        MissKeepingPlace();
        return;
    }
    DragH::SnapOnto(*transform(), *trfDrop->transform(), DragH::Snap::WorldGoal);
    DragH::SetOrder(render.get(), LayerDrop);
    if (render) render->SetEnabled(false);
    trfDrop->SetHasItem();
    if (_outro) _outro->TrackDoneLevel(this);
    Done();
    InputOff();
}
