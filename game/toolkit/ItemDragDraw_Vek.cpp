/*
 * Lets a dragged tool restore a scratched card while its step is current. OnActive shows the
 * scratch object and SetUpSurface closes the gate, then ArmSurface prepares the card a frame
 * later. The first drag event opens the gate, and OnDrop closes it and judges the last reported
 * fraction. The flags armed_ and measured_ keep fractions from before the preparation out of that
 * judgement.
 */
#include "game/toolkit/ItemDragDraw_Vek.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/toolkit/EraseProgress.h"
#include "game/toolkit/ItemStep.h"
#include "game/toolkit/Rubsheet.h"
#include "game/toolkit/RubsheetManager.h"
#include "game/toolkit/TouchList.h"

using RubsheetAsset::Rubsheet;

eng::GameObject* ItemDragDraw_Vek::SpriteCard() const {
    if (!scratManager) return nullptr;
    auto* manager = scratManager->GetComponent<RubsheetAsset::RubsheetManager>();
    return manager ? manager->SpriteCard.get() : nullptr;
}

void ItemDragDraw_Vek::SetUpSurface(bool armWhenShown) {
    if (rubsheet) rubsheet->InputEnabled = false;
    armed_ = measured_ = false;
    // The token doubles as a flag: SetUpSurface runs again on later activations, and a nonzero
    // token prevents a second subscription.
    if (eraseProgress && !progressToken_)
        progressToken_ = eraseProgress->OnProgress.Subscribe(*this, [this](float p) {
            progress = p;
            if (armed_) measured_ = true;
        });
    if (gameObject()->activeInHierarchy()) StartCoroutine(ArmSurface());
    // A step made current while its page is still hidden arms its tool once
    // the page is shown.
    else if (armWhenShown) armPending_ = true;
}

void ItemDragDraw_Vek::OnEnable() {
    if (!armPending_) return;
    // Cleared before arming, so hiding and showing the page again does not refill the card and
    // wipe out painted work.
    armPending_ = false;
    StartCoroutine(ArmSurface());
}

eng::Routine ItemDragDraw_Vek::ArmSurface() {
    // The card stays hidden across the frame's wait and returns only after it has been filled, so
    // its unprepared state is not shown.
    if (eng::GameObject* card = SpriteCard()) card->SetActive(false);
    co_await eng::NextFrame{};
    if (rubsheet) {
        rubsheet->SetMode(Rubsheet::ScratchMode::Restore);
        rubsheet->FillInstantly();
    }
    // Must precede UpdateProgress: a report made during that call is then already counted as
    // measured.
    armed_ = true;
    if (eraseProgress) {
        // The card was just cleared or filled: a completion the meter noted
        // belongs to earlier work, and would stop it measuring this one.
        eraseProgress->ResetProgress();
        eraseProgress->UpdateProgress();
    }
    if (eng::GameObject* card = SpriteCard()) card->SetActive(true);
}

void ItemDragDraw_Vek::OffActive() {
    ItemDrag_Vek::OffActive();
    if (scratManager && scratManager->activeInHierarchy()) SetUpSurface();
}

void ItemDragDraw_Vek::OnActive() {
    ItemDrag_Vek::OnActive();
    if (scratManager) scratManager->SetActive(true);
    SetUpSurface(true);
}

void ItemDragDraw_Vek::OnDrag() {
    ShowTouch(true);
    if (isDone) return;
    // Tested only on the first event of a drag. A drag begun outside the step keeps the gate
    // closed to its end, even if the step becomes current meanwhile.
    if (!isMove && InStep()) {
        if (rubsheet) rubsheet->InputEnabled = true;
        if (pointTool && rubsheet) rubsheet->offset = pointTool->transform()->position() - transform()->position();
    }
    FollowPointer();
    isMove = true;
}

void ItemDragDraw_Vek::OnDrop() {
    ShowTouch(false);
    // A finished tool also stops here, because OnDrag returns before setting isMove once isDone is
    // set.
    if (!isMove) return;
    if (rubsheet) rubsheet->InputEnabled = false;
    isMove = false;
    MoveHome();
    eng::Tween::RotateTo(*transform(), {0, 0, 0}, 0.2f);
    // The fraction falls as the card is painted back. With clearProcess at 0.2, a release at 0.15
    // finishes and one at 0.35 does not; the tool goes home either way, and the next drag
    // continues on the same card.
    if (!measured_ || progress > clearProcess || !InStep()) return;
    isDone = true;
    SetColliderEnabled(false);
    if (itemStep) itemStep->IsDoneDrag();
    TouchList::SetActive(ObjHideDones, false);
    TouchList::SetActive(ObjShowDones, true);
    CountMove();
}

void ItemDragDraw_Vek::OnDestroy() {
    if (eraseProgress && progressToken_) eraseProgress->OnProgress.Unsubscribe(progressToken_);
    // Zero marks the subscription as gone, so the token is not used twice.
    progressToken_ = 0;
}

void ItemDragDraw_Vek::RemapRefs(const eng::RefRemap& remap) {
    ItemDrag_Vek::RemapRefs(remap);
    remap.Remap(itemStep);
    remap.Remap(scratManager);
    remap.Remap(rubsheet);
    remap.Remap(eraseProgress);
    remap.Remap(pointTool);
    remap.Remap(ObjHideDones);
    remap.Remap(ObjShowDones);
}
