/*
 * A tap handler subscribed at start tests the requirement list and, once that is met, completes
 * the task in one go.
 */
#include "game/toolkit/TouchItemRequirment.h"

void TouchItemRequirment::Start() {
    if (touch) touch->eventOnMouseDown.Subscribe(*this, &TouchItemRequirment::OnDown);
}

void TouchItemRequirment::OnDown() {
    // The bridge stays on, so a later tap can try again.
    if (!TouchList::AllOff(requirments)) return;
    touch->ActiveFalse();
    TouchList::SetActive(trfActive, true);
    // An object in both lists ends up hidden.
    TouchList::SetActive(trfHide, false);
    Done();
}

void TouchItemRequirment::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(touch);
    remap.Remap(requirments);
    remap.Remap(trfActive);
    remap.Remap(trfHide);
}
