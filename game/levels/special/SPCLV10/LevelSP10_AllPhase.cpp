/*
 * Advances the makeover between screens and checks for the win. The tools call in when their step
 * ends; each screen change also moves the hint on, and CheckEnd reads a single touch.
 */
#include "game/levels/special/SPCLV10/LevelSP10_AllPhase.h"

#include "game/core/LevelControl.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/LevelScript.h"
#include "game/toolkit/TouchList.h"

namespace {
void Hint() {
    if (LevelControl* level = LevelControl::Instance.get()) level->UpdatePhase();
}
}  // namespace

void LevelSP10_AllPhase::ShowPhase1_2() {
    LevelScript::SlideX(trfPhase1_2.get(), LevelScript::kSlideRightLocal.in);
    Hint();
}

void LevelSP10_AllPhase::ShowPhase2() {
    Hint();
    LevelScript::Slide(trfPhase1.get(), trfPhase2.get(), LevelScript::kSlideRightLocal);
}

void LevelSP10_AllPhase::CheckEnd() {
    if (TouchList::IsOff(touchEnd)) Done();
}
