/*
 * Start ties the press to OnDown, which swaps the objects before Done.
 */
#include "game/toolkit/TouchItem1.h"

#include "game/toolkit/ItemSound.h"

void TouchItem1::Start() {
    if (touch) touch->eventOnMouseDown.Subscribe(*this, &TouchItem1::OnDown);
}

void TouchItem1::OnDown() {
    touch->ActiveFalse();
    ItemSound::Put(clip);
    TouchList::SetActive(trfActive, true);
    // Hiding comes second, so an object in both lists ends up hidden.
    TouchList::SetActive(trfHide, false);
    Done();
    eventDone.Invoke();
}

void TouchItem1::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(touch);
    remap.Remap(trfActive);
    remap.Remap(trfHide);
}
