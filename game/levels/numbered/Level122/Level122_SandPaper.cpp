#include "game/levels/numbered/Level122/Level122_SandPaper.h"

#include "game/levels/numbered/Level122/Level122_AllPhase.h"

void Level122_SandPaper::SetUpStart() {
    if (!rubsheet) return;
    rubsheet->SetMode(Rubsheet::ScratchMode::Erase);
    rubsheet->ClearInstantly();
    if (eraseProgress) {
        eraseProgress->UpdateProgress();
        eraseProgress->ResetProgress();
    }
}

void Level122_SandPaper::Finish() {
    HideParent(rubsheet.get());
    Level122_AllPhase::Love();
    TouchOff();
    Level122_AllPhase::SlideOut(*transform());
}

void Level122_SandPaper::RemapRefs(const eng::RefRemap& remap) {
    Level122_ScratchTool::RemapRefs(remap);
    remap.Remap(touchRequirment);
}
