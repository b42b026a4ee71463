/*
 * Runs the drag of the room's pieces, from the touch events to the report. The shared OnUp asks
 * PlaceFor for a target and calls Report only on a hit; items answer with their fixed place,
 * hearts with a slot taken from the controller.
 */
#include "game/levels/special/SPCLV1/SPCLV1_DragDropPhase1.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/special/SPCLV1/SPCLV1_AllPhase.h"
#include "game/levels/special/SPCLV1/SPCLV1_DragDropHeart.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/LevelScript.h"

void SPCLV1_Placeable::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
    // Read before a press can turn the piece upright, since a miss has to restore this angle.
    rotateBegin = DragFollow::Angle360(transform()->localEulerAngles().z);
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &SPCLV1_Placeable::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &SPCLV1_Placeable::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &SPCLV1_Placeable::OnUp);
}

void SPCLV1_Placeable::OnDown() {
    LevelScript::Pick(*transform(), render.get(), {.order = kLayerHeld, .turnUpright = true});
    if (trfDownShow) trfDownShow->gameObject()->SetActive(true);
}

void SPCLV1_Placeable::OnDrag() { LevelScript::Follow(*transform()); }

void SPCLV1_Placeable::OnUp() {
    if (trfDownShow) trfDownShow->gameObject()->SetActive(false);
    LevelScript::PutSound();
    // Asked once per release: for a heart a successful answer already uses up the slot.
    if (const std::optional<eng::Vector3> place = PlaceFor(transform()->localPosition())) {
        LevelScript::Hit(*transform(), touch.get(), *place, LevelScript::Space::Local, render.get(), LayerDrop,
                         nullptr);
        SetEnabled(false);
        // Comes last, when Hit has switched the touch off, because the report may end the phase.
        Report();
    } else {
        if (render) render->SetSortingOrder(0);
        eng::Tween::LocalRotateTo(*transform(), {0, 0, rotateBegin}, LevelScript::kStepTime);
    }
    eng::Tween::ScaleTo(*transform(), 1.0f, LevelScript::kStepTime);
}

std::optional<eng::Vector3> SPCLV1_DragDropPhase1::PlaceFor(eng::Vector3 local) {
    // For the table at (-2.4, -0.6), a release at (-2.0, -0.9) is off by 0.4 and 0.3 and hits; x
    // -1.8 is off by 0.6 and misses.
    if (!LevelScript::ToleranceHit({local.x, local.y}, {posDrop.x, posDrop.y}, {kReach, kReach})) return std::nullopt;
    return posDrop;
}

void SPCLV1_DragDropPhase1::Report() {
    if (SPCLV1_AllPhase* phases = SPCLV1_AllPhase::Instance.get()) {
        if (IsPhase2)
            phases->EndPhase2(touch.get());
        else
            phases->EndPhase1(touch.get());
    }
    // Runs after the phase report, and even when there is no controller.
    EventDone.Invoke();
}

std::optional<eng::Vector3> SPCLV1_DragDropHeart::PlaceFor(eng::Vector3 local) {
    SPCLV1_AllPhase* phases = SPCLV1_AllPhase::Instance.get();
    eng::Vector3 slot;
    if (!phases || !(IsBig ? phases->GetPosBig(local, slot) : phases->GetPosSmall(local, slot))) return std::nullopt;
    return slot;
}

void SPCLV1_DragDropHeart::Report() {
    if (SPCLV1_AllPhase* phases = SPCLV1_AllPhase::Instance.get()) phases->EndPhase2(touch.get());
}
