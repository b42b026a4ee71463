/*
 * One tap runs the whole task in a single handler, from waking other bridges to reporting
 * completion.
 */
#include "game/toolkit/TouchItemActive.h"

void TouchItemActive::Start() {
    if (touch) touch->eventOnMouseDown.Subscribe(*this, &TouchItemActive::OnDown);
}

void TouchItemActive::OnDown() {
    // The own bridge goes off afterwards, so it ends up off even if actives lists it.
    TouchList::SwitchOn(actives);
    touch->ActiveFalse();
    TouchList::SetActive(trfActive, true);
    TouchList::SetActive(trfHide, false);
    ClickEvent.Invoke();
    Done();
}

void TouchItemActive::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(touch);
    remap.Remap(actives);
    remap.Remap(trfActive);
    remap.Remap(trfHide);
}
