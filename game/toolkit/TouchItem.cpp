/*
 * Start ties the press to OnDown, which hides the item before calling Done.
 */
#include "game/toolkit/TouchItem.h"

#include "engine/core/GameObject.h"

void TouchItem::Start() {
    if (touch) touch->eventOnMouseDown.Subscribe(*this, &TouchItem::OnDown);
}

void TouchItem::OnDown() {
    touch->ActiveFalse();
    if (!keepEnableOnDown) gameObject()->SetActive(false);
    Done();
}
