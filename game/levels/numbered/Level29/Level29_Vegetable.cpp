/*
 * Fits the toolkit's drag callbacks to a vegetable: the shadow is toggled around the base
 * handling, a miss undoes the move, and a hit settles it.
 */
#include "Level29_Vegetable.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/toolkit/LevelScript.h"

void Level29_Vegetable::Start() { StartConcrete(); }

void Level29_Vegetable::ShowShadow(bool shown) const {
    if (trfShadow) trfShadow->gameObject()->SetActive(shown);
}

void Level29_Vegetable::OnDown() {
    IDragDropItem::OnDown();
    ShowShadow(false);
}

void Level29_Vegetable::OnDrag() { IDragDropItem::OnDrag(); }

void Level29_Vegetable::OnUp() {
    IDragDropItem::OnUp();
    ShowShadow(true);
}

void Level29_Vegetable::OnUpFalse() {
    if (!IsChangeLayer) SetOrder(0);
    RotateBack(LevelScript::kStepTime);
    if (IsMoveBegin) Own(LevelScript::Return(*Moved(), posBegin));
}

void Level29_Vegetable::OnUpTrue() {
    Settle(false);
    // Comes before Done, so the basket's count is already lowered when the task is reported.
    EventDone.Invoke();
    Done();
}
