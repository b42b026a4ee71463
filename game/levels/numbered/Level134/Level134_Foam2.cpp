/*
 * Clears the water and powder layers, then lets the shared foam finish hide the grime and make the
 * foam wipeable.
 */
#include "game/levels/numbered/Level134/Level134_Foam2.h"

#include "game/levels/numbered/Level134/Level134_AllPhase.h"

void Level134_Foam2::Finish() {
    ScratchLayer::HideLayer(rubsheetWater.get());
    ScratchLayer::HideLayer(rubsheetPowder.get());
    Level134_FoamTool::Finish();
}

void Level134_Foam2::NextStep() {
    if (Level134_AllPhase* phase = Level134_AllPhase::Instance.get()) phase->ShowWater3();
}
