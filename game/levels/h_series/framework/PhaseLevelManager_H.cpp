#include "PhaseLevelManager_H.h"

#include "Phase_H.h"
#include "ScreenRow_H.h"

void PhaseLevelManager_H::Update() {
    for (const eng::Ref<Phase_H>& phase : phases)
        if (phase) phase->ApplyHeldReports();
}

void PhaseLevelManager_H::ActiveNextPhase(int i) {
    RowH::ShowScreen(phases, i, "PhaseLevelManager_H", currentPhase, nextPhase);
}
