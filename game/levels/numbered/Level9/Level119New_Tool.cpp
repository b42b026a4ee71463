/*
 * Works out its own rest point at Start, then leaves dragging and reaching to the leg tool base
 * and adds the push and the hand-over to screen 3.
 */
#include "Level119New_Tool.h"

#include "Level119New_AllPhase.h"
#include "Level119New_Motion.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/toolkit/LevelScript.h"

using namespace Level119New_Motion;

void Level119New_Tool::Start() {
    const eng::Vector3 p = transform()->localPosition();
    // Must be read before the tool slides in: waiting at x -14.5 it gets a rest x of 0.
    posBegin = {p.x + kOutX, p.y, p.z};
    Level119New_LegTool::Start();
}

void Level119New_Tool::Pressed() {
    LevelScript::PickSound();
    eng::Tween::LocalRotateTo(*transform(), {0, 0, 0}, 0.2f);
}

void Level119New_Tool::HandleLeg(size_t index) {
    eng::Tween::LocalMoveY(*trfLegs[index], 0.5f, 0.5f);
    LevelScript::PutSound();
}

void Level119New_Tool::Finish() {
    GoHome();
    eng::Tween::DelayedCall(0.5f, [] {
        if (Level119New_AllPhase::Instance) Level119New_AllPhase::Instance->ShowPhase3();
    }).SetLink(*this);
}
