/*
 * Each drag event first moves the scissors, then tests the cutting point against the remaining
 * threads and takes the one it cuts out of trfHairs. That list is the record of progress: release
 * reads it to choose between going back and leaving for good.
 */
#include "game/levels/numbered/Level122/Level122_Scissors.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/ColorsGame.h"
#include "game/levels/numbered/Level122/Level122_AllPhase.h"
#include "game/toolkit/LevelScript.h"

void Level122_Scissors::Start() {
    Level122_Tool::Start();
    // The scissors keep their sorting order: no sprite of their own is raised.
    render.Reset();
    posBegin = transform()->localPosition();
}

void Level122_Scissors::Open(bool open) const {
    if (trfOn) trfOn->gameObject()->SetActive(open);
    if (trfOff) trfOff->gameObject()->SetActive(!open);
}

void Level122_Scissors::OnDown() {
    LevelScript::PickSound();
    Open(true);
}

void Level122_Scissors::OnDrag() {
    Level122_Tool::OnDrag();
    // Unmet requirements stop only the cutting; the scissors have already followed the finger.
    if (!LevelScript::MayAct(touchRequirments) || !trfCenter) return;
    const eng::Vector3 tip = trfCenter->position();
    for (auto it = trfHairs.begin(); it != trfHairs.end(); ++it) {
        eng::Transform* hair = it->get();
        if (!hair) continue;
        const eng::Vector3 at = hair->position();
        if (!LevelScript::ToleranceHit({at.x, at.y}, {tip.x, tip.y}, kReach)) continue;
        // Erasing invalidates the iterator, so the loop must end with this cut; the raw pointer
        // taken above still reaches the thread for its tweens.
        trfHairs.erase(it);
        // A thread at local y 1.5 ends at -0.5, fading over the same half second.
        eng::Tween::LocalMoveY(*hair, hair->localPosition().y - kThreadDrop, kThreadSeconds);
        if (auto* sprite = hair->GetComponent<eng::SpriteRenderer>())
            eng::Tween::ColorTo(*sprite, ColorsGame::colClear, kThreadSeconds);
        LevelScript::Effect(clip);
        return;
    }
}

void Level122_Scissors::OnUp() {
    Open(false);
    if (!LevelScript::MayAct(touchRequirments)) {
        Back(posBegin);
        LevelScript::Angry();
        return;
    }
    if (!trfHairs.empty()) {
        Back(posBegin);
        return;
    }
    TouchOff();
    Level122_AllPhase::SlideOut(*transform());
    LevelScript::Love();
}
