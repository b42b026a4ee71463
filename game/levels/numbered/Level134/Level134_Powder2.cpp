/*
 * Paints on the surface that Foam1's Finish armed, then gives it the foam's brush and Erase mode
 * for the second foam to wipe.
 */
#include "game/levels/numbered/Level134/Level134_Powder2.h"

#include "game/levels/numbered/Level134/Level134_AllPhase.h"

void Level134_Powder2::Finish() {
    ScratchLayer::SetUp(rubsheet.get(), kFoamBrush, kFoamTip);
    if (rubsheet) rubsheet->SetMode(Rubsheet::ScratchMode::Erase);
}

void Level134_Powder2::NextStep() {
    if (Level134_AllPhase* phase = Level134_AllPhase::Instance.get()) phase->ShowFoam2();
}
