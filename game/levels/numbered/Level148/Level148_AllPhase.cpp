/*
 * Swaps two pictures and starts a sound in one call, passing over a picture whose ref is empty.
 */
#include "game/levels/numbered/Level148/Level148_AllPhase.h"

#include "engine/core/GameObject.h"
#include "game/toolkit/LevelScript.h"

void Level148_AllPhase::Outro() {
    if (trfPaper) trfPaper->gameObject()->SetActive(false);
    if (trfAnim) trfAnim->gameObject()->SetActive(true);
    LevelScript::Effect(clip);
}
