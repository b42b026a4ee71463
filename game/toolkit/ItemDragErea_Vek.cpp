/*
 * Lets a dragged tool scratch a card away and finishes on the release that finds enough of it
 * gone. OnActive switches the step's objects and prepares the surface through SetUpSurface and
 * ArmSurface, which waits a frame before resetting the card. OnDrag opens the gate and OnDrop
 * closes it, so the card takes input only during a drag begun in the step. The tool can also be
 * mirrored according to its side of x 0, which turns the scratch point with it.
 */
#include "game/toolkit/ItemDragErea_Vek.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TransformTweens.h"
#include "game/toolkit/EraseProgress.h"
#include "game/toolkit/ItemStep.h"
#include "game/toolkit/Rubsheet.h"
#include "game/toolkit/RubsheetManager.h"
#include "game/toolkit/TouchList.h"

using RubsheetAsset::Rubsheet;

void ItemDragErea_Vek::SetGate(bool open) {
    if (rubsheet) rubsheet->InputEnabled = open;
}

void ItemDragErea_Vek::SetUpSurface(bool startRoutine, bool armWhenShown) {
    SetGate(false);
    // Any earlier measurement is void from here on, so a release before the card is prepared
    // cannot finish the step.
    armed_ = measured_ = false;
    // One subscription for the tool's life: a second would only store the
    // same fraction twice.
    if (eraseProgress && !progressToken_)
        progressToken_ = eraseProgress->OnProgress.Subscribe(*this, [this](float p) { OnProgress(p); });
    if (!startRoutine) return;
    if (gameObject()->activeInHierarchy()) StartCoroutine(ArmSurface());
    // A step made current while its page is still hidden arms its tool once
    // the page is shown.
    else if (armWhenShown) armPending_ = true;
}

void ItemDragErea_Vek::OnEnable() {
    if (!armPending_) return;
    // Used up on the first showing; otherwise each later showing would reset the card and lose the
    // scratching done so far.
    armPending_ = false;
    StartCoroutine(ArmSurface());
}

eng::Routine ItemDragErea_Vek::ArmSurface() {
    co_await eng::NextFrame{};
    if (rubsheet) {
        rubsheet->SetMode(Rubsheet::ScratchMode::Erase);
        rubsheet->ClearInstantly();
    }
    // Set before the meter is refreshed, so that OnProgress already sees an armed surface if it is
    // called from UpdateProgress.
    armed_ = true;
    if (eraseProgress) {
        // The card was just cleared or filled: a completion the meter noted
        // belongs to earlier work, and would stop it measuring this one.
        eraseProgress->ResetProgress();
        eraseProgress->UpdateProgress();
    }
}

// Flips the picture and the scratch point together, so scratching stays under the visible tip: an
// _Offset of (0.5, 1, 0) becomes (-0.5, 1, 0) when mirrored. The scale is set outright, so any
// other local scale is replaced by 1.
void ItemDragErea_Vek::Mirror(bool mirrored) {
    transform()->SetLocalScale({mirrored ? -1.0f : 1.0f, 1, 1});
    if (rubsheet) rubsheet->offset = mirrored ? eng::Vector3{-_Offset.x, _Offset.y, _Offset.z} : _Offset;
}

void ItemDragErea_Vek::OffActive() {
    const float x = transform()->position().x;
    if (x <= 0) {
        // timeFlipX adds up time on the left and takes it away on the right, and the tool turns
        // only beyond 1 or -1. After reaching 1.02 on the left, it must count down past -1 on the
        // right, about 2 s of summed frame time, before it is mirrored. Short crossings therefore
        // do not make it flicker.
        if (timeFlipX > 1) Mirror(false);
        else timeFlipX += eng::Time::deltaTime();
    } else {
        if (timeFlipX < -1) Mirror(true);
        else timeFlipX -= eng::Time::deltaTime();
    }
    if (rubsheet) _Offset = rubsheet->offset;
    ItemDrag_Vek::OffActive();
    if (scratManager && scratManager->activeInHierarchy()) SetUpSurface(true);
    if (ObjActive) ObjActive->SetActive(false);
}

void ItemDragErea_Vek::OnActive() {
    if (rubsheet) _Offset = rubsheet->offset;
    ItemDrag_Vek::OnActive();
    if (ObjHide) ObjHide->SetActive(false);
    if (ObjActive) ObjActive->SetActive(true);
    if (scratManager) scratManager->SetActive(true);
    SetUpSurface(true, true);
}

void ItemDragErea_Vek::OnDrag() {
    // Runs before the tool follows the pointer, so the side is judged from the position the
    // previous event left.
    if (IsFlip) Mirror(transform()->position().x > 0);
    ShowTouch(true);
    if (isDone) return;
    if (!isMove) {
        // The effect shows on any drag, while the gate opens only when the drag begins in the
        // step.
        if (ObjVfx) ObjVfx->SetActive(true);
        if (InStep()) {
            SetGate(true);
            if (pointTool && rubsheet) rubsheet->offset = pointTool->transform()->position() - transform()->position();
        }
    }
    FollowPointer();
    isMove = true;
}

void ItemDragErea_Vek::OnDrop() {
    // Placed before the isMove test, so the tool faces its normal way after every release, even
    // one without a drag.
    if (IsFlip) Mirror(false);
    ShowTouch(false);
    if (!isMove) return;
    if (ObjVfx) ObjVfx->SetActive(false);
    SetGate(false);
    isMove = false;
    MoveHome();
    eng::Tween::RotateTo(*transform(), {0, 0, 0}, 0.2f);
    // The fraction must reach clearProcess: at 0.9, a release at 0.93 finishes and one at 0.85
    // only sends the tool home. Scratched areas stay, so the work can be spread over several
    // drags.
    if (!measured_ || progress < clearProcess || !InStep()) return;
    // The tool is marked done and its collider disabled before the step is told, so whatever the
    // step does in response finds it already finished.
    isDone = true;
    SetColliderEnabled(false);
    if (itemStep) {
        if (isDoneDragArr) itemStep->IsDoneDrag();
        else itemStep->IsDone();
    }
    DoneEvent();
    TouchList::SetActive(ObjHideDones, false);
    TouchList::SetActive(ObjShowDones, true);
    // The card is switched off at the end, which removes the remnants that the threshold allowed
    // to stay.
    if (scratManager)
        if (auto* manager = scratManager->GetComponent<RubsheetAsset::RubsheetManager>())
            if (manager->SpriteCard) manager->SpriteCard->SetActive(false);
    CountMove();
}

void ItemDragErea_Vek::OnDestroy() {
    if (eraseProgress && progressToken_) eraseProgress->OnProgress.Unsubscribe(progressToken_);
    progressToken_ = 0;
}

void ItemDragErea_Vek::RemapRefs(const eng::RefRemap& remap) {
    ItemDrag_Vek::RemapRefs(remap);
    remap.Remap(ObjHide);
    remap.Remap(ObjActive);
    remap.Remap(scratManager);
    remap.Remap(itemStep);
    remap.Remap(rubsheet);
    remap.Remap(eraseProgress);
    remap.Remap(pointTool);
    remap.Remap(ObjVfx);
    remap.Remap(ObjHideDones);
    remap.Remap(ObjShowDones);
}
