/*
 * Carries one item from press to release through three touch events. Start connects them and
 * stores the resting place, and OnUp decides whether the item is placed or sent back there.
 */
#include "Level39_DragDrop.h"

#include <algorithm>
#include <cmath>

#include "Level39_AllPhase.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TransformTweens.h"
#include "game/toolkit/LevelScript.h"

void Level39_DragDrop::Start() {
    // A size left at {0, 0} becomes {1, 1}, which still accepts a release within 0.5 of the
    // target; 1.6 stays as it is.
    sizeDrop = {std::max(sizeDrop.x, 1.0f), std::max(sizeDrop.y, 1.0f)};
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level39_DragDrop::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level39_DragDrop::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level39_DragDrop::OnUp);
    }
    const eng::Vector3 p = transform()->localPosition();
    posBegin = {p.x, p.y};
}

void Level39_DragDrop::UpdateReferences() {
    render = GetComponent<eng::SpriteRenderer>();
    touch = GetComponent<TouchSpriteRenderer>();
    if (auto* box = GetComponent<eng::BoxCollider2D>()) sizeDrop = box->size();
}

void Level39_DragDrop::OnDown() {
    eng::Tween::ScaleTo(*touch->transform(), kHeldScale, LevelScript::kStepTime);
    if (render) render->SetSortingOrder(LayerDrag);
    LevelScript::PickSound(clipPick);
}

void Level39_DragDrop::OnDrag() { LevelScript::Follow(*touch->transform()); }

void Level39_DragDrop::OnUp() {
    eng::Transform& t = *touch->transform();
    eng::Tween::ScaleTo(t, 1.0f, LevelScript::kStepTime);
    LevelScript::PutSound(clipPut);
    // Must come before the target's position is read, since a decoy has none.
    if (!localPositionDrop) {
        OnReduceLive();
        LevelScript::Return(t, posBegin);
        return;
    }
    // World positions, so the item and its target need not share a parent; posBegin, by contrast,
    // is local.
    const eng::Vector3 at = t.position(), target = localPositionDrop->position();
    if (!LevelScript::ToleranceHit({at.x, at.y}, {target.x, target.y}, sizeDrop * 0.5f)) {
        LevelScript::Return(t, posBegin);
        return;
    }
    localPositionDrop->gameObject()->SetActive(true);
    touch->ActiveFalse();
    t.gameObject()->SetActive(false);
    // The item is already switched off and its placed look shown when the controller checks for
    // the end of the phase.
    if (Level39) Level39->CheckEndPhase1(touch.get());
    Done();
}
