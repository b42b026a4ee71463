/*
 * Paints a layer on by restoring it, so progress falls as cover grows and 0.05 or less passes.
 */
#include "game/levels/numbered/Level122/Level122_Brush1.h"

#include "engine/core/GameObject.h"
#include "game/levels/numbered/Level122/Level122_AllPhase.h"

void Level122_Brush1::SetUpStart() {
    ScratchLayer::PlaceLayer(rubsheet.get(), kLayerPlace);
    Arm(rubsheet.get(), eraseProgress.get(), kBrush, kTip, Rubsheet::ScratchMode::Restore, true);
}

void Level122_Brush1::Finish() {
    // The same sheet switches from Restore to Erase here, ready for the gun to remove what was
    // painted.
    Arm(rubsheet.get(), eraseProgress.get(), kSprayBrush, kSprayTip, Rubsheet::ScratchMode::Erase, false);
    Level122_AllPhase::Love();
    if (trfHide) trfHide->gameObject()->SetActive(false);
    TouchOff();
    Level122_AllPhase::SlideOut(*transform());
}
