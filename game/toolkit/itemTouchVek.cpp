#include "game/toolkit/itemTouchVek.h"

#include "game/toolkit/ItemStep.h"

void itemTouchVek::OnDrop() {
    if (isDone || !InStep()) return;
    isDone = true;
    SetColliderEnabled(false);
    if (itemStep) itemStep->IsDoneDrag();
    PlayFx(_clipDone);
    for (const auto& o : ObjHides)
        if (o) o->SetActive(false);
    for (const auto& o : ObjShows)
        if (o) o->SetActive(true);
    for (auto& list : EventDones) list.Invoke();
    for (auto& list : EventDone1s) list.Invoke();
}

void itemTouchVek::RemapRefs(const eng::RefRemap& remap) {
    ItemDrag_Vek::RemapRefs(remap);
    remap.Remap(itemStep);
    remap.Remap(ObjHides);
    remap.Remap(ObjShows);
}
