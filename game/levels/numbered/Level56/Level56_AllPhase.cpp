/*
 * Turns the end of the phase-1 parts into the Phase2 flag, which the phase-2 tools poll rather
 * than being notified, slides the phase-1 root to x 0, and plays the outro in two steps.
 */
#include "Level56_AllPhase.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/toolkit/LevelScript.h"

namespace {
void Show(const eng::Ref<eng::Transform>& t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}
}  // namespace

void Level56_AllPhase::EndPhase1(TouchSpriteRenderer* touch) {
    if (LevelScript::Finished(touchPhase1, touch)) Phase2 = true;
}

void Level56_AllPhase::NextPhase() {
    if (trfPhase1) eng::Tween::MoveX(*trfPhase1, 0, kMoveTime).SetLink(*this);
}

void Level56_AllPhase::Outro() {
    Show(trfClean, true);
    LevelScript::Effect(8);
    Show(trfTable2, true);
    // The second table shows for 1 s before the swap; a picture changes only where both its
    // renderer and its sprite are set.
    eng::Tween::DelayedCall(kOutroWait, [this] {
        Show(trfTable2, false);
        if (render && sprRender) render->SetSprite(sprRender);
        if (render2 && sprRender2) render2->SetSprite(sprRender2);
        Show(trfEffect, true);
        LevelScript::Effect(clip);
    }).SetLink(*this);
}
