#include "game/levels/numbered/Level125/Level125_Cleaner.h"

void Level125_PaintTool::Finish() {
    ArmToWash({2.2551f, 2.2551f}, RinseOffset());
    Finished();
    Love();
    if (touch) touch->ActiveFalse();
    SlideOut();
}

void Level125_PaintTool::RemapRefs(const eng::RefRemap& remap) {
    Level125_ScratchTool::RemapRefs(remap);
    remap.Remap(touchRequirment);
}

void Level125_Brush1::RemapRefs(const eng::RefRemap& remap) {
    Level125_PaintTool::RemapRefs(remap);
    remap.Remap(trfDirty);
}
