#include "game/ui/Popup_LoadScene.h"

#include "engine/core/GameObject.h"

void Popup_LoadScene::Awake() {
    Instance = this;
    gameObject()->SetActive(false);
}

void Popup_LoadScene::OnDestroy() {
    if (Instance.get() == this) Instance.Reset();
}

void Popup_LoadScene::CallStart(int Level) {
    requestedLevel = Level;
    gameObject()->SetActive(true);
}
