/*
 * Both endings hinge on LevelScript::Finished, which returns false while its set still has items
 * to place; the first ending then swaps containers and the second calls Done.
 */
#include "game/levels/numbered/Level162/Level162_AllPhase.h"

#include "engine/core/GameObject.h"
#include "game/toolkit/LevelScript.h"

void Level162_AllPhase::EndPhase3_1(TouchSpriteRenderer* touch) {
    if (!LevelScript::Finished(touchPhase3_1, touch)) return;
    if (trfPhase3_1) trfPhase3_1->gameObject()->SetActive(false);
    if (trfPhase3_2_open) trfPhase3_2_open->gameObject()->SetActive(true);
    LevelScript::SlideX(trfPhase3_2.get(), LevelScript::kSlideRightLocal.in);
}

void Level162_AllPhase::EndPhase3_2(TouchSpriteRenderer* touch) {
    if (LevelScript::Finished(touchPhase3_2, touch)) Done();
}
