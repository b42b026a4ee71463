/*
 * Ends each stage with tweens: a linked slide whose callback swaps the stages, and a panel slide
 * gated on the dirt and the touch list.
 */
#include "Level18_AllPhase.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"

void Level18_AllPhase::EndPhase1() {
    if (!trfPhase1) return;
    eng::Tween::MoveX(*trfPhase1, kAsideX, kAsideTime).OnComplete([this] {
        if (trfPhase2) trfPhase2->gameObject()->SetActive(true);
        // Tested again because the slide's callback runs later.
        if (!trfPhase1) return;
        trfPhase1->gameObject()->SetActive(false);
        eng::Tween::KillTarget(trfPhase1.get());
    }).SetLink(*this);
}

void Level18_AllPhase::EndPhase2() {
    if (trfDirty && trfDirty->activeSelf()) return;
    if (!TouchList::AllOff(touchs)) return;
    LevelScript::Slide(trfPhase2_1.get(), trfPhase2_2.get(), kPanels);
}
