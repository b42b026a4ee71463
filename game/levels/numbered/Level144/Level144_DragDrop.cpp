/*
 * Carries a tray item through press, drag and release. Start records the slot and scale that a
 * missed release tweens back to, OnDown frees the item from the tray's mask, and OnUp either
 * places it or sends it back. The placing that empties the tray goes on to the virtual NextPhase,
 * through which a derived item can reach its own controller.
 */
#include "Level144_DragDrop.h"

#include "Level144_AllPhase.h"
#include "game/levels/numbered/common/Level144_Scroll.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/toolkit/LevelScript.h"

void Level144_DragDrop::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
    posBegin = transform()->localPosition();
    localScale = transform()->localScale();
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level144_DragDrop::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level144_DragDrop::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level144_DragDrop::OnUp);
    }
}

void Level144_DragDrop::OnDown() {
    eng::Transform& t = *transform();
    LevelScript::Pick(t, render.get(), {.order = kHeldOrder, .lift = false, .scale = 1.0f});
    if (render) render->SetMaskInteraction(eng::SpriteMaskInteraction::None);
    if (trfLine) trfLine->gameObject()->SetActive(true);
}

void Level144_DragDrop::OnDrag() { LevelScript::Follow(*transform()); }

void Level144_DragDrop::OnUp() {
    eng::Transform& t = *transform();
    if (trfLine) trfLine->gameObject()->SetActive(false);
    if (render) render->SetSortingOrder(0);
    LevelScript::PutSound();
    const eng::Vector3 p = t.position();
    // With no target the item's own position stands in, so the distance tested is zero.
    const eng::Vector3 target = trfEnd ? trfEnd->position() : p;
    if (LevelScript::HalfBoxHit({p.x, p.y}, {target.x, target.y}, touch.get())) {
        if (touch) touch->ActiveFalse();
        if (trfEnd) trfEnd->gameObject()->SetActive(true);
        if (scroll) {
            scroll->OnRemove(&t);
            // Read after the removal, so the item just placed is no longer counted.
            if (scroll->GetCount() == 0) NextPhase();
        }
        return;
    }
    // The callback runs when the slide ends, so it keeps its own ref and tests it then. Masking
    // any earlier would clip the item while it is still outside the tray.
    eng::Ref<eng::SpriteRenderer> clipped = render;
    eng::Tween::LocalMoveTo(t, posBegin, LevelScript::kStepTime).OnComplete([clipped] {
        if (clipped) clipped->SetMaskInteraction(eng::SpriteMaskInteraction::VisibleInsideMask);
    });
    eng::Tween::ScaleTo(t, localScale, LevelScript::kStepTime);
}

void Level144_DragDrop::NextPhase() {
    if (Level144_AllPhase::Instance) Level144_AllPhase::Instance->NextPhase();
}
