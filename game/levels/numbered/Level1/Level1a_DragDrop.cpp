/*
 * Turns one item's touch events into a drag and keeps the level controller informed. A press calls
 * OnTouch, which suspends the hints, and the release ends in ResetTouch, which allows them again,
 * with CheckDone in between on a hit.
 */
#include "Level1a_DragDrop.h"

#include "Level1a_AllPhase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/LevelScript.h"

void Level1a_DragDrop::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &Level1a_DragDrop::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &Level1a_DragDrop::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &Level1a_DragDrop::OnUp);
}

void Level1a_DragDrop::OnDown() {
    if (Level1a_AllPhase::Instance) Level1a_AllPhase::Instance->OnTouch();
    LevelScript::Pick(*transform(), render.get(), {.order = kLayerHeld, .scale = kLiftedScale});
}

void Level1a_DragDrop::OnDrag() { LevelScript::Follow(*transform()); }

void Level1a_DragDrop::OnUp() {
    LevelScript::PutSound();
    if (render) render->SetSortingOrder(0);
    // Local position, because posEnd is given in the same parent's space.
    const eng::Vector3 p = transform()->localPosition();
    const bool hit = LevelScript::HalfBoxHit(eng::Vector2(p), eng::Vector2(posEnd), touch.get());
    Level1a_AllPhase* level = Level1a_AllPhase::Instance.get();
    if (hit) {
        // CheckDone calls OnTouch and so raises both hint flags again; ResetTouch has to stay
        // after it.
        if (level) level->CheckDone(touch.get());
        if (touch) touch->ActiveFalse();
        eng::Tween::ScaleTo(*transform(), 1.0f, 0.2f);
        eng::Tween::LocalMoveTo(*transform(), posEnd, 0.2f);
        // Replaces the 0 set above, so a placed item lies beneath the loose ones.
        if (render) render->SetSortingOrder(kLayerPlaced);
    }
    // A miss leaves the item where it was dropped, still lifted.
    if (level) level->ResetTouch();
}
