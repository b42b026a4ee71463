/*
 * Leads the toaster level from one tool or phase to the next. The plugs, the clutter and the tools
 * call in when they are done, and the controller answers with slides: Pass for things that leave
 * for good, Turn for phase-2 tools that come back. It keeps little state of its own, so the order
 * of play rests on those calls coming in turn.
 */
#include "game/levels/special/SPCLV13/SPCLevel3_AllPhase.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/LevelControl.h"
#include "game/toolkit/LevelScript.h"

namespace {

constexpr LevelScript::SlideMove kIn{.to = 0, .space = LevelScript::Space::Local};
constexpr LevelScript::SlideMove kOut{.to = 14.5f, .space = LevelScript::Space::Local};
constexpr LevelScript::SlideMove kOutHidden{.to = 14.5f, .space = LevelScript::Space::Local, .hideAtEnd = true};

void Hint() {
    if (LevelControl* level = LevelControl::Instance.get()) level->UpdatePhase();
}

}  // namespace

void SPCLevel3_AllPhase::Pass(const eng::Ref<eng::Transform>& out, const eng::Ref<eng::Transform>& in) {
    LevelScript::SlideX(out.get(), kOutHidden);
    LevelScript::SlideX(in.get(), kIn);
}

// The tool leaves on the right and then jumps to its parking place on the left, so on its next
// turn it comes in from the left again, as at first.
void SPCLevel3_AllPhase::Turn(const eng::Ref<eng::Transform>& out, const eng::Ref<eng::Transform>& in) {
    if (out) {
        eng::Ref<eng::Transform> parked = out;
        LevelScript::SlideX(out.get(), kOut).OnComplete([parked] {
            if (parked) parked->SetLocalPosition(kParked);
        });
    }
    LevelScript::SlideX(in.get(), kIn);
}

void SPCLevel3_AllPhase::TouchPlug() {
    if (trfPlug) eng::Tween::LocalMoveY(*trfPlug, kPlugUp, LevelScript::kStepTime);
    TouchList::SwitchOn(touchPhase1_1);
}

void SPCLevel3_AllPhase::OnEndPhase1_1(TouchSpriteRenderer* touch) {
    if (!LevelScript::Finished(touchPhase1_1, touch)) return;
    Hint();
    LevelScript::SlideX(trfBinhxitPhase1_2.get(), kIn);
}

// The duster leaves first and the phases change only when it is gone. It needs no hiding of its
// own, because Pass hides phase 1, its parent, at the end.
void SPCLevel3_AllPhase::ShowPhase2() {
    eng::Ref<SPCLevel3_AllPhase> self(this);
    LevelScript::SlideX(trfDusterPhase1_2.get(), kOut).OnComplete([self] {
        if (self) Pass(self->trfPhase1, self->trfPhase2);
    });
}

void SPCLevel3_AllPhase::EndPhase2() {
    // The rag isn't hidden here because its Finish does that itself after this call.
    if (trfBinhxitPhase2) trfBinhxitPhase2->gameObject()->SetActive(false);
    if (trfWashPhase2) trfWashPhase2->gameObject()->SetActive(false);
    Hint();
    eng::Ref<SPCLevel3_AllPhase> self(this);
    eng::Tween::DelayedCall(1, [self] {
        if (self) Pass(self->trfPhase2, self->trfPhase3);
    }).SetLink(*this);
}

void SPCLevel3_AllPhase::OnPlug() {
    if (plugged_) return;
    if (!LevelScript::MayAct(touchRequirmentsPlug)) {
        LevelScript::Angry();
        return;
    }
    // Set before the move, so taps while the plug is rising are ignored and the task is reported
    // once.
    plugged_ = true;
    if (!trfPlugPhase3) {
        Done();
        return;
    }
    eng::Ref<SPCLevel3_AllPhase> self(this);
    eng::Tween::LocalMoveY(*trfPlugPhase3, kPlugPhase3Up, LevelScript::kStepTime).OnComplete([self] {
        if (!self) return;
        if (self->trfWild) self->trfWild->gameObject()->SetActive(true);
        self->Done();
    });
}
