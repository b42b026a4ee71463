/*
 * Hooks the tool to its touch bridge so that press, drag and release reach virtual handlers, which
 * a derived tool overrides without subscribing again.
 */
#include "game/levels/numbered/Level119/Level119_Tool.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/GameConfig.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/LevelScript.h"

void Level119_Tool::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &Level119_Tool::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &Level119_Tool::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &Level119_Tool::OnUp);
}

void Level119_Tool::OnDrag() { DragFollow::TowardPointer(*transform()); }

// `rest` is relative to the parent; the returned handle lets a caller follow the 0.2 s move.
eng::TweenHandle Level119_Tool::GoHome(const eng::Vector3& rest) {
    return eng::Tween::LocalMoveTo(*transform(), rest, 0.2f).SetLink(*this);
}

