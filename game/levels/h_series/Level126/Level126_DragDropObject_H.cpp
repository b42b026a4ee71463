/*
 * Decides on release whether a book settles and reports, or slides back to its saved start.
 */
#include "Level126_DragDropObject_H.h"

#include "engine/tween/TransformTweens.h"
#include "game/levels/h_series/framework/DragTemplate_H.h"

void Level126_DragDropObject_H::OnUp() {
    // Without a trueTrf even a hit counts as a miss.
    if (Released(trfDrop.get()) && trueTrf) {
        DragH::SnapOnto(*transform(), *trueTrf, DragH::Snap::WorldGoal);
        DragH::SetOrder(render.get(), LayerDrop);
        Done();
        InputOff();
        return;
    }
    DragH::SetOrder(render.get(), resetLayer);
    eng::Tween::RotateTo(*transform(), {0, 0, rotateBegin}, DragH::kTurnTime);
    eng::Tween::LocalMoveTo(*transform(), posBegin, DragH::kSnapTime);
}
