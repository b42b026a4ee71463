/*
 * Handles the level's shared steps: matching released patches to holes, bringing in the close-up
 * and playing the outro. CheckLeather uses up trfLeathers as spots are filled, so a filled spot
 * can't take a second patch. The outro is a chain of tweens, each started by the completion of the
 * one before.
 */
#include "game/levels/numbered/Level122/Level122_AllPhase.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/LevelControl.h"
#include "game/toolkit/LevelScript.h"

void Level122_AllPhase::SlideIn(eng::Transform* t) { LevelScript::SlideX(t, LevelScript::kSlideRightLocal.in); }

void Level122_AllPhase::SlideOut(eng::Transform& t) { LevelScript::SlideX(&t, LevelScript::kSlideRightLocal.out); }

bool Level122_AllPhase::CheckLeather(eng::Vector3 position) {
    for (auto it = trfLeathers.begin(); it != trfLeathers.end(); ++it) {
        eng::Transform* spot = it->get();
        if (!spot) continue;
        const eng::Vector3 at = spot->position();
        if (!LevelScript::ToleranceHit({at.x, at.y}, {position.x, position.y}, kSpotReach)) continue;
        spot->gameObject()->SetActive(true);
        // Erasing invalidates the iterator, so the function must return without advancing the
        // loop.
        trfLeathers.erase(it);
        if (trfLeathers.empty()) LevelScript::Love();
        return true;
    }
    return false;
}

void Level122_AllPhase::ShowOutro() {
    // Reported before any tween starts, so a missing tape strip ends the animation but not the
    // report.
    Done();
    LevelScript::Effect(clipTape);
    if (!trfTape) return;
    eng::Tween::LocalMoveY(*trfTape, kTapeGoneY, 1.0f).OnComplete([this] {
        if (trfClean) trfClean->gameObject()->SetActive(true);
        LevelScript::Effect(8);
        if (!trfBag) return;
        // Starts after the tape's 1 s; the decoration follows 0.5 s later and ends the chain at
        // about 2 s.
        eng::Tween::LocalMoveY(*trfBag, 0, 0.5f).OnComplete([this] {
            if (trfDecor) eng::Tween::LocalMoveX(*trfDecor, 0, 0.5f);
        }).SetLink(*this);
    }).SetLink(*this);
}

void Level122_AllPhase::ShowPhase2() {
    SlideIn(trfPhase2.get());
    if (LevelControl::Instance) LevelControl::Instance->UpdatePhase();
}
