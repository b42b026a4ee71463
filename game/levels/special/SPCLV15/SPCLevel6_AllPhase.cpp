/*
 * Moves the level from one step to the next. The tools report here when their work is done; a step
 * with several items keeps a list of those still open, and the report that empties it slides the
 * old container out and the new one in. Waits and slides are tweens whose callbacks check that the
 * controller still lives before they go on. Flags and emptied lists keep a step from running
 * twice, so they must be changed before the next slide starts.
 */
#include "SPCLevel6_AllPhase.h"

#include <algorithm>

#include "SPCLevel6_Tools.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/ColorsGame.h"
#include "game/core/LevelControl.h"
#include "game/core/SoundManager.h"

namespace {
constexpr eng::Color kLit{1, 1, 1, 1};

// A missing transform is skipped. With hideOnArrival the object is switched off only when it has
// arrived, so that it is seen leaving.
void Slide(eng::Transform* t, float x, bool hideOnArrival = false) {
    if (!t) return;
    auto move = eng::Tween::LocalMoveX(*t, x, SPCLevel6_AllPhase::kSlide);
    if (hideOnArrival)
        move.OnComplete([go = eng::Ref<eng::GameObject>(t->gameObject())] {
            if (go) go->SetActive(false);
        });
}
void Out(eng::Transform* t, bool hide = false) { Slide(t, SPCLevel6_AllPhase::kOutX, hide); }
// Switched on before it moves, since the broom or a container may still be inactive.
void In(eng::Transform* t) {
    if (t) t->gameObject()->SetActive(true);
    Slide(t, 0);
}
void MoveHint() {
    if (LevelControl::Instance) LevelControl::Instance->UpdatePhase();
}
// Returns true when nothing is left: after the fan the chip remains and it is false, after the
// chip it is true. An already empty list gives true as well, so callers test for that first, or a
// late report would run the step again.
bool TakeOff(TouchList::Touches& list, TouchSpriteRenderer* touch) {
    auto it = std::find_if(list.begin(), list.end(), [touch](const auto& r) { return r.get() == touch; });
    if (it != list.end()) list.erase(it);
    return list.empty();
}
}  // namespace

void SPCLevel6_AllPhase::TouchPowerPhase1() {
    // The button works once: a second tap would run the start again.
    if (powered1_) return;
    powered1_ = true;
    if (!renderPowerPhase1) return;
    // Chained, not parallel: the button lights for 0.5 s, the screen fades for 1 s, and only then
    // do the views change.
    eng::Tween::ColorTo(*renderPowerPhase1, kLit, 0.5f).OnComplete([self = eng::Ref<SPCLevel6_AllPhase>(this)] {
        if (!self || !self->renderScreenPhase1) return;
        eng::Tween::ColorTo(*self->renderScreenPhase1, ColorsGame::colClear, 1).OnComplete([self] {
            if (!self) return;
            Out(self->trfCase.get());
            In(self->trfPhase1_2.get());
        });
    });
}

void SPCLevel6_AllPhase::EndPhase1() {
    // The second of waiting leaves time to see the clean mark the towel has just shown.
    eng::Tween::DelayedCall(1, [self = eng::Ref<SPCLevel6_AllPhase>(this)] {
        if (!self) return;
        Out(self->trfPhase1.get());
        In(self->trfPhase2.get());
    }).SetLink(*this);
}

void SPCLevel6_AllPhase::ActivePhase2_1() { TouchList::SwitchOn(touchDragDropPhase2_1s); }

// The towel and the broom are released together by the last thing to fly off, in whatever order
// the clutter went.
void SPCLevel6_AllPhase::OnEndDragDropPhase2_1(TouchSpriteRenderer* touch) {
    if (touchDragDropPhase2_1s.empty() || !TakeOff(touchDragDropPhase2_1s, touch)) return;
    if (towelPhase2_1) towelPhase2_1->NextPhase2();
    In(trfBroom.get());
}

// Called by both the towel and the broom, whichever finishes last. The broom switches itself off
// when done, so an active one means the floor is still dirty.
void SPCLevel6_AllPhase::CheckPhase2_1_1() {
    if (firstViewDone_ || !towelPhase2_1 || towelPhase2_1->CountDirty != 2) return;
    if (trfBroom && trfBroom->gameObject()->activeSelf()) return;
    firstViewDone_ = true;
    if (trfClean) trfClean->gameObject()->SetActive(true);
    if (SoundManager::Instance) SoundManager::Instance->PlayFx(kDoneJingle);
    ChangeView(&SPCLevel6_AllPhase::FirstViewGone);
}

