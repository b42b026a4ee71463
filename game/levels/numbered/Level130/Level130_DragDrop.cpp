/*
 * Lifts an item, carries it after the pointer and decides on release whether it is in its place. A
 * hit slides it to posDrop and tells the controller, which counts the items left; a miss leaves it
 * where it is, free to be lifted again. The handlers are subscribed only when the object has a
 * TouchSpriteRenderer.
 */
#include "game/levels/numbered/Level130/Level130_DragDrop.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/numbered/Level130/Level130_AllPhase.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/LevelScript.h"

namespace {
constexpr float kScaleSeconds = 0.2f;
constexpr float kPlaceSeconds = 0.2f;
}  // namespace

void Level130_DragDrop::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &Level130_DragDrop::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &Level130_DragDrop::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &Level130_DragDrop::OnUp);
}

void Level130_DragDrop::OnDown() {
    eng::Tween::ScaleTo(*transform(), kLiftedScale, kScaleSeconds);
    LevelScript::PickSound();
    if (render) render->SetSortingOrder(kLayerHeld);
    // Each lift stacks in front of the one before (local z).
    if (LevelManager::Instance)
        if (LevelControl* level = LevelManager::Instance->currentLevel.get()) {
            eng::Vector3 p = transform()->localPosition();
            // CurrentZ belongs to the level, so the items share it: starting from 0, three lifts
            // get 0, -0.01 and -0.02.
            p.z = level->CurrentZ;
            transform()->SetLocalPosition(p);
            level->CurrentZ -= 0.01f;
        }
}

void Level130_DragDrop::OnDrag() { DragFollow::TowardPointer(*transform()); }

void Level130_DragDrop::OnUp() {
    LevelScript::PutSound();
    eng::Tween::ScaleTo(*transform(), 1.0f, kScaleSeconds);
    const eng::Vector3 p = transform()->localPosition();
    const bool hit = LevelScript::HalfBoxHit({p.x, p.y}, {posDrop.x, posDrop.y}, touch.get());
    if (!hit) {
        // Only the sorting order is reset; the z from the lift stays, so items dropped over each
        // other keep the order they were lifted in.
        if (render) render->SetSortingOrder(0);
        return;
    }
    eng::Tween::LocalMoveTo(*transform(), posDrop, kPlaceSeconds);
    // Above the spot marks at -6 and the shelf at -7, but behind the loose items at 0.
    if (render) render->SetSortingOrder(kLayerPlaced);
    if (touch) touch->ActiveFalse();
    // Reported as the slide to posDrop starts, so the brush may set off while the last item is
    // still settling.
    if (Level130_AllPhase* phase = Level130_AllPhase::Instance.get()) phase->EndDragDrop(touch.get());
}
