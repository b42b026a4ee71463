/*
 * Finishes the item on a release: the guard is set first, so a repeated release returns early,
 * then the step is told, and the event lists fire last, after the objects have switched.
 */
#include "game/toolkit/itemTouchVek.h"

#include "game/toolkit/ItemStep.h"
#include "game/toolkit/TouchList.h"

void itemTouchVek::OnDrop() {
    if (isDone || !InStep()) return;
    isDone = true;
    SetColliderEnabled(false);
    if (itemStep) itemStep->IsDoneDrag();
    PlayFx(_clipDone);
    TouchList::SetActive(ObjHides, false);
    TouchList::SetActive(ObjShows, true);
    for (auto& list : EventDones) list.Invoke();
    for (auto& list : EventDone1s) list.Invoke();
}

void itemTouchVek::RemapRefs(const eng::RefRemap& remap) {
    ItemDrag_Vek::RemapRefs(remap);
    remap.Remap(itemStep);
    remap.Remap(ObjHides);
    remap.Remap(ObjShows);
}
