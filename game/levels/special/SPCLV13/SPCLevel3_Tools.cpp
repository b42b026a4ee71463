/*
 * Runs the hands-on items of the toaster level: clutter to throw off, scratch tools for the top
 * and the side spots, and parts to put back. A scratch tool's Finish goes home, clears up its
 * stage and tells SPCLevel3_AllPhase which tool comes next. Phase-2 tools also load their next
 * spot from their lists in Finish, so what belongs to the finished spot must be dealt with before
 * OnSetUp replaces it.
 */
#include "game/levels/special/SPCLV13/SPCLevel3_Tools.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/special/SPCLV13/SPCLevel3_AllPhase.h"
#include "game/toolkit/LevelScript.h"

namespace {

SPCLevel3_AllPhase* Toaster() { return SPCLevel3_AllPhase::Instance.get(); }

void Show(const eng::Ref<eng::Transform>& t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}

constexpr int kDoneJingle = 8;

}  // namespace

// ---- clutter ----

void SPCLevel3_DragDropPhase1_1::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, [] { LevelScript::PickSound(); });
    touch->eventOnMouseDrag.Subscribe(*this, [this] { LevelScript::Follow(*transform()); });
    touch->eventOnMouseUp.Subscribe(*this, &SPCLevel3_DragDropPhase1_1::OnUp);
}

// There is no target to hit: wherever the item is let go, it flies off to the right. Its touch
// goes off first so it can't be caught on the way, and it reports on arrival, so the spray comes
// in after the last item has left.
void SPCLevel3_DragDropPhase1_1::OnUp() {
    LevelScript::PutSound();
    if (touch) touch->ActiveFalse();
    eng::Ref<SPCLevel3_DragDropPhase1_1> self(this);
    eng::Tween::MoveX(*transform(), 14.5f, kFlight).OnComplete([self] {
        if (!self) return;
        if (auto* toaster = Toaster()) toaster->OnEndPhase1_1(self->touch.get());
    });
}

// ---- scratch tools ----

void SPCLevel3_Tool::OnDown() {
    LevelScript::PickSound();
    HeldScratchTool::OnDown();
}

// Hands the painted suds over to the rag: the surface now erases instead of painting, and the
// sponge's offset is cleared from it.
void SPCLevel3_Tool::LeaveToWipe() {
    ScratchSteps::Arm(rubsheet.get(), eraseProgress.get(), Mode::Erase, false);
    if (rubsheet) rubsheet->offset = {0, 0, 0};
}

void SPCLevel3_Spray::Tilt(eng::Transform& t, bool on) const {
    Show(trfWater, on);
    eng::Tween::LocalRotateTo(t, {0, 0, on ? kTilt : 0}, LevelScript::kStepTime);
}

void SPCLevel3_BinhxitPhase1_2::Finish() {
    GoHome();
    if (touch) touch->ActiveFalse();
    Show(trfDirty, false);
    if (auto* toaster = Toaster()) toaster->ShowWashPhase1_2();
}

void SPCLevel3_WashPhase1_2::Finish() {
    GoHome();
    if (touch) touch->ActiveFalse();
    Show(trfDirty, false);
    LeaveToWipe();
    if (auto* toaster = Toaster()) toaster->ShowRagPhase1_2();
}

void SPCLevel3_RagPhase1_2::Finish() {
    GoHome();
    if (touch) touch->ActiveFalse();
    HideSurface();
    if (auto* toaster = Toaster()) toaster->ShowDusterPhase1_2();
}

void SPCLevel3_DusterPhase1_2::Finish() {
    GoHome();
    HideSurface();
    if (touch) touch->ActiveFalse();
    Show(trfClean, true);
    LevelScript::Effect(kDoneJingle);
    if (auto* toaster = Toaster()) toaster->ShowPhase2();
}

// ---- phase-2 tools ----

void SPCLevel3_SpotTool::Start() {
    HeldScratchTool::Start();
    OnSetUp();
}

void SPCLevel3_SpotTool::OnSetUp() {
    // After the last spot there is nothing to load and the tool stays as it is, so Finish can call
    // this without checking.
    if (rubsheets.empty()) return;
    Rubsheet* sheet = rubsheets.front().get();
    Meter* meter = eraseProgresses.empty() ? nullptr : eraseProgresses.front().get();
    rubsheets.erase(rubsheets.begin());
    if (!eraseProgresses.empty()) eraseProgresses.erase(eraseProgresses.begin());
    // Runs after the surface has left the list, so a subclass that finds rubsheets empty here
    // knows it is on the last spot.
    TakeExtra();
    Work(sheet, meter);
    progress = choices.startProgress;
    if (!Prepares()) return;
    eng::Ref<SPCLevel3_SpotTool> self(this);
    eng::Tween::DelayedCall(kPrepare, [self] {
        if (self) self->Arm();
    }).SetLink(*this);
}

// Finish switches the touch off as the tool leaves; this brings it back 1 s later, ready for the
// tool's next turn.
void SPCLevel3_SpotTool::BackLater() {
    eng::Ref<TouchSpriteRenderer> again = touch;
    eng::Tween::DelayedCall(1, [again] {
        if (again) again->ActiveTrue();
    }).SetLink(*this);
}

