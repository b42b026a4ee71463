/*
 * Settles the orange into an open jar and reports it, while a closed lid turns a hit into a miss
 * by way of OnUpFalse.
 */
#include "Level15_Orange.h"

#include "Level15_Lid.h"
#include "engine/tween/TransformTweens.h"
#include "game/toolkit/LevelScript.h"

void Level15_Orange::OnUpTrue() {
    if (lid && lid->IsClose) {
        OnUpFalse();
        return;
    }
    SetOrder(LayerDrop);
    SlotTween(0.2f);
    SwitchTouchOff();
    EventDone.Invoke();
    ApplyDeactive();
    Done();
}

void Level15_Orange::OnUpFalse() {
    if (!IsChangeLayer) SetOrder(0);
    RotateBack(0.2f);
    if (IsMoveBegin) LevelScript::Return(*Moved(), posBegin);
}
