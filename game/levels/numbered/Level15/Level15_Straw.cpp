/*
 * Shows the straw's own picture only while it is carried, and treats a drop on the cup as a miss
 * until the juice there is visible.
 */
#include "Level15_Straw.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/toolkit/LevelScript.h"

void Level15_Straw::ShowSprite(bool on) const {
    if (render) render->gameObject()->SetActive(on);
}

void Level15_Straw::OnDown() {
    IDragDropItem::OnDown();
    ShowSprite(true);
}

void Level15_Straw::OnUpTrue() {
    // activeInHierarchy also needs active parents, so a hidden cup would refuse the straw too.
    if (!trfOrange || !trfOrange->gameObject()->activeInHierarchy()) {
        OnUpFalse();
        return;
    }
    if (trfStraw) trfStraw->gameObject()->SetActive(true);
    ShowSprite(false);
    SetOrder(LayerDrop);
    SlotTween(0.2f);
    Moved()->gameObject()->SetActive(false);
    SwitchTouchOff();
    Done();
}

void Level15_Straw::OnUpFalse() {
    ShowSprite(false);
    RotateBack(0.2f);
    LevelScript::Return(*Moved(), posBegin);
}
