/*
 * Binds one item's press, drag and release to its touch. Each release ends with the same sound and
 * a return to scale 1, whichever branch ran. Only a hit switches the touch off and calls Done.
 */
#include "game/levels/numbered/Level108/Level108_DragDrop.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/LevelScript.h"

void Level108_DragDrop::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
    // Read before a press can turn the item upright; an item laid at -25 is stored as 335.
    rotateBegin = DragFollow::Angle360(transform()->localEulerAngles().z);
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level108_DragDrop::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level108_DragDrop::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level108_DragDrop::OnUp);
    }
}

void Level108_DragDrop::OnDown() {
    LevelScript::Pick(*transform(), render.get(), {.order = 2, .turnUpright = true});
}

void Level108_DragDrop::OnDrag() { LevelScript::Follow(*transform()); }

void Level108_DragDrop::OnUp() {
    eng::Transform& t = *transform();
    const eng::Vector3 p = t.localPosition();
    // Both points are in the parent's space: for a place at (2.0, 4.6), a release at (2.4, 4.2)
    // hits and one at (2.6, 4.6) misses.
    if (LevelScript::ToleranceHit(eng::Vector2(p), eng::Vector2(posDrop), {kReach, kReach})) {
        eng::Tween::LocalMoveTo(t, posDrop, 0.2f);
        if (render) render->SetSortingOrder(LayerDrop);
        if (touch) touch->ActiveFalse();
        Done();
    } else {
        if (render) render->SetSortingOrder(0);
        eng::Tween::LocalRotateTo(t, {0, 0, rotateBegin}, 0.2f);
    }
    LevelScript::PutSound();
    eng::Tween::ScaleTo(t, 1.0f, 0.2f);
}
