/*
 * Paints the rinse water while the same strokes take the last foam off, then hides the foam and
 * passes the water to the wiper.
 */
#include "game/levels/numbered/Level134/Level134_Water3.h"

#include "game/levels/numbered/Level134/Level134_AllPhase.h"

void Level134_Water3::SetUpStart() {
    ScratchLayer::PlaceLayer(rubsheet.get(), kWaterPlace);
    ScratchLayer::SetUp(rubsheet.get(), kStreamBrush, kStreamTip);
    ScratchLayer::Arm(rubsheet.get(), eraseProgress.get(), Rubsheet::ScratchMode::Restore, true);
}

void Level134_Water3::Gate(bool open) {
    Level134_WaterTool::Gate(open);
    if (rubsheetFoam) rubsheetFoam->IsAction = open;
}

void Level134_Water3::Finish() {
    ScratchLayer::HideLayer(rubsheetFoam.get());
    ScratchLayer::SetUp(rubsheet.get(), kWiperBrush, kWiperTip);
    // The shower passes at 95 % painted; arming again for Erase lets the wiper start from whole
    // water.
    ScratchLayer::Arm(rubsheet.get(), eraseProgress.get(), Rubsheet::ScratchMode::Erase, false);
}

void Level134_Water3::NextStep() {
    if (Level134_AllPhase* phase = Level134_AllPhase::Instance.get()) phase->ShowGatNuoc();
}
