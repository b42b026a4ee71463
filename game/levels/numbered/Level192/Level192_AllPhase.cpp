/*
 * Moves the desk level through its steps: trash, vacuum and things report here as each is dealt
 * with, the hint advances between steps, and placing the last thing brightens the desktop and ends
 * the level.
 */
#include "Level192_AllPhase.h"

#include "Level192_Tools.h"
#include "engine/render/RenderTweens.h"
#include "game/core/LevelControl.h"
#include "game/toolkit/LevelScript.h"

namespace {
void HintStep() {
    if (LevelControl::Instance) LevelControl::Instance->UpdatePhase();
}
}  // namespace

void Level192_AllPhase::RemoveRac(Level192_Rac* rac) {
    if (!LevelScript::Finished(racs, rac)) return;
    HintStep();
    LevelScript::Slide(trfBin.get(), trfVacuum.get());
}

void Level192_AllPhase::ActiveAllSort() {
    HintStep();
    for (const auto& sort : sorts)
        if (sort && sort->GetTouch()) sort->GetTouch()->ActiveTrue();
}

void Level192_AllPhase::SortDone(Level192_Sort* sort) {
    if (!LevelScript::Finished(sorts, sort)) return;
    if (!renderDesktop) {
        Done();
        return;
    }
    eng::Tween::ColorTo(*renderDesktop, eng::Color(1, 1, 1, 1), kBrighten).SetLink(*this).OnComplete([this] { Done(); });
}

// Hands out the current z, then lowers it by 0.01: the first drop gets -0.31, the next -0.32.
float Level192_AllPhase::NextLooseZ() {
    const float z = currentZ;
    currentZ -= 0.01f;
    return z;
}
