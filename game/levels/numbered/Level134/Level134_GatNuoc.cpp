/*
 * Passes the turn to the dryer, or does nothing when no controller exists.
 */
#include "game/levels/numbered/Level134/Level134_GatNuoc.h"

#include "game/levels/numbered/Level134/Level134_AllPhase.h"

void Level134_GatNuoc::NextStep() {
    if (Level134_AllPhase* phase = Level134_AllPhase::Instance.get()) phase->ShowDryer();
}
