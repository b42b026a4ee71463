#include "game/ui/Popup_LoadScene.h"

#include "engine/core/GameObject.h"

void Popup_LoadScene::InitAwake() {
    gameObject()->SetActive(false);
}

void Popup_LoadScene::CallStart(int Level) {
    requestedLevel = Level;
    gameObject()->SetActive(true);
}
