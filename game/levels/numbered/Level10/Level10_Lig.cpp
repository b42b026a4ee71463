/*
 * Drags the jug's lid and keeps the closed flag that the ingredients ask for on release. The flag
 * changes in OnUp as the tween starts, so the others see the new state before the lid has settled.
 */
#include "game/levels/numbered/Level10/Level10_Lig.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/numbered/Level10/Level10_Places.h"
#include "game/toolkit/LevelScript.h"

void Level10_Lig::Start() {
    isCloseLig_ = false;
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level10_Lig::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level10_Lig::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level10_Lig::OnUp);
    }
}

void Level10_Lig::OnDown() {
    LevelScript::PickSound();
    if (render) render->SetSortingOrder(10);
}

void Level10_Lig::OnDrag() { LevelScript::Follow(*transform()); }

void Level10_Lig::OnUp() {
    LevelScript::PutSound();
    // kLidOn is the centre of kLidSeat, so a closed lid that is only tapped is still inside the
    // zone; the flag test sends it to the other branch and takes it off.
    if (!isCloseLig_ && Level10::kLidSeat.Contains(transform()->position())) {
        isCloseLig_ = true;
        if (render) render->SetSortingOrder(3);
        eng::Tween::MoveTo(*transform(), Level10::kLidOn, Level10::kMove);
    } else {
        isCloseLig_ = false;
        if (render) render->SetSortingOrder(0);
        eng::Tween::MoveTo(*transform(), Level10::kLidOff, Level10::kMove);
    }
}
