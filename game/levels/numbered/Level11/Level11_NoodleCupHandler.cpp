/*
 * Swaps the whole lid for the torn one and frees the next tool. Start sets the closed state, and
 * the lid's touch going off reverses it.
 */
#include "game/levels/numbered/Level11/Level11_NoodleCupHandler.h"

#include "engine/core/GameObject.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/LevelScript.h"

void Level11_NoodleCupHandler::Start() {
    Level_ItemHandler::Start();
    if (coverTouch) coverTouch->gameObject()->SetActive(true);
    if (transCover_2) transCover_2->gameObject()->SetActive(false);
    if (nextItemCollider) nextItemCollider->SetEnabled(false);
}

void Level11_NoodleCupHandler::OnCheckTouchDisable(TouchSpriteRenderer* t) {
    // Other tools' touches and a lid still enabled are ignored, so the swap waits for the lid
    // itself.
    if (!t || t != coverTouch.get() || t->enabled()) return;
    t->gameObject()->SetActive(false);
    if (transCover_2) transCover_2->gameObject()->SetActive(true);
    if (nextItemCollider) nextItemCollider->SetEnabled(true);
}

void Level11_NoodleCupHandler::PlaySfxTearLidOfNoodleCup() {
    LevelScript::PlaySound("LV_11_TEAR_PAPER_PACK");
}
