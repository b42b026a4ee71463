/*
 * Sends each leg reached off sideways, swaps the tool's held and resting looks around the drag,
 * and calls for screen 2 after a release that finds no legs left.
 */
#include "Level119New_Scissors.h"

#include "Level119New_AllPhase.h"
#include "Level119New_Motion.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/toolkit/LevelScript.h"

using namespace Level119New_Motion;

void Level119New_Scissors::Start() {
    // Taken before the base subscribes to the drag events, since Rest returns this point.
    posBegin = transform()->localPosition();
    Level119New_LegTool::Start();
}

void Level119New_Scissors::Pressed() {
    LevelScript::PickSound();
    Show(trfOn, true);
    Show(trfOff, false);
}

void Level119New_Scissors::HandleLeg(size_t index) {
    eng::Ref<eng::Transform> leg = trfLegs[index];
    // A leg at x -2 flies to -14.5; one at exactly 0 goes right.
    const float away = leg->localPosition().x < 0 ? -kOutX : kOutX;
    eng::Tween::LocalMoveX(*leg, away, 0.5f).OnComplete([leg] { Show(leg, false); });
    LevelScript::Effect(clip);
}

void Level119New_Scissors::Released() {
    Show(trfOn, false);
    Show(trfOff, true);
}

void Level119New_Scissors::Finish() {
    GoHome();
    eng::Tween::DelayedCall(0.5f, [] {
        if (Level119New_AllPhase::Instance) Level119New_AllPhase::Instance->ShowPhase2();
    }).SetLink(*this);
}
