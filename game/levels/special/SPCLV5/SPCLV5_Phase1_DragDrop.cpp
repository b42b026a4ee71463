/*
 * Drag and drop shared by the items of two phases: a placing base handles press, drag and release,
 * and each phase's item adds what happens once it is placed. Start finds the touch and the sprite
 * and notes the home position before it subscribes the three handlers. A release then either sends
 * the item home or starts the move and calls Placed, which ends by reporting the item's touch to
 * the phase controller.
 */
#include "game/levels/special/SPCLV5/SPCLV5_Phase1_DragDrop.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/special/SPCLV5/SPCLV5_AllPhase.h"
#include "game/levels/special/SPCLV5/SPCLV5_Phase2_DragDrop.h"
#include "game/toolkit/LevelScript.h"

void SPCLV5_Placing::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
    posBegin = transform()->localPosition();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &SPCLV5_Placing::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &SPCLV5_Placing::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &SPCLV5_Placing::OnUp);
}

void SPCLV5_Placing::OnDown() {
    LevelScript::Pick(*transform(), render.get(), {.order = kLayerHeld, .lift = false, .scale = std::nullopt});
}

void SPCLV5_Placing::OnDrag() { LevelScript::Follow(*transform()); }

void SPCLV5_Placing::OnUp() {
    LevelScript::PutSound();
    const eng::Vector3 at = transform()->localPosition();
    // With posDrop.x at 2, a release at x 2.75 still counts and one at 2.8 goes home; y has to
    // pass as well.
    if (!LevelScript::ToleranceHit({at.x, at.y}, {posDrop.x, posDrop.y}, {kReach, kReach})) {
        LevelScript::MissBack(*transform(), posBegin, render.get(), 0);
        return;
    }
    eng::Tween::LocalMoveTo(*transform(), posDrop, LevelScript::kStepTime);
    Placed();
}

void SPCLV5_Phase1_DragDrop::Placed() {
    if (render) render->SetSortingOrder(LayerDrop);
    if (touch) touch->ActiveFalse();
    if (SPCLV5_AllPhase* phases = SPCLV5_AllPhase::Instance.get()) phases->EndPhase1(touch.get());
}

// The item goes last, after its touch has been reported. Since it vanishes at once, the move just
// started is not seen; trfActive takes its place.
void SPCLV5_Phase2_DragDrop::Placed() {
    if (trfHide) trfHide->gameObject()->SetActive(false);
    if (trfActive) trfActive->gameObject()->SetActive(true);
    if (touch) touch->ActiveFalse();
    if (SPCLV5_AllPhase* phases = SPCLV5_AllPhase::Instance.get()) phases->EndPhase2(touch.get());
    gameObject()->SetActive(false);
}
