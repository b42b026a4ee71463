/*
 * Each helper reaches the running level through a different singleton: the pointer point and
 * completion through LevelCtrl, the wrong-action reaction through LevelManager's current level,
 * the phase step through LevelControl. A missing singleton or camera makes the helper fall back or
 * skip its part, so scenes without one can still call it.
 */
#include "LevelMechanics.h"

#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/core/GameControl.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelCtrl.h"
#include "game/core/LevelManager.h"
#include "game/core/TouchSpriteRenderer.h"

namespace LevelMechanics {

eng::Vector2 KitPointerWorld() {
    eng::Camera* cam = LevelCtrl::Instance ? LevelCtrl::Instance->cam.get() : nullptr;
    if (!cam) return {0, 0};
    return eng::Vector2(cam->ScreenToWorldPoint(eng::Input::PointerScreenPos()));
}

void CompletedLevel() {
    if (!LevelCtrl::Instance) {
        eng::Log::Warning("The level was completed, but the scene has no LevelCtrl to report it");
        return;
    }
    LevelCtrl::Instance->CompletedLevel();
}

void ReduceLive() {
    LevelControl* level = LevelManager::Instance ? LevelManager::Instance->currentLevel.get() : nullptr;
    if (level && level->IsReduceLive) level->OnReduceLive();
}

bool RawInputOpen() { return GameControl::IsGamePlay() && !TouchSpriteRenderer::IsInputBlocked(); }

LevelScript::SlideMoves Advance(const NextPhase& next) {
    // The slide starts whether or not a level exists; only the colour and the hint depend on one.
    LevelScript::SlideMoves moves = LevelScript::Slide(next.out, next.in, next.slide);
    LevelControl* level = LevelControl::Instance.get();
    if (next.colour && level && level->cam) {
        eng::Ref<eng::Camera> cam = level->cam;
        // The tween runs on after this call returns, so its lambdas hold a Ref and test it each
        // time.
        eng::Tween::To([cam] { return cam ? cam->backgroundColor : eng::Color{}; },
                       [cam](eng::Color c) {
                           if (cam) cam->backgroundColor = c;
                       },
                       *next.colour, kColourTime)
            .SetLink(*cam->gameObject());
    }
    if (next.hint && level) level->UpdatePhase();
    return moves;
}

}  // namespace LevelMechanics
