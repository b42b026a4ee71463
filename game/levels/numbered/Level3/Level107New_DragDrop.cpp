/*
 * Lets the player carry one item and judges its place on release. Start hooks the touch events to
 * the three handlers. A hit moves the item to posDrop and reports it to the controller, which
 * closes the box after the last one.
 */
#include "game/levels/numbered/Level3/Level107New_DragDrop.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/numbered/Level3/Level107New_AllPhase.h"
#include "game/toolkit/LevelScript.h"

void Level107New_DragDrop::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level107New_DragDrop::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level107New_DragDrop::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level107New_DragDrop::OnUp);
    }
}

void Level107New_DragDrop::OnDown() {
    LevelScript::Pick(*transform(), render.get(), {.order = 2});
}

void Level107New_DragDrop::OnDrag() { LevelScript::Follow(*transform()); }

void Level107New_DragDrop::OnUp() {
    eng::Transform& t = *transform();
    const eng::Vector3 p = t.localPosition();
    // Each axis counts alone: 0.4 off in x and 0.6 off in y is a miss.
    if (LevelScript::ToleranceHit(eng::Vector2(p), eng::Vector2(posDrop), {kReach, kReach})) {
        eng::Tween::LocalMoveTo(t, posDrop, 0.2f);
        if (render) render->SetSortingOrder(-1);
        // Switched off before the report, so a packed item cannot be picked up and counted again.
        if (touch) touch->ActiveFalse();
        if (Level107New_AllPhase* phase = Level107New_AllPhase::Instance.get()) phase->CheckEnd(touch.get());
    } else if (render) {
        render->SetSortingOrder(0);
    }
    LevelScript::PutSound();
    eng::Tween::ScaleTo(t, 1.0f, 0.2f);
}
