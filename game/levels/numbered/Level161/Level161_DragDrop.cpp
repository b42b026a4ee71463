/*
 * Takes an item through riding, held and placed. Update moves it only while StopMove is false; a
 * press sets the flag and the release decides what follows. A hit hands the item to the controller
 * and switches this component off, while a miss sends it back and clears the flag on landing.
 */
#include "Level161_DragDrop.h"

#include "Level161_AllPhase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/LevelScript.h"

void Level161_DragDrop::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
    dY = transform()->localPosition().y;
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &Level161_DragDrop::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &Level161_DragDrop::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &Level161_DragDrop::OnUp);
}

void Level161_DragDrop::Update() {
    if (StopMove || LevelScript::Paused()) return;  // the belt stands while play is held
    eng::Transform* t = transform();
    eng::Vector3 p = t->localPosition();
    p.x -= Speed * eng::Time::deltaTime();
    // Both ends lie beyond the 10.8 wide conveyor, so the jump happens off it; dY restores the
    // item's own height.
    if (p.x <= -kWrapX) p = {kWrapX, dY, 0};
    t->SetLocalPosition(p);
}

void Level161_DragDrop::OnDown() {
    // A drop back onto the belt still under way would hand the item to the
    // belt while it is held.
    eng::Tween::KillTarget(transform());
    StopMove = true;
    LevelScript::PickSound();
    if (render) render->SetSortingOrder(kLayerHeld);
}

void Level161_DragDrop::OnDrag() { LevelScript::Follow(*transform()); }

void Level161_DragDrop::OnUp() {
    LevelScript::PutSound();
    Level161_AllPhase* level = Level161_AllPhase::Instance.get();
    eng::Transform* container = level ? level->ContainerOf(touch.get()) : nullptr;
    bool hit = false;
    if (container) {
        // The slots are laid out in the stage container, so the drop is measured there.
        const eng::Vector3 p = container->InverseTransformPoint(transform()->position());
        hit = LevelScript::ToleranceHit({p.x, p.y}, {posEnd.x, posEnd.y}, {kTolerance, kTolerance});
    }
    if (hit) {
        if (touch) touch->ActiveFalse();
        // Has to come after ContainerOf, which finds only items still listed, and before the move,
        // whose target is local to the container this call puts the item under.
        level->EndTouch(touch.get());
        eng::Tween::LocalMoveTo(*transform(), posEnd, LevelScript::kStepTime);
        if (render) render->SetSortingOrder(Layer);
        SetEnabled(false);
        return;
    }
    eng::Ref<Level161_DragDrop> self(this);
    // StopMove stays true until the item lands, so Update doesn't pull against the move.
    eng::Tween::LocalMoveTo(*transform(), {0, dY, 0}, LevelScript::kStepTime).OnComplete([self] {
        if (!self) return;
        self->StopMove = false;
        if (self->render) self->render->SetSortingOrder(0);
    });
}
