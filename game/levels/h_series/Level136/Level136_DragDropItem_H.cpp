/*
 * Ends a pane's drag: on its place it snaps, tells the tracker and then reports; a miss only
 * restores its order.
 */
#include "Level136_DragDropItem_H.h"

#include "game/levels/h_series/framework/DragTemplate_H.h"

void Level136_DragDropItem_H::OnUp() {
    if (!Released(trfDrop.get())) {
        DragH::SetOrder(render.get(), resetLayer);
        return;
    }
    DragH::SnapOnto(*transform(), *trfDrop, DragH::Snap::WorldGoal);
    DragH::SetOrder(render.get(), LayerDrop);
    if (level136_Outro_H) level136_Outro_H->SetDoneStep(this);
    Done();
    InputOff();
}
