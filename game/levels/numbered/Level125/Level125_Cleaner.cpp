/*
 * Arms the painted layer for rinsing before the tool itself slides out.
 */
#include "game/levels/numbered/Level125/Level125_Cleaner.h"

void Level125_PaintTool::Finish() {
    ArmToWash({2.2551f, 2.2551f}, RinseOffset());
    Finished();
    Love();
    if (touch) touch->ActiveFalse();
    SlideOut();
}
