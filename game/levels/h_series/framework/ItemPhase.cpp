/*
 * Passes a finished item to its phase, if it has one.
 */
#include "ItemPhase.h"

#include "Phase_H.h"

void ItemPhase::Done() {
    if (phase_H) phase_H->DoneItemGamePhase(this);
}
