/*
 * Runs one piece's drag: a press lifts its sorting order, the drag moves it, and the release
 * either settles it on trfDrop or puts back the order saved in Start.
 */
#include "Level101_DragDropItem_H.h"

#include "game/levels/h_series/framework/DragTemplate_H.h"

void Level101_DragDropItem_H::Start() { resetLayerDrop = render ? render->sortingOrder() : 0; }

void Level101_DragDropItem_H::OnMouseDown() {
    DragH::OnPress(*transform(), {}, clipPick);
    DragH::SetOrder(render.get(), LayerDrag, true);
}

void Level101_DragDropItem_H::OnMouseDrag() { DragH::Follow(*transform()); }

void Level101_DragDropItem_H::OnMouseUp() {
    DragH::OnRelease(*transform(), {}, clipPut);
    if (trfDrop && DragH::BoxRule(*transform(), *trfDrop, distanceX, distanceY, DragH::Space::World)) {
        DragH::SnapOnto(*transform(), *trfDrop, DragH::Snap::WorldGoal);
        // Without its collider a placed piece gets no further press, so it can't be picked up and
        // reported again.
        if (col) col->SetEnabled(false);
        DragH::SetOrder(render.get(), LayerDrop);
        Done();
        return;
    }
    DragH::Fail(*transform(), DragH::Failure::OrderOnly, {.order = resetLayerDrop}, render.get());
}
