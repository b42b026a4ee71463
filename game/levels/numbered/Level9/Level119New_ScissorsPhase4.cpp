/*
 * Drives the scissors on top of the shared leg tool, with IsTurn1 choosing the stage. While it is
 * true, OnUp tests the body itself and may start CutBody. The last callback of that cut clears it,
 * after which releases go to the base class and Sweeping lets the legs be reached.
 */
#include "Level119New_ScissorsPhase4.h"

#include "Level119New_AllPhase.h"
#include "Level119New_Motion.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/LevelScript.h"

using namespace Level119New_Motion;

void Level119New_ScissorsPhase4::Start() {
    IsTurn1 = true;
    Level119New_LegTool::Start();
}

void Level119New_ScissorsPhase4::Pressed() {
    LevelScript::PickSound();
    Show(trfOn, true);
    Show(trfOff, false);
}

void Level119New_ScissorsPhase4::HandleLeg(size_t index) {
    eng::Tween::LocalMoveX(*trfLegs[index], kOutX, 1.0f);
    LevelScript::Effect(clip);
}

void Level119New_ScissorsPhase4::Released() {
    Show(trfOn, false);
    Show(trfOff, true);
}

void Level119New_ScissorsPhase4::OnUp() {
    if (!IsTurn1) {
        Level119New_LegTool::OnUp();
        return;
    }
    // Both refs must be set for a cut; with either one null the release counts as a miss.
    if (trfCenter && trfBody && Within(*trfCenter, *trfBody, kBodyX, kBodyY)) {
        CutBody();
        return;
    }
    GoHome();
    Released();
}

void Level119New_ScissorsPhase4::CutBody() {
    // Touch stays off while the sequence moves the scissors, so a new drag cannot pull against it;
    // the last callback turns it back on.
    if (touch) touch->ActiveFalse();
    auto seq = eng::Sequence::Create();
    seq.Append(eng::Tween::LocalMoveTo(*transform(), {0, -1.87f, 0}, 0.2f))
        .AppendCallback([this] {
            CountMove();
            LevelScript::Effect(clip);
            Show(trfBody, false);
            Show(trfBody2, true);
            if (trfBody3) eng::Tween::LocalMoveX(*trfBody3, -3.0f, 0.5f);
            if (trfBody4) eng::Tween::LocalMoveX(*trfBody4, 3.0f, 0.5f);
        })
        .Append(eng::Tween::LocalMoveTo(*transform(), {0, 6.63f, 0}, 0.5f))
        .AppendCallback([this] {
            GoHome();
            Released();
            if (touch) touch->ActiveTrue();
            IsTurn1 = false;
        });
    // The callbacks use this, so the sequence is tied to the component's life.
    seq.SetLink(*this);
}

void Level119New_ScissorsPhase4::Finish() {
    SlideOut(*transform());
    if (Level119New_AllPhase::Instance) Level119New_AllPhase::Instance->ShowToolPhase4_2();
}
