/*
 * Steps through the five screens as the tools finish their work, each step counting one move.
 * Nothing here checks the order: a step relies on being called by a tool of the current screen.
 * The item and organ lists act as countdowns, and emptying one opens the way to what follows.
 */
#include "Level119New_AllPhase.h"

#include "Level119New_Motion.h"
#include "engine/tween/Tween.h"
#include "game/core/TouchSpriteRenderer.h"

using namespace Level119New_Motion;

void Level119New_AllPhase::NextScreen(const eng::Ref<eng::Transform>& done, const eng::Ref<eng::Transform>& next) {
    if (done) SlideOut(*done);
    if (next) SlideIn(*next);
}

void Level119New_AllPhase::ShowPhase2() {
    NextScreen(trfPhase1, trfPhase2);
    AdvanceHint();
    CountMove();
}

void Level119New_AllPhase::ShowToolPhase2() {
    CountMove();
    if (trfToolPhase2) SlideIn(*trfToolPhase2);
}

void Level119New_AllPhase::ShowPhase3() {
    NextScreen(trfPhase2, trfPhase3);
    AdvanceHint();
    CountMove();
}

void Level119New_AllPhase::ShowPhase4(TouchSpriteRenderer* touch) {
    CountMove();
    Remove(touchPhase3, touch);
    // Each released item counts a move, but the hint and the screen change wait for the last one.
    // The one-second delay lets that item finish its own slide before screen 3 follows.
    if (!touchPhase3.empty()) return;
    AdvanceHint();
    eng::Tween::DelayedCall(1.0f, [this] { NextScreen(trfPhase3, trfPhase4); }).SetLink(*this);
}

void Level119New_AllPhase::ShowOrgar() {
    CountMove();
    AdvanceHint();
    for (const auto& organ : touchOrgans)
        if (organ) organ->ActiveTrue();
}

void Level119New_AllPhase::EndOrgar(TouchSpriteRenderer* touch) {
    CountMove();
    Remove(touchOrgans, touch);
    if (touchOrgans.empty() && trfToolPhase4_1) SlideIn(*trfToolPhase4_1);
}

void Level119New_AllPhase::ShowScissorsPhase4() {
    CountMove();
    if (trfScissorsPhase4) SlideIn(*trfScissorsPhase4);
}

void Level119New_AllPhase::ShowToolPhase4_2() {
    CountMove();
    if (trfToolPhase4_2) SlideIn(*trfToolPhase4_2);
}

void Level119New_AllPhase::ShowPhase5() {
    CountMove();
    AdvanceHint();
    eng::Tween::DelayedCall(1.0f, [this] { NextScreen(trfPhase4, trfPhase5); }).SetLink(*this);
}
