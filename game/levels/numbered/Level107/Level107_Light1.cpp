/*
 * Swaps the old bulb for the broken one on a release at the bottom stop; a release higher up
 * changes nothing.
 */
#include "Level107_Light1.h"

#include "Level107_Switch.h"
#include "engine/core/GameObject.h"
#include "game/core/TouchSpriteRenderer.h"

void Level107_Light1::Released() {
    if (Height() > kOut) return;
    ShowFrame(0);
    if (touch) touch->ActiveFalse();
    gameObject()->SetActive(false);
    if (trfBroken) trfBroken->gameObject()->SetActive(true);
    if (switch107 && switch107->GetTouch()) switch107->GetTouch()->ActiveFalse();
}
