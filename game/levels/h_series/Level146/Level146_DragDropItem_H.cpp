/*
 * Settles the release of an egg by choosing a cup first and then landing on it, with the cup
 * marked as taken before anything is reported.
 */
#include "Level146_DragDropItem_H.h"

#include "game/levels/h_series/framework/DragTemplate_H.h"

void Level146_DragDropItem_H::OnUp() {
    Level146_Target_H* cup = nullptr;
    if (Released(trfDrop.get()))
        for (const auto& target : dropTargets)
            if (target && !target->HasItem) {
                cup = target.get();
                break;
            }
    if (!cup) {
        MissKeepingPlace();
        return;
    }
    DragH::SnapOnto(*transform(), *cup->transform(), DragH::Snap::WorldGoal);
    DragH::SetOrder(render.get(), LayerDrop);
    cup->SetHasItem();
    // The cup's egg already shows, so the moving one hides at once.
    if (render) render->SetEnabled(false);
    if (level146_Outro_H) level146_Outro_H->TrackDoneLevel(this);
    Done();
    InputOff();
}