void SPCLevel6_AllPhase::ShowPhase2_1_2() {
    // With every view gone there is nothing left to change.
    if (trfPhase2_1_2s.empty()) return;
    ChangeView(&SPCLevel6_AllPhase::ViewGone);
}

void SPCLevel6_AllPhase::ChangeView(void (SPCLevel6_AllPhase::*arrived)()) {
    eng::Tween::DelayedCall(kViewDelay, [self = eng::Ref<SPCLevel6_AllPhase>(this), arrived] {
        // Looked at again after the delay, as the list may have changed meanwhile.
        if (!self || self->trfPhase2_1_2s.empty()) return;
        eng::Transform* leaving = self->trfPhase2_1_2s[0].get();
        if (self->trfPhase2_1_2s.size() > 1) In(self->trfPhase2_1_2s[1].get());
        if (!leaving) return;
        eng::Tween::LocalMoveX(*leaving, kOutX, kSlide).OnComplete([self, arrived, go = eng::Ref<eng::Transform>(leaving)] {
            if (!self) return;
            if (go) go->gameObject()->SetActive(false);
            auto& views = self->trfPhase2_1_2s;
            // Removed only if it is still the head, so one change cannot drop a view that another
            // has brought in.
            if (!views.empty() && views[0].get() == go.get()) views.erase(views.begin());
            (self.get()->*arrived)();
        });
    }).SetLink(*this);
}

void SPCLevel6_AllPhase::FirstViewGone() {
    if (!towelPhase2_1) return;
    // The slide moves the towel now; SetBeginPos makes later releases return to the same height.
    eng::Tween::LocalMoveY(*towelPhase2_1->transform(), kTowelRestY, 0.2f);
    towelPhase2_1->SetBeginPos();
}

// Does nothing while views remain. The first view was taken off earlier, so here the panel's
// leaves the list empty.
void SPCLevel6_AllPhase::ViewGone() {
    if (!trfPhase2_1_2s.empty()) return;
    Out(trfPhase2_1_2.get(), true);
    In(trfPhase2_1_3.get());
    MoveHint();
}

void SPCLevel6_AllPhase::CheckEndPhase2_2_1(TouchSpriteRenderer* touch) {
    if (touchPhase2_2_1s.empty() || !TakeOff(touchPhase2_2_1s, touch)) return;
    In(trfPhase2_2_2.get());
}

void SPCLevel6_AllPhase::CheckEndPhase2_2_2(TouchSpriteRenderer* touch) {
    if (touchPhase2_2_3s.empty() || !TakeOff(touchPhase2_2_3s, touch)) return;
    Out(trfPhase2.get(), true);
    In(trfPhase3.get());
    MoveHint();
}

void SPCLevel6_AllPhase::CheckEndPhase3(TouchSpriteRenderer* touch) {
    if (touchPhase3s.empty() || !TakeOff(touchPhase3s, touch)) return;
    // Opens the last power button, which ignores taps until now.
    phase3Over_ = true;
    Out(trfPhase3.get(), true);
    In(trfPhase4.get());
    MoveHint();
}

void SPCLevel6_AllPhase::TouchPowerPhase4() {
    // Once, and only once the last phase is in: an early tap would win a
    // computer still dirty.
    if (powered4_ || !phase3Over_) return;
    powered4_ = true;
    // Shared by both ways below, so that a missing button or screen sprite skips its fade and the
    // level can still be won.
    auto win = [self = eng::Ref<SPCLevel6_AllPhase>(this)] {
        if (!self) return;
        if (!self->renderScreenPhase4) {
            self->Done();
            return;
        }
        eng::Tween::ColorTo(*self->renderScreenPhase4, kLit, 1).OnComplete([self] {
            if (self) self->Done();
        });
    };
    if (!renderPowerPhase4) {
        win();
        return;
    }
    eng::Tween::ColorTo(*renderPowerPhase4, ColorsGame::colClear, 0.5f).OnComplete(win);
}
