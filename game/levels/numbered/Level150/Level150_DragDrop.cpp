/*
 * Moves one tray item by finger and settles it on release. Start finds the touch bridge and
 * renderer on the item's own object and subscribes the handlers. OnUp either retires the item and
 * swaps the spot for the placed picture, or charges time and slides it back.
 */
#include "Level150_DragDrop.h"

#include "Level150_Scroll.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/LevelControl.h"
#include "game/toolkit/LevelScript.h"

void Level150_DragDrop::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
    // Kept in local space, so a miss returns the item to its place in the tray wherever the tray
    // itself stands.
    posBegin = transform()->localPosition();
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level150_DragDrop::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level150_DragDrop::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level150_DragDrop::OnUp);
    }
}

void Level150_DragDrop::OnDown() {
    LevelScript::Pick(*transform(), render.get(), {.order = kHeldOrder, .lift = false, .scale = std::nullopt});
    // Left clipped, the item would vanish on leaving the tray's mask.
    if (render) render->SetMaskInteraction(eng::SpriteMaskInteraction::None);
}

void Level150_DragDrop::OnDrag() { LevelScript::Follow(*transform()); }

void Level150_DragDrop::OnUp() {
    eng::Transform& t = *transform();
    if (render) render->SetSortingOrder(0);
    LevelScript::PutSound();
    const eng::Vector3 p = t.position();
    if (LevelScript::HalfBoxHit({p.x, p.y}, {posEnd.x, posEnd.y}, touch.get())) {
        if (touch) touch->ActiveFalse();
        if (scroll) scroll->OnRemove(&t);
        Done();
        gameObject()->SetActive(false);
        if (trfActive) trfActive->gameObject()->SetActive(true);
        if (trfHide) trfHide->gameObject()->SetActive(false);
        return;
    }
    if (LevelControl::Instance) LevelControl::Instance->AddTime(-kMissCost);
    // Clipping returns only when the slide ends, so the item stays visible on its way back. The
    // callback tests its own Ref because the renderer may be gone by then.
    eng::Ref<eng::SpriteRenderer> clipped = render;
    eng::Tween::LocalMoveTo(t, posBegin, LevelScript::kStepTime).OnComplete([clipped] {
        if (clipped) clipped->SetMaskInteraction(eng::SpriteMaskInteraction::VisibleInsideMask);
    });
}
