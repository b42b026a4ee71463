/*
 * Paints by restoring the layer, so progress falls as foam spreads and passes at 0.1 or below. The
 * finish arms the same layer for erasing with the scrubbing brush's shape.
 */
#include "game/levels/numbered/Level122/Level122_Wash.h"

#include "game/levels/numbered/Level122/Level122_AllPhase.h"

void Level122_Wash::SetUpStart() {
    ScratchLayer::PlaceLayer(rubsheet.get(), kFoamPlace);
    Arm(rubsheet.get(), eraseProgress.get(), kBrush, kTip, Rubsheet::ScratchMode::Restore, true);
}

void Level122_Wash::Finish() {
    Arm(rubsheet.get(), eraseProgress.get(), kScrubBrush, kScrubTip, Rubsheet::ScratchMode::Erase, false);
    Level122_AllPhase::Love();
    TouchOff();
    Level122_AllPhase::SlideOut(*transform());
}
