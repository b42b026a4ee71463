/*
 * Paints the first water on, then sets that surface to the foam's brush and calls for the first
 * powder.
 */
#include "game/levels/numbered/Level134/Level134_Water1.h"

#include "game/levels/numbered/Level134/Level134_AllPhase.h"

void Level134_Water1::SetUpStart() {
    ScratchLayer::PlaceLayer(rubsheet.get(), kWaterPlace);
    ScratchLayer::SetUp(rubsheet.get(), kStreamBrush, kStreamTip);
    ScratchLayer::Arm(rubsheet.get(), eraseProgress.get(), Rubsheet::ScratchMode::Restore, true);
}

void Level134_Water1::Finish() {
    ScratchLayer::SetUp(rubsheet.get(), kFoamBrush, kFoamTip);
    // The surface is not armed again, so the foam has the painted water to wipe.
    if (rubsheet) rubsheet->SetMode(Rubsheet::ScratchMode::Erase);
}

void Level134_Water1::NextStep() {
    if (Level134_AllPhase* phase = Level134_AllPhase::Instance.get()) phase->ShowPowder1();
}