void SPCLevel3_BinhxitPhase2::TakeExtra() {
    if (!trfDirtys.empty()) {
        trfDirty = trfDirtys.front();
        trfDirtys.erase(trfDirtys.begin());
    }
    // With two spots, one sheet is left while the first is loaded, giving kPainted; none is left
    // while the second is loaded, giving kLastSpot.
    choices.threshold = rubsheets.empty() ? kLastSpot : kPainted;
}

void SPCLevel3_BinhxitPhase2::Finish() {
    GoHome();
    if (rubsheet) rubsheet->ClearInstantly();
    // Measured again after the sheet was changed from code, so the meter doesn't keep the reading
    // of the last stroke.
    ScratchSteps::Measure(eraseProgress.get());
    if (touch) touch->ActiveFalse();
    // Must come before OnSetUp, which puts the next spot's stain into trfDirty; afterwards this
    // would hide the wrong one.
    Show(trfDirty, false);
    StopListening();
    OnSetUp();
    BackLater();
    if (auto* toaster = Toaster()) toaster->ShowWashPhase2();
}

void SPCLevel3_WashPhase2::TakeExtra() {
    if (trfDirtys.empty()) return;
    trfDirty = trfDirtys.front();
    trfDirtys.erase(trfDirtys.begin());
}

void SPCLevel3_WashPhase2::Finish() {
    GoHome();
    if (touch) touch->ActiveFalse();
    Show(trfDirty, false);
    // Acts on the current surface, so it has to run before OnSetUp moves on to the next spot's
    // suds.
    LeaveToWipe();
    if (auto* toaster = Toaster()) toaster->ShowRagPhase2();
    StopListening();
    BackLater();
    OnSetUp();
}

void SPCLevel3_RagPhase2::Finish() {
    GoHome();
    if (touch) touch->ActiveFalse();
    HideSurface();
    StopListening();
    SPCLevel3_AllPhase* toaster = Toaster();
    // The current sheet was taken off the list when it was loaded, so what is left are spots to
    // come: one after the first spot, none after the second. The OnSetUp at the end would take
    // that one too, so the test can't move below it.
    if (!rubsheets.empty()) {
        if (toaster) toaster->ShowBinhxitPhase2();
        if (!trfs.empty()) {
            eng::Ref<eng::Transform> done = trfs.front();
            eng::Ref<SPCLevel3_RagPhase2> self(this);
            eng::Tween::LocalMoveX(*done, 14.5f, 1).OnComplete([self, done] {
                if (done) done->gameObject()->SetActive(false);
                if (!self) return;
                // The finished view is dropped from the list only when its slide ends, so until
                // then it is still the front entry and the next view is at index 1. It is removed
                // by value, not by position.
                auto& views = self->trfs;
                views.erase(std::remove_if(views.begin(), views.end(), [&](const auto& v) { return v == done; }),
                            views.end());
            });
            if (trfs.size() > 1 && trfs[1]) eng::Tween::LocalMoveX(*trfs[1], 0, 1);
        }
    } else {
        if (toaster) toaster->EndPhase2();
        gameObject()->SetActive(false);
    }
    if (!trfCleans.empty()) {
        Show(trfCleans.front(), true);
        trfCleans.erase(trfCleans.begin());
    }
    LevelScript::Effect(kDoneJingle);
    BackLater();
    OnSetUp();
}

// ---- phase-3 parts ----

void SPCLevel3_DragDropPhase3::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
    posBegin = transform()->localPosition();
    rotateBegin = transform()->localEulerAngles().z;
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &SPCLevel3_DragDropPhase3::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, [this] { LevelScript::Follow(*transform()); });
    touch->eventOnMouseUp.Subscribe(*this, &SPCLevel3_DragDropPhase3::OnUp);
}

void SPCLevel3_DragDropPhase3::OnDown() {
    LevelScript::PickSound();
    // Drawn at 2 while held, above placed parts at LayerDrop (1 in this level) and waiting ones at
    // 0.
    if (render) render->SetSortingOrder(2);
    eng::Tween::LocalRotateTo(*transform(), {0, 0, 0}, LevelScript::kStepTime);
}

void SPCLevel3_DragDropPhase3::Back() {
    if (render) render->SetSortingOrder(0);
    eng::Tween::LocalMoveTo(*transform(), posBegin, LevelScript::kStepTime);
    eng::Tween::LocalRotateTo(*transform(), {0, 0, rotateBegin}, LevelScript::kStepTime);
    LevelScript::Angry();
}

void SPCLevel3_DragDropPhase3::OnUp() {
    LevelScript::PutSound();
    // Order is tested before place, so a part dropped exactly on its spot still goes back if an
    // earlier one is missing. Both refusals end in Back and show the angry face, even for a drop
    // far from the spot.
    if (!LevelScript::MayAct(touchRequirments)) {
        Back();
        return;
    }
    // Tested where it will move: its place is local to its parent.
    const eng::Vector3 at = transform()->localPosition();
    if (!LevelScript::ToleranceHit({at.x, at.y}, {posDrop.x, posDrop.y}, kReach)) {
        Back();
        return;
    }
    LevelScript::Love();
    eng::Tween::LocalMoveTo(*transform(), posDrop, LevelScript::kStepTime);
    if (render) render->SetSortingOrder(LayerDrop);
    // A placed part can't be picked up again, so the parts and the plug that wait for it don't
    // lose it.
    if (touch) touch->ActiveFalse();
}
