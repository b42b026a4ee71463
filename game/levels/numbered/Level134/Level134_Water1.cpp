#include "game/levels/numbered/Level134/Level134_Water1.h"

#include "game/levels/numbered/Level134/Level134_AllPhase.h"

void Level134_Water1::SetUpStart() {
    PlaceParent(rubsheet.get(), kWaterPlace);
    SetUp(rubsheet.get(), kStreamBrush, kStreamTip);
    Arm(rubsheet.get(), eraseProgress.get(), Rubsheet::ScratchMode::Restore, true);
}

void Level134_Water1::Finish() {
    SetUp(rubsheet.get(), kFoamBrush, kFoamTip);
    if (rubsheet) rubsheet->SetMode(Rubsheet::ScratchMode::Erase);
}

void Level134_Water1::NextStep() {
    if (Level134_AllPhase* phase = Level134_AllPhase::Instance.get()) phase->ShowPowder1();
}
