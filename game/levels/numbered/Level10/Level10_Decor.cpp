/*
 * Lets the decoration be dragged and tests each release against the top of the cup. The return to
 * the start is set off first either way; a hit then shows the copy on the cup, ends the dragging
 * and reports Done.
 */
#include "game/levels/numbered/Level10/Level10_Decor.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/numbered/Level10/Level10_Places.h"
#include "game/toolkit/LevelScript.h"

void Level10_Decor::Start() {
    posBegin = transform()->position();
    touch = GetComponent<TouchSpriteRenderer>();
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level10_Decor::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level10_Decor::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level10_Decor::OnUp);
    }
}

void Level10_Decor::OnDown() {
    LevelScript::PickSound();
    if (trfDecor) trfDecor->SetActive(true);
}

void Level10_Decor::OnDrag() { LevelScript::Follow(*transform()); }

void Level10_Decor::OnUp() {
    LevelScript::PutSound();
    if (trfDecor) trfDecor->SetActive(false);
    const eng::Vector3 released = transform()->position();
    eng::Tween::MoveTo(*transform(), posBegin, Level10::kMove);
    // The zone spans x -0.89 to 0.71 and y -6.86 to -2.86, so a release at (0.5, -3) counts.
    if (Level10::kCupTop.Contains(released)) {
        if (trfDecorInCup) trfDecorInCup->SetActive(true);
        if (touch) touch->ActiveFalse();
        Done();
    }
}
