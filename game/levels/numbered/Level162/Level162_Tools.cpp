/*
 * Turns touch events into the moves of the drag and scratch tools and passes the turn from one
 * tool to the next. Drag tools share a base that subscribes in Start and leaves the release to the
 * subclass's OnUp. Scratch tools supply the hooks of HeldScratchTool, such as Refused, Missed and
 * Finish, and the cleaner and the dryer work the same card one after the other. The last wipe's
 * Sunk and the dryer's way out start the phase slides, and phase 3 items report to
 * Level162_AllPhase.
 */
#include "game/levels/numbered/Level162/Level162_Tools.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/LevelControl.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/numbered/Level162/Level162_AllPhase.h"
#include "game/toolkit/LevelScript.h"

namespace {

void Show(const eng::Ref<eng::Transform>& t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}

eng::Vector2 Xy(eng::Vector3 v) { return {v.x, v.y}; }

// The finished tool's way out: local x 14.5 in 1 s.
eng::TweenHandle Away(eng::Transform& t) { return LevelScript::SlideX(&t, LevelScript::kSlideRightLocal.out); }

}  // namespace

// ---- the plain drag tools ----

void Level162_DragTool::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    // Taken before the touch check, so the way back is known even on an object without a touch.
    posBegin = transform()->localPosition();
    if (!touch) return;
    // The lambdas call virtual methods, so a subclass's own OnDown, OnDrag or OnUp runs without
    // subscribing again.
    touch->eventOnMouseDown.Subscribe(*this, [this] { OnDown(); });
    touch->eventOnMouseDrag.Subscribe(*this, [this] { OnDrag(); });
    touch->eventOnMouseUp.Subscribe(*this, [this] { OnUp(); });
}

void Level162_DragTool::OnDown() { LevelScript::PickSound(); }

void Level162_DragTool::OnDrag() { LevelScript::Follow(*transform()); }

void Level162_DragTool::SnapBack() { eng::Tween::LocalMoveTo(*transform(), posBegin, LevelScript::kStepTime); }

void Level162_DragDrop_Phase1::OnDown() {
    LevelScript::PickSound();
    Show(trfOn, true);
    Show(trfOff, false);
}

void Level162_DragDrop_Phase1::OnUp() {
    if (touch) touch->ActiveFalse();
    LevelScript::PutSound();
    Away(*transform());
}

// ---- wipes ----

void Level162_Wipe::OnUp() {
    LevelScript::PutSound();
    // Without a bin the release counts as a miss. With one, a wipe 1.3 to the side and 1.0 above
    // it is in, while one 1.4 to the side goes back.
    const bool in = trfBin && LevelScript::ToleranceHit(Xy(transform()->position()), Xy(trfBin->position()), kBin);
    if (!in) {
        SnapBack();
        return;
    }
    if (touch) touch->ActiveFalse();
    Binned();
    SetEnabled(false);
    eng::Transform& t = *transform();
    // The callbacks run after this method has returned, so they hold a Ref and test it before
    // using the wipe.
    eng::Ref<Level162_Wipe> self(this);
    // The shrink, turn and move run together for the same kStepTime, and the shrink's end starts
    // the sinking. A longer move would still be setting y when LocalMoveY begins. A first-kind
    // wipe reaches y -2 after 0.2 s and -3.34 after 0.4 s.
    eng::Tween::ScaleTo(t, kShrunk, LevelScript::kStepTime).OnComplete([self] {
        if (!self) return;
        for (const auto& r : self->render)
            if (r) r->SetSortingOrder(self->drop_.behind);
        eng::Tween::LocalMoveY(*self->transform(), self->drop_.depth, LevelScript::kStepTime).OnComplete([self] {
            if (self) self->Sunk();
        });
    });
    eng::Tween::LocalRotateTo(t, {0, 0, drop_.angle}, LevelScript::kStepTime);
    eng::Tween::LocalMoveTo(t, {drop_.at.x, drop_.at.y, 0}, LevelScript::kStepTime);
}

void Level162_WipePart1::Binned() {
    LevelScript::SlideX(trfWipe2.get(), LevelScript::kSlideRightLocal.in);
    Show(trfhide, false);
    if (trfActive) trfActive->SetLocalPosition(kActiveAt);
}

