/*
 * Sweeps a tool's tip over a list of targets and finishes each open one that comes near enough.
 * Dragging and releasing share TouchTargets, and isOutDrag decides which of the two calls it. A
 * release that finds no open target left reports to the step, then may hide the targets and switch
 * further objects in two stages.
 */
#include "game/toolkit/ItemDragToItem_Vek.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/toolkit/ItemForDrag_Vek.h"
#include "game/toolkit/ItemStep.h"
#include "game/toolkit/TouchList.h"

void ItemDragToItem_Vek::TouchTargets() {
    if (!InStep()) return;
    const eng::Vector3 tip = Objpoint ? Objpoint->transform()->position() : transform()->position();
    for (const auto& target : itemForDrag_Veks) {
        // Done sets isDone on the target, so a tip resting there neither finishes it again nor
        // repeats the sound.
        if (!target || target->isDone) continue;
        const eng::Vector3 d = tip - target->transform()->position();
        if (std::sqrt(d.x * d.x + d.y * d.y) >= radius) continue;
        target->Done();
        PlayFx(_clipDone);
    }
}

void ItemDragToItem_Vek::OnDrag() {
    ShowTouch(true);
    if (isDone) return;
    if (!isMove) eng::Tween::RotateTo(*transform(), {0, 0, rotateZ}, 0.2f);
    FollowPointer();
    isMove = true;
    if (!isOutDrag) TouchTargets();
}

void ItemDragToItem_Vek::OnDrop() {
    ShowTouch(false);
    if (!isMove) return;
    isMove = false;
    MoveHome();
    // MoveHome is a timed tween, so the tip is measured here where the player let go.
    if (isOutDrag) TouchTargets();
    eng::Tween::RotateTo(*transform(), {0, 0, 0}, 0.2f);
    for (const auto& target : itemForDrag_Veks)
        if (target && !target->isDone) return;
    // An empty or already finished list gets this far in any step; this stops a tool of another
    // step from reporting.
    if (!InStep()) return;
    SetColliderEnabled(false);
    // Uses the step's slot test; its drag test would wait for this tool's isDone, which stays
    // false here.
    if (itemStep) itemStep->IsDone();
    if (!isOffActiveItem) return;
    for (const auto& target : itemForDrag_Veks)
        if (target) target->OffActive();
    // The report above can switch objects off, so the tool may be inactive by now and unable to
    // run a coroutine.
    if (gameObject()->activeInHierarchy()) StartCoroutine(SwitchObjects());
}

eng::Routine ItemDragToItem_Vek::SwitchObjects() {
    TouchList::SetActive(itemHidesNowTime, false);
    TouchList::SetActive(itemNowShows, true);
    co_await eng::WaitForSeconds(timeDelay);
    TouchList::SetActive(itemHides, false);
    TouchList::SetActive(itemShows, true);
}

void ItemDragToItem_Vek::RemapRefs(const eng::RefRemap& remap) {
    ItemDrag_Vek::RemapRefs(remap);
    remap.Remap(itemForDrag_Veks);
    remap.Remap(Objpoint);
    remap.Remap(itemStep);
    remap.Remap(itemHidesNowTime);
    remap.Remap(itemNowShows);
    remap.Remap(itemHides);
    remap.Remap(itemShows);
}
