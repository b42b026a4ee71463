/*
 * Lets the finger carry an object and settles its fate on release. Start notes the resting spot
 * and hooks the three touch handlers, which share the transform and the renderer. OnUp then
 * chooses between two tweens, one onto posEnd and one back to posBegin, and leaves the change of
 * picture to the end of either.
 */
#include "game/levels/numbered/Level139/Level139_DragDrop.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/numbered/Level139/Level139_AllPhase.h"
#include "game/toolkit/LevelScript.h"

void Level139_DragDrop::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
    // Local, because the way back is a LocalMoveTo; the hit test and the way in work in world
    // space.
    posBegin = transform()->localPosition();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &Level139_DragDrop::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &Level139_DragDrop::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &Level139_DragDrop::OnUp);
}

void Level139_DragDrop::OnDown() {
    LevelScript::Pick(*transform(), render.get(), {.order = kLayerHeld, .lift = false});
    if (render) render->SetSprite(sprOn);
}

void Level139_DragDrop::OnDrag() { LevelScript::Follow(*transform()); }

void Level139_DragDrop::OnUp() {
    eng::Transform& t = *transform();
    LevelScript::PutSound();
    const eng::Vector3 p = t.position();
    // Without a posEnd the target is a mere filler: the test below asks for posEnd first, so the
    // object goes back.
    const eng::Vector3 target = posEnd ? posEnd->position() : p;
    if (posEnd && LevelScript::ToleranceHit({p.x, p.y}, {target.x, target.y}, {kReach, kReach})) {
        if (touch) touch->ActiveFalse();
        // The tween ends after this call has returned, so its callback holds a Ref and checks it
        // before using the object.
        eng::Ref<Level139_DragDrop> self(this);
        eng::Tween::MoveTo(t, target, LevelScript::kStepTime).OnComplete([self] {
            if (!self) return;
            if (self->posEnd) self->posEnd->gameObject()->SetActive(true);
            self->gameObject()->SetActive(false);
        });
        // The 0.2 s move is shorter than the controller's 1 s delay, so the last object has landed
        // before the phone starts to grow.
        if (Level139_AllPhase::Instance) Level139_AllPhase::Instance->EndPhase(touch.get());
        return;
    }
    eng::Ref<Level139_DragDrop> self(this);
    eng::Tween::LocalMoveTo(t, posBegin, LevelScript::kStepTime).OnComplete([self] {
        if (!self || !self->render) return;
        self->render->SetSortingOrder(0);
        self->render->SetSprite(self->sprOff);
    });
    eng::Tween::ScaleTo(t, 1.0f, LevelScript::kStepTime);
}