void Level162_WipePart1_2::Sunk() {
    LevelScript::Slide(trfPhase1.get(), trfPhase2.get(), LevelScript::kSlideRightLocal);
    if (LevelControl* level = LevelControl::Instance.get()) level->UpdatePhase();
}

void Level162_WipePart2::Start() {
    Level162_Wipe::Start();
    // A wipe with no sprites assigned uses its own, otherwise nothing would drop behind the bin's
    // front.
    if (render.empty())
        if (auto* own = GetComponent<eng::SpriteRenderer>()) render.emplace_back(own);
}

void Level162_WipePart2::Binned() {
    if (touchKhanlau) touchKhanlau->ActiveTrue();
}

// ---- scratch tools ----

void Level162_ScratchTool::OnDown() {
    SetOrder(kHeldOrder);
    HeldScratchTool::OnDown();
}

void Level162_ScratchTool::Refused() {
    SetOrder(0);
    GoHome();
    LevelScript::Angry();
}

void Level162_ScratchTool::Missed() {
    SetOrder(0);
    GoHome();
}

bool Level162_ScratchTool::LoopAllowed() const {
    // A missing sheet or a sheet without a parent refuses the loop, as does a layer hidden through
    // one of its ancestors.
    const eng::Transform* layer = rubsheet ? rubsheet->transform()->parent() : nullptr;
    return layer && layer->gameObject()->activeInHierarchy();
}

eng::TweenHandle Level162_ScratchTool::SlideOut() { return Away(*transform()); }

void Level162_Wiper::OnDrag() {
    HeldScratchTool::OnDrag();
    // The base call comes first so that the alpha follows this drag's progress: at 0.5 the dirt is
    // half opaque.
    col.a = progress;
    if (renderDirty) renderDirty->SetColor(col);
}

void Level162_Wiper::SetOrder(int order) {
    for (const auto& r : renders)
        if (r) r->SetSortingOrder(order);
}

void Level162_KhanLau::Finish() {
    HideSurface();
    gameObject()->SetActive(false);
    Show(trfActive, true);
    if (touchActive) touchActive->ActiveTrue();
}

void Level162_TamBong_Phase2::Finish() {
    if (touch) touch->ActiveFalse();
    HideSurface();
    SlideOut();
}

void Level162_Cleaner_Phase2::SetOrder(int order) {
    if (render) render->SetSortingOrder(order);
}

void Level162_Cleaner_Phase2::Finish() {
    if (touch) touch->ActiveFalse();
    SlideOut();
    // The card is not hidden here because the dryer still needs it. It gets the dryer's brush and
    // is then armed for erasing, so the paint just laid down becomes what the dryer removes.
    ScratchSteps::SetBrush(rubsheet.get(), kDryer);
    ScratchSteps::Arm(rubsheet.get(), eraseProgress.get(), Mode::Erase, false);
}

void Level162_Dryer_Phase2::SetOrder(int order) {
    if (render) render->SetSortingOrder(order);
}

void Level162_Dryer_Phase2::Effect(bool on) { Show(trfEffect, on); }

void Level162_Dryer_Phase2::Finish() {
    if (touch) touch->ActiveFalse();
    HideSurface();
    eng::Ref<Level162_Dryer_Phase2> self(this);
    // Phase 3 waits for the end of the dryer's 1 s slide, not for the release itself.
    SlideOut().OnComplete([self] {
        if (self) LevelScript::Slide(self->trfPhase2.get(), self->trfPhase3.get(), LevelScript::kSlideRightLocal);
    });
}

// ---- phase-3 items ----

void Level162_DragDrop_Phase3::OnUp() {
    LevelScript::PutSound();
    // An item without a place is treated as a miss and goes back, which also keeps the posEnd uses
    // below from meeting null.
    if (!posEnd || !LevelScript::HalfBoxHit(Xy(transform()->position()), Xy(posEnd->position()), touch.get())) {
        SnapBack();
        return;
    }
    if (touch) touch->ActiveFalse();
    posEnd->gameObject()->SetActive(true);
    Report();
    gameObject()->SetActive(false);
}

void Level162_DragDrop_Phase3_1::Report() {
    if (auto* level = Level162_AllPhase::Instance.get()) level->EndPhase3_1(touch.get());
}

void Level162_DragDrop_Phase3_2::Report() {
    if (auto* level = Level162_AllPhase::Instance.get()) level->EndPhase3_2(touch.get());
}
