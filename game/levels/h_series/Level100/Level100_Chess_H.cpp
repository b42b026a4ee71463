/*
 * Lets one piece be dragged and dropped onto a free square from its target list. Pressing raises
 * its sorting order, dragging moves it, and releasing searches the list; a hit snaps the piece,
 * marks the square and finishes the task.
 */
#include "Level100_Chess_H.h"

#include "game/levels/h_series/framework/DragTemplate_H.h"

void Level100_Chess_H::Start() {
    DragH::Subscribe(touch.get(), *this, &Level100_Chess_H::OnDown, &Level100_Chess_H::OnDrag,
                     &Level100_Chess_H::OnUp);
}

void Level100_Chess_H::OnDown() {
    DragH::OnPress(*touch->transform(), {}, clipPick);
    DragH::SetOrder(render.get(), LayerDrag, true);
}

void Level100_Chess_H::OnDrag() { DragH::Follow(*touch->transform()); }

void Level100_Chess_H::OnUp() {
    DragH::OnRelease(*touch->transform(), {}, clipPut);
    for (const auto& square : trfTargets) {
        // Squares that are gone or already hold a piece are passed over, and the first one in list
        // order that is within reach wins.
        if (!square || square->hasItem) continue;
        if (!DragH::BoxRule(*transform(), *square->transform(), distanceX, distanceY, DragH::Space::World)) continue;
        DragH::SnapOnto(*transform(), *square->transform(), DragH::Snap::WorldGoal);
        DragH::SetOrder(render.get(), isBottom ? kBottomOrder : LayerDrop, true);
        square->SetHasItem();
        touch->ActiveFalse();
        Done();
        return;
    }
    // A miss leaves the piece where it was let go, at its held order.
}
