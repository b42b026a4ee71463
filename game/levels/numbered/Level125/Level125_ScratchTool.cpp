/*
 * Wraps the held scratch tool's handlers with a change of draw order and supplies the closing
 * steps its subclasses combine. A paint tool's Finish chains them: layer readied, subclass hook,
 * touch off, slide out.
 */
#include "game/levels/numbered/Level125/Level125_ScratchTool.h"

#include "engine/tween/TransformTweens.h"
#include "game/toolkit/LevelScript.h"

void Level125_ScratchTool::Start() {
    render = GetComponent<eng::SpriteRenderer>();
    HeldScratchTool::Start();
}

void Level125_ScratchTool::OnDown() {
    Order(2);
    HeldScratchTool::OnDown();
}

void Level125_ScratchTool::OnUp() {
    Order(0);
    HeldScratchTool::OnUp();
}

void Level125_ScratchTool::Refused() {
    LevelScript::Angry();
    Missed();
}

void Level125_ScratchTool::ReadyToRinse(const Brush& brush) {
    // The spray's brush replaces the one used for painting, and erase mode makes the same surface
    // removable by the rinse.
    ScratchSteps::SetBrush(rubsheet.get(), brush);
    ScratchSteps::Arm(rubsheet.get(), eraseProgress.get(), Rubsheet::ScratchMode::Erase, false);
}

void Level125_ScratchTool::Done() {
    LevelScript::Love();
    if (touch) touch->ActiveFalse();
}

void Level125_ScratchTool::SlideOut() { LevelScript::SlideX(transform(), LevelScript::kSlideRightLocal.out).SetLink(*this); }

void Level125_PaintTool::Finish() {
    ReadyToRinse({kSpray.scale, rinseTip_});
    // The hook runs once the layer is whole again, so the brush's dirt disappears beneath the
    // foam.
    Finished();
    Done();
    SlideOut();
}
