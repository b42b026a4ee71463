/*
 * Swaps the closed door's sprite for the open doorway and the carpet behind it once the door's own
 * touch goes off.
 */
#include "game/levels/numbered/Level12/Level12_DoorHandler.h"

#include "engine/core/GameObject.h"

void Level12_DoorHandler::Start() {
    Level_ItemHandler::Start();
    if (transCarpetInHouse) transCarpetInHouse->gameObject()->SetActive(false);
}

void Level12_DoorHandler::OnCheckTouchDisable(TouchSpriteRenderer* t) {
    if (!IsOwnTouchOff(t)) return;
    // Hides the picture without deactivating its object.
    if (sprDoorClose) sprDoorClose->SetEnabled(false);
    if (transDoorOpen) transDoorOpen->gameObject()->SetActive(true);
    if (transCarpetInHouse) transCarpetInHouse->gameObject()->SetActive(true);
}
