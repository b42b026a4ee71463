/*
 * Opens the box through a chain of tweens, each started by the completion of the one before: 0.5 s
 * for the key, 0.5 s for the lid and 1 s for the tray.
 */
#include "game/levels/numbered/Level158/Level158_AllPhase.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/toolkit/LevelScript.h"

void Level158_AllPhase::OpenLib() {
    if (!trfKey) return;
    eng::Tween::LocalRotateTo(*trfKey, {0, 0, 90}, kTurnKeySeconds).SetLink(*this).OnComplete([this] {
        if (!trfLib) return;
        eng::Tween::LocalMoveY(*trfLib, kLidY, kLidSeconds).SetLink(*this).OnComplete([this] {
            // The references are tested again because half a second has passed since the lid began
            // to move.
            if (trfLib) trfLib->gameObject()->SetActive(false);
            if (trfBox) trfBox->gameObject()->SetActive(true);
            if (trfTray) eng::Tween::LocalMoveX(*trfTray, 0, kTraySeconds).SetLink(*this);
        });
    });
}

