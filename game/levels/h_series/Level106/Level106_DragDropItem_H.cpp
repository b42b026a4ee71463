#include "Level106_DragDropItem_H.h"

#include "game/levels/h_series/framework/DragTemplate_H.h"

void Level106_DragDropItem_H::OnUp() {
    if (!Released(trfDrop.get())) return;  // a miss stays as it was let go
    DragH::SnapOnto(*transform(), *trfDrop, DragH::Snap::WorldGoal);
    DragH::SetOrder(render.get(), LayerDrop);
    Done();
    if (_outro) _outro->TrackDoneLevel(this);
    InputOff();
}
