/*
 * Switches the carpet between masked and full drawing on its touch's press and release, keeping
 * both subscription tokens so that OnDestroy can take the handlers off again.
 */
#include "game/levels/numbered/Level12/Level12_CarpetHandler.h"

#include "game/core/TouchSpriteRenderer.h"

void Level12_CarpetHandler::Start() {
    Level_ItemHandler::Start();
    if (touch) {
        down_ = touch->eventOnMouseDown.Subscribe(*this, &Level12_CarpetHandler::OnTouchDown);
        up_ = touch->eventOnMouseUp.Subscribe(*this, &Level12_CarpetHandler::OnTouchUp);
    }
}

void Level12_CarpetHandler::OnDestroy() {
    Level_ItemHandler::OnDestroy();
    // The touch may already be gone at teardown, so it is tested before unsubscribing.
    if (TouchSpriteRenderer* t = touch.get()) {
        t->eventOnMouseDown.Unsubscribe(down_);
        t->eventOnMouseUp.Unsubscribe(up_);
    }
}

void Level12_CarpetHandler::OnTouchDown() {
    // Later presses find the mask already off.
    if (mask) mask->SetEnabled(false);
    if (itemSpriteRenderer) itemSpriteRenderer->SetMaskInteraction(eng::SpriteMaskInteraction::None);
}

void Level12_CarpetHandler::OnTouchUp() {
    if (itemSpriteRenderer) itemSpriteRenderer->SetMaskInteraction(eng::SpriteMaskInteraction::VisibleOutsideMask);
}
