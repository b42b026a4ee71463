/*
 * Turns while held, and for each leg reached shows or hides its companion parts and moves it to
 * local y 2.6; released with no legs left, it slides away and the controller brings in the next
 * tool.
 */
#include "Level119New_Scissors1.h"

#include "Level119New_AllPhase.h"
#include "Level119New_Motion.h"
#include "engine/tween/TransformTweens.h"
#include "game/toolkit/LevelScript.h"

using namespace Level119New_Motion;

void Level119New_Scissors1::Pressed() {
    LevelScript::PickSound();
    Show(trfOn, true);
    Show(trfOff, false);
    eng::Tween::LocalRotateTo(*transform(), {0, 0, -90}, 0.2f);
}

void Level119New_Scissors1::HandleLeg(size_t index) {
    const auto at = static_cast<long>(index);
    Show(trfLegs[index], true);
    // The companion lists must lose the same slot here, as the base erases the leg from trfLegs
    // afterwards; otherwise later indices would pair the wrong parts.
    if (index < trfLeg1s.size()) {
        Show(trfLeg1s[index], true);
        trfLeg1s.erase(trfLeg1s.begin() + at);
    }
    if (index < trfLeg2s.size()) {
        Show(trfLeg2s[index], false);
        trfLeg2s.erase(trfLeg2s.begin() + at);
    }
    eng::Tween::LocalMoveY(*trfLegs[index], 2.6f, 0.2f);
    LevelScript::Effect(clip);
}

void Level119New_Scissors1::Released() {
    Show(trfOn, false);
    Show(trfOff, true);
    eng::Tween::LocalRotateTo(*transform(), {0, 0, 0}, 0.2f);
}

void Level119New_Scissors1::Finish() {
    SlideOut(*transform());
    if (Level119New_AllPhase::Instance) Level119New_AllPhase::Instance->ShowToolPhase2();
}
