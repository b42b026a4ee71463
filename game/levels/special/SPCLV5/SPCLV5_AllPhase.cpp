/*
 * Turns finished touches into screen changes: each end method returns early until its list is
 * finished, then moves the hint on and schedules a slide.
 */
#include "game/levels/special/SPCLV5/SPCLV5_AllPhase.h"

#include "engine/tween/Tween.h"
#include "game/core/LevelControl.h"
#include "game/levels/special/SPCLV5/SPCLV5_Cupid.h"
#include "game/toolkit/LevelScript.h"

namespace {
void AdvanceHint() {
    if (LevelControl* level = LevelControl::Instance.get()) level->UpdatePhase();
}
}  // namespace

void SPCLV5_AllPhase::EndPhase1(TouchSpriteRenderer* touch) {
    if (!LevelScript::Finished(touchPhase1, touch)) return;
    AdvanceHint();
    // The lambda holds a bare `this`, so the call is linked to this component.
    eng::Tween::DelayedCall(kSlideDelay, [this] {
        LevelScript::Slide(trfPhase1.get(), trfPhase2.get(), LevelScript::kSlideRightLocal);
    }).SetLink(*this);
}

void SPCLV5_AllPhase::EndPhase2(TouchSpriteRenderer* touch) {
    if (!LevelScript::Finished(touchPhase2, touch)) return;
    AdvanceHint();
    eng::Tween::DelayedCall(kSlideDelay, [this] {
        const LevelScript::SlideMoves moves =
            LevelScript::Slide(trfPhase2.get(), trfPhase3.get(), LevelScript::kSlideRightLocal);
        eng::Ref<SPCLV5_AllPhase> self(this);
        // Waits for the slide to end because walkers plan their legs from world positions, which
        // still shift while their screen moves.
        moves.in.OnComplete([self] {
            if (self && self->cupid) self->cupid->CallStart();
        });
    }).SetLink(*this);
}
