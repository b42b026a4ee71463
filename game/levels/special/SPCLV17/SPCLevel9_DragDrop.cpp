/*
 * Lifts, drags and drops one item. Start finds the sibling components and subscribes the three
 * touch handlers. A press straightens and raises the item, and the release either fixes it in
 * place or restores its layer and angle.
 */
#include "game/levels/special/SPCLV17/SPCLevel9_DragDrop.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/LevelControl.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/LevelScript.h"

void SPCLevel9_DragDrop::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
    // Read before any press can call Turn(0); otherwise a refused item would turn back to upright.
    rotateBegin = DragFollow::Angle360(transform()->localEulerAngles().z);
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &SPCLevel9_DragDrop::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &SPCLevel9_DragDrop::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &SPCLevel9_DragDrop::OnUp);
}

void SPCLevel9_DragDrop::OnDown() {
    LevelScript::PickSound();
    if (render) render->SetSortingOrder(kLayerHeld);
    Turn(0);
    // This item lowers the level's front z before taking it.
    if (LevelControl* level = LevelControl::Instance.get()) {
        // The level's z only falls here, so a later lift lies in front of an earlier one.
        level->CurrentZ -= 0.01f;
        const eng::Vector3 p = transform()->position();
        transform()->SetPosition({p.x, p.y, level->CurrentZ});
    }
}

void SPCLevel9_DragDrop::OnDrag() { LevelScript::Follow(*transform()); }

void SPCLevel9_DragDrop::OnUp() {
    LevelScript::PutSound();
    const eng::Vector3 at = transform()->position();
    // True while a requirement is unmet, which refuses even a perfect aim. For a target at (-2.2,
    // 1.3), (-1.5, 1.7) hits and (-1.5, 1.9) misses.
    const bool open = !LevelScript::MayAct(touchRequirments);
    if (!open && LevelScript::ToleranceHit({at.x, at.y}, {posDrop.x, posDrop.y}, kReach)) {
        LevelScript::Love();
        LevelScript::Hit(*transform(), touch.get(), posDrop, LevelScript::Space::Local, render.get(), LayerDrop,
                         this);
        return;
    }
    if (render) render->SetSortingOrder(0);
    Turn(rotateBegin);
    LevelScript::Angry();
}

void SPCLevel9_DragDrop::Turn(float angle) {
    eng::Tween::LocalRotateTo(*transform(), {0, 0, angle}, LevelScript::kStepTime);
}
