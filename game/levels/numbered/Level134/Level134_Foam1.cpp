/*
 * Turns the surfaces round between the two passes, so that each is ready for the tool that works
 * it next.
 */
#include "game/levels/numbered/Level134/Level134_Foam1.h"

#include "game/levels/numbered/Level134/Level134_AllPhase.h"

void Level134_Foam1::Finish() {
    if (trfDirty) trfDirty->gameObject()->SetActive(false);
    ScratchLayer::SetUp(rubsheetWater.get(), kStreamBrush, kStreamTip);
    // Restore lets the second water and powder paint here again; Powder2 has no set-up of its own
    // and relies on this arming.
    ScratchLayer::Arm(rubsheetWater.get(), eraseProgressWater.get(), Rubsheet::ScratchMode::Restore, true);
    ScratchLayer::SetUp(rubsheetPowder.get(), kStreamBrush, kStreamTip);
    ScratchLayer::Arm(rubsheetPowder.get(), eraseProgressPowder.get(), Rubsheet::ScratchMode::Restore, true);
    ScratchLayer::SetUp(rubsheet.get(), kStreamBrush, kStreamTip);
    // The foam goes the other way, to Erase, for the second water to wipe.
    if (rubsheet) rubsheet->SetMode(Rubsheet::ScratchMode::Erase);
}

void Level134_Foam1::NextStep() {
    if (Level134_AllPhase* phase = Level134_AllPhase::Instance.get()) phase->ShowWater2();
}
