/*
 * Lets a wrong fruit be dragged about and refuses it on every release, with no drop zone tested,
 * so even a plain tap brings the angry face.
 */
#include "game/levels/numbered/Level10/Level10_Fruit.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/numbered/Level10/Level10_Places.h"
#include "game/toolkit/LevelScript.h"

void Level10_Fruit::Start() {
    posBegin = transform()->localPosition();
    touch = GetComponent<TouchSpriteRenderer>();
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level10_Fruit::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level10_Fruit::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level10_Fruit::OnUp);
    }
}

void Level10_Fruit::OnDown() {
    LevelScript::PickSound();
    if (trfFruit) trfFruit->SetActive(true);
}

void Level10_Fruit::OnDrag() { LevelScript::Follow(*transform()); }

void Level10_Fruit::OnUp() {
    LevelScript::PutSound();
    LevelScript::Angry();
    // The held picture stays visible until the fruit is back, hence the hiding in the callback,
    // which uses `this` and so is linked to this component.
    eng::Tween::LocalMoveTo(*transform(), posBegin, Level10::kMove).OnComplete([this] {
        if (trfFruit) trfFruit->SetActive(false);
    }).SetLink(*this);
}
