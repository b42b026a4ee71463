/*
 * Paints water while the same strokes rinse the foam, so both gates move together; the finish
 * readies both surfaces for the second foam.
 */
#include "game/levels/numbered/Level134/Level134_Water2.h"

#include "game/levels/numbered/Level134/Level134_AllPhase.h"

void Level134_Water2::Gate(bool open) {
    Level134_WaterTool::Gate(open);
    if (rubsheetFoam) rubsheetFoam->IsAction = open;
}

void Level134_Water2::Finish() {
    ScratchLayer::SetUp(rubsheetFoam.get(), kFoamBrush, kFoamTip);
    // The rinse has just erased this layer, so it must be armed to be painted again.
    ScratchLayer::Arm(rubsheetFoam.get(), eraseProgressFoam.get(), Rubsheet::ScratchMode::Restore, true);
    ScratchLayer::SetUp(rubsheet.get(), kFoamBrush, kFoamTip);
    if (rubsheet) rubsheet->SetMode(Rubsheet::ScratchMode::Erase);
}

void Level134_Water2::NextStep() {
    if (Level134_AllPhase* phase = Level134_AllPhase::Instance.get()) phase->ShowPowder2();
}
