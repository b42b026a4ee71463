/*
 * A tap runs one handler that tests the requirements and then carries out the whole completion in
 * a fixed order.
 */
#include "game/toolkit/TouchItemRequirmentAndActive.h"

#include "game/toolkit/ItemSound.h"

void TouchItemRequirmentAndActive::Start() {
    if (touch) touch->eventOnMouseDown.Subscribe(*this, &TouchItemRequirmentAndActive::OnDown);
}

void TouchItemRequirmentAndActive::OnDown() {
    if (!TouchList::AllOff(requirments)) return;
    ItemSound::Put(clip);
    touch->ActiveFalse();
    // Runs after the own bridge goes off, so a bridge that is listed in its own actives is on
    // again.
    TouchList::SwitchOn(actives);
    TouchList::SetActive(trfActive, true);
    TouchList::SetActive(trfHide, false);
    Done();
    eventDone.Invoke();
}

void TouchItemRequirmentAndActive::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(touch);
    remap.Remap(requirments);
    remap.Remap(actives);
    remap.Remap(trfActive);
    remap.Remap(trfHide);
}
