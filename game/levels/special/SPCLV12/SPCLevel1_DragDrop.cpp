/*
 * Lets the player drag a bedtime item and decides on release whether it stays or goes back. Start
 * remembers the local start position and wires the touch events. OnDown and OnDrag lift and move
 * the item, and OnUp tests it against its target and reports a right one to SPCLevel1_AllPhase.
 */
#include "game/levels/special/SPCLV12/SPCLevel1_DragDrop.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/special/SPCLV12/SPCLevel1_AllPhase.h"
#include "game/toolkit/LevelScript.h"

void SPCLevel1_DragDrop::Start() {
    render = GetComponent<eng::SpriteRenderer>();
    touch = GetComponent<TouchSpriteRenderer>();
    const eng::Vector3 p = transform()->localPosition();
    posBegin = {p.x, p.y};
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &SPCLevel1_DragDrop::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &SPCLevel1_DragDrop::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &SPCLevel1_DragDrop::OnUp);
}

void SPCLevel1_DragDrop::OnDown() {
    if (render) render->SetSortingOrder(LayerDrag);
    LevelScript::PickSound();
}

void SPCLevel1_DragDrop::OnDrag() { LevelScript::Follow(*transform()); }

void SPCLevel1_DragDrop::OnUp() {
    LevelScript::PutSound();
    const eng::Vector3 at = transform()->position();
    // Without a target the item's own position stands in and inside stays false, so the item goes
    // back.
    const eng::Vector3 drop = trfDrop ? trfDrop->position() : at;
    const bool inside = trfDrop && LevelScript::ToleranceHit({at.x, at.y}, {drop.x, drop.y}, sizeDrop);
    if (inside && IsTrue) {
        LevelScript::Love();
        if (SPCLevel1_AllPhase* phases = SPCLevel1_AllPhase::Instance.get()) {
            if (IsPhase1)
                phases->EndPhase1_1(touch.get());
            else
                phases->EndPhase1(touch.get());
        }
        if (trfActive) trfActive->gameObject()->SetActive(true);
        gameObject()->SetActive(false);
        return;
    }
    if (inside) LevelScript::Angry();
    // The move outlasts this call, so its end checks that the item still exists before changing
    // its layer.
    eng::Ref<SPCLevel1_DragDrop> self(this);
    LevelScript::Return(*transform(), posBegin).OnComplete([self] {
        if (self && self->render) self->render->SetSortingOrder(self->LayerDropFalse);
    });
}
