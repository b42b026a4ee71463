/*
 * Judges a drop by the distance from the item to its target at release, without consulting the
 * slot the base class tracks. The first drag frame straightens and enlarges the item, and the
 * release reverses both unless the item is already done. A hit closes the item and reports to the
 * step; a miss settles its place and leaves it free to be dragged again.
 */
#include "game/toolkit/ItemDragForSteps_Vek.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/EmojiControl.h"
#include "game/toolkit/ItemStep.h"
#include "game/toolkit/StepManager.h"
#include "game/toolkit/TouchList.h"

void ItemDragForSteps_Vek::OnStart() {
    ItemDrag_Vek::OnStart();
    rotateZ = transform()->eulerAngles().z;
}

void ItemDragForSteps_Vek::OnDrag() {
    // Must be read before isMove is set below, so that the tweens start once per drag and not on
    // each frame.
    if (!isMove) {
        eng::Tween::RotateTo(*transform(), {0, 0, 0}, 0.2f);
        eng::Tween::ScaleTo(*transform(), 1.1f, 0.2f);
    }
    isMove = true;
    ItemDrag_Vek::OnDrag();
}

void ItemDragForSteps_Vek::OnDrop() {
    if (!isMove) return;
    isMove = false;
    if (isDone) return;
    eng::Tween::RotateTo(*transform(), {0, 0, rotateZ}, 0.2f);
    eng::Tween::ScaleTo(*transform(), 1.0f, 0.2f);
    bool hit = false;
    // With a radius of 5, an offset of 3 in x and 4 in y is a hit.
    if (InStep() && ObjTarget) {
        const eng::Vector3 d = transform()->position() - ObjTarget->transform()->position();
        hit = std::sqrt(d.x * d.x + d.y * d.y) <= radius;
    }
    if (hit) {
        TouchList::SetActive(ObjHides, false);
        TouchList::SetActive(ObjShows, true);
        PlayFx(_clipDone);
        // Has to precede IsDoneDrag, whose test reads isDone on each listed item and would still
        // find this one open.
        isDone = true;
        SetColliderEnabled(false);
        if (itemStep) itemStep->IsDoneDrag();
        DoneEvent();
        CountMove();
        return;
    }
    if (isEmoji && StepManager::isEmojiDone)
        if (EmojiControl* face = EmojiControl::Instance.get()) face->OnAngry();
    if (isReturnPoint) transform()->SetLocalPosition(point);
    else point = transform()->localPosition();
    ShowTouch(false);
    // Runs after the placement above, which would otherwise overwrite the local z assigned here.
    if (itemStep) itemStep->SortPoint(this);
}

void ItemDragForSteps_Vek::RemapRefs(const eng::RefRemap& remap) {
    ItemDrag_Vek::RemapRefs(remap);
    remap.Remap(ObjTarget);
    remap.Remap(ObjHides);
    remap.Remap(ObjShows);
    remap.Remap(itemStep);
}
