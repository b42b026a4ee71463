/*
 * Counts a move at each step and slides in the next holder until the close, while the tool in that
 * holder calls the following step once its work has passed, so a full run counts eleven moves: the
 * bell, nine later tools and the close.
 */
#include "game/levels/numbered/Level134/Level134_AllPhase.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"
#include "game/toolkit/LevelScript.h"

void Level134_AllPhase::BringIn(const eng::Ref<eng::Transform>& t) {
    LevelScript::SlideX(t.get(), LevelScript::kSlideRightLocal.in);
}

void Level134_AllPhase::SlideOut(eng::Transform& t) { LevelScript::SlideX(&t, LevelScript::kSlideRightLocal.out); }

void Level134_AllPhase::CountMove() {
    if (LevelManager::Instance) LevelManager::Instance->UpdateMoveCount();
}

void Level134_AllPhase::Step(const eng::Ref<eng::Transform>& holder) {
    CountMove();
    BringIn(holder);
}

void Level134_AllPhase::ShowRoller1() {
    CountMove();
    if (animDog) {
        animDog->Play("Action", true, 1, [] {});
        // The dog's parent waits at x -14.5, so a local x of 14.5 brings the dog to 0, the tub's
        // middle.
        eng::Tween::LocalMoveX(*animDog->transform(), kAway, kDogSeconds);
    }
    LevelScript::Effect(clip);
    BringIn(trfRoller1);
}

void Level134_AllPhase::Outro() {
    CountMove();
    Done();
    if (trfAnim) trfAnim->gameObject()->SetActive(true);
    // The call is linked to this object and holds its own copy of the clip handle.
    eng::Tween::DelayedCall(kClipAfterReport, [clip = clip] {
        LevelScript::Effect(clip);
    }).SetLink(*this);
}

void Level134_AllPhase::ShowWater1() {
    Step(trfWater1);
    if (LevelControl::Instance) LevelControl::Instance->UpdatePhase();
}
