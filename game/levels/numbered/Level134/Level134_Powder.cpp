/*
 * Paints powder on in Restore mode, where progress falls as the coat is covered, then flips the
 * same surface to Erase.
 */
#include "game/levels/numbered/Level134/Level134_Powder.h"

#include "game/levels/numbered/Level134/Level134_AllPhase.h"

void Level134_Powder::SetUpStart() {
    ScratchLayer::PlaceLayer(rubsheet.get(), kPowderPlace);
    ScratchLayer::SetUp(rubsheet.get(), kBrush, kTip);
    ScratchLayer::Arm(rubsheet.get(), eraseProgress.get(), Rubsheet::ScratchMode::Restore, true);
}

void Level134_Powder::Finish() {
    // The foam's brush and tip go on now because the foam tool, not this one, wipes the powder
    // next.
    ScratchLayer::SetUp(rubsheet.get(), kFoamBrush, kFoamTip);
    if (rubsheet) rubsheet->SetMode(Rubsheet::ScratchMode::Erase);
}

void Level134_Powder::NextStep() {
    if (Level134_AllPhase* phase = Level134_AllPhase::Instance.get()) phase->ShowFoam1();
}
