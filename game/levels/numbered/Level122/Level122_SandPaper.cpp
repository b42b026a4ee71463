/*
 * Arms the sheet for erasing at set-up and, at the finish, hides what is left of it, so the last
 * unsanded 5 % goes too.
 */
#include "game/levels/numbered/Level122/Level122_SandPaper.h"

#include "game/levels/numbered/Level122/Level122_AllPhase.h"

void Level122_SandPaper::SetUpStart() {
    ScratchLayer::Arm(rubsheet.get(), eraseProgress.get(), Rubsheet::ScratchMode::Erase, false);
}

void Level122_SandPaper::Finish() {
    ScratchLayer::HideLayer(rubsheet.get());
    Level122_AllPhase::Love();
    TouchOff();
    Level122_AllPhase::SlideOut(*transform());
}
