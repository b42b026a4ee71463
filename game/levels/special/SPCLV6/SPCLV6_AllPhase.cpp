/*
 * Moves the level from one screen to the next: Next slides a pair and advances the hint, while the
 * ending reports the task first and slides to the outro a second later.
 */
#include "game/levels/special/SPCLV6/SPCLV6_AllPhase.h"

#include "engine/tween/Tween.h"
#include "game/core/LevelControl.h"
#include "game/toolkit/LevelScript.h"

void SPCLV6_AllPhase::Next(const eng::Ref<eng::Transform>& out, const eng::Ref<eng::Transform>& in) {
    LevelScript::Slide(out.get(), in.get(), LevelScript::kSlideRightLocal);
    if (LevelControl* level = LevelControl::Instance.get()) level->UpdatePhase();
}

void SPCLV6_AllPhase::ShowOutro() {
    Done();
    eng::Ref<SPCLV6_AllPhase> self(this);
    eng::Tween::DelayedCall(1, [self] {
        if (!self) return;
        auto moves = LevelScript::Slide(self->trfPhase3.get(), self->trfOutro.get(), LevelScript::kSlideRightLocal);
        // The act waits until the outro is in place, and its closing sound follows 2.2 s after the
        // act begins.
        moves.in.OnComplete([self] {
            if (!self || !self->anim) return;
            self->anim->Play("Action", true, 1, [] {});
            eng::Tween::DelayedCall(2.2f, [] { LevelScript::Effect(0); }).SetLink(*self);
        });
    }).SetLink(*this);
}
