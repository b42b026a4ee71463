/*
 * Moves one draggable item through its touch events: Start records the home spot and subscribes,
 * and each release either tweens the item home or starts a chain of tweens that ends in Landed.
 * Drop checks and targets use local positions, so item and container must share a parent until the
 * item has landed.
 */
#include "game/levels/numbered/Level125/Level125_DragDrop.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/numbered/Level125/Level125_AllPhase.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/LevelScript.h"

void Level125_DragDrop::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
    posBegin = transform()->localPosition();
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level125_DragDrop::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level125_DragDrop::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level125_DragDrop::OnUp);
    }
}

void Level125_DragDrop::OnDown() {
    LevelScript::PickSound();
    SetOrder(2);
    eng::Tween::ScaleTo(*transform(), 1.1f, 0.2f);
}

void Level125_DragDrop::OnDrag() { DragFollow::TowardPointer(*transform()); }

void Level125_DragDrop::OnUp() {
    LevelScript::PutSound();
    eng::Tween::ScaleTo(*transform(), 1.0f, 0.2f);
    const eng::Vector3 p = transform()->localPosition();
    const eng::Vector3 target = trfParent ? trfParent->localPosition() : eng::Vector3{};
    // With size {1, 1} and a container at (0, -2.3), a release at (0.8, -3.1) lands, while (1.2,
    // -2.3) goes home.
    const bool onTarget = trfParent && LevelScript::ToleranceHit({p.x, p.y}, {target.x, target.y}, size);
    if (!onTarget) {
        eng::Tween::LocalMoveTo(*transform(), posBegin, 0.2f).OnComplete([this] { SetOrder(0); }).SetLink(*this);
        return;
    }
    // Touch goes off before the tweens start, so a new drag cannot compete with them.
    if (touch) touch->ActiveFalse();
    auto settle = [this] {
        SetOrder(-1);
        eng::Tween::LocalMoveTo(*transform(), posEnd, 0.2f).OnComplete([this] { Landed(); }).SetLink(*this);
    };
    if (trfParent->gameObject()->name == "Glass") {
        settle();
        return;
    }
    // Sideways to the rim first, then down: a towel resting at y -2.0 passes through (0, -1.53).
    // Only there does settle lower the order to -1, behind a holder drawn at 0.
    eng::Tween::LocalMoveTo(*transform(), {posEnd.x, kRimY, 0}, 0.1f).OnComplete(settle).SetLink(*this);
}

void Level125_DragDrop::Landed() {
    // Reparenting waits for the last tween because posEnd is expressed in the old parent's space.
    if (trfParent) transform()->SetParent(trfParent.get(), true);
    if (Level125_AllPhase* phase = Level125_AllPhase::Instance.get()) phase->CheckEndTouch(touch.get());
}
