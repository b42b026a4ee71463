/*
 * Start links the touch events to one drag: OnDown raises the item, OnDrag moves it with the
 * pointer, and OnUp either settles it or sends it back.
 */
#include "Level151_DragDrop.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/toolkit/LevelScript.h"

void Level151_DragDrop::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    // Taken before any drag can move the item, since the events are subscribed only after this.
    posBegin = transform()->localPosition();
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level151_DragDrop::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level151_DragDrop::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level151_DragDrop::OnUp);
    }
}

void Level151_DragDrop::SetOrder(int order) {
    for (const auto& r : renders)
        if (r) r->SetSortingOrder(order);
}

void Level151_DragDrop::OnDown() {
    LevelScript::Pick(*transform(), nullptr, {.lift = false, .scale = kHeldScale});
    SetOrder(kHeldOrder);
}

void Level151_DragDrop::OnDrag() { LevelScript::Follow(*transform()); }

void Level151_DragDrop::OnUp() {
    eng::Transform& t = *transform();
    LevelScript::PutSound();
    // World positions: the box parent sits below the outlines, so local ones never meet.
    const eng::Vector3 p = t.position();
    if (LevelScript::HalfBoxHit({p.x, p.y}, {posEnd.x, posEnd.y}, touch.get())) {
        SetOrder(kPlacedOrder);
        LevelScript::Hit(t, touch.get(), posEnd, LevelScript::Space::World, nullptr, std::nullopt, this);
        return;
    }
    SetOrder(0);
    // posBegin is local, so the way back is a local move, unlike the world-space landing above.
    // Both tweens last kStepTime, so the item reaches its slot and scale 1 together.
    eng::Tween::LocalMoveTo(t, posBegin, LevelScript::kStepTime);
    eng::Tween::ScaleTo(t, 1.0f, LevelScript::kStepTime);
}
