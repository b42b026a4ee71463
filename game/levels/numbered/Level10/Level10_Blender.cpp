/*
 * Lets a jug be dragged and poured over the cup. The lid is asked for its state on each drag and
 * release, so no copy can go stale. A release off the cup sends the jug back to rest, still
 * touchable; a good one tips it, and Poured then swaps the drinks and brings it home.
 */
#include "game/levels/numbered/Level10/Level10_Blender.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/numbered/Level10/Level10_Lig.h"
#include "game/levels/numbered/Level10/Level10_Places.h"
#include "game/toolkit/LevelScript.h"

void Level10_Blender::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level10_Blender::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level10_Blender::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level10_Blender::OnUp);
    }
}

bool Level10_Blender::LidOn() const { return lig && lig->IsCloseLig(); }

void Level10_Blender::OnDown() { LevelScript::PickSound(); }

void Level10_Blender::OnDrag() {
    if (!LidOn()) LevelScript::Follow(*transform());
}

void Level10_Blender::OnUp() {
    LevelScript::PutSound();
    if (LidOn()) {
        LevelScript::Angry();
        return;
    }
    eng::Transform& t = *transform();
    if (!Level10::kCupForJug.Contains(t.position())) {
        eng::Tween::MoveTo(t, Level10::kJugRest, Level10::kMove);
        return;
    }
    eng::Tween::MoveTo(t, Level10::kJugPouring, Level10::kMove);
    // Both tweens last kMove, so the drink is swapped as the jug arrives fully tipped.
    eng::Tween::RotateTo(t, {0, 0, Level10::kJugPourAngle}, Level10::kMove).OnComplete([this] { Poured(); })
        .SetLink(*this);
    if (touch) touch->ActiveFalse();
    // Reported at the release, before the drink shows in the cup; touch is already off, so a
    // second press cannot report again.
    Done();
    LevelScript::Love();
}

void Level10_Blender::Poured() {
    LevelScript::Effect(clip);
    if (trfOrange) trfOrange->SetActive(false);
    if (trfOrangeInCup) trfOrangeInCup->SetActive(true);
    eng::Tween::DelayedCall(kPourSeconds, [this] {
        eng::Transform& t = *transform();
        eng::Tween::RotateTo(t, {0, 0, 0}, Level10::kMove);
        eng::Tween::MoveTo(t, Level10::kJugRest, Level10::kMove);
    }).SetLink(*this);
}
