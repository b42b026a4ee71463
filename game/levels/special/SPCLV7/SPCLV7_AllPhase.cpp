/*
 * Runs the workshop's story between the tools' tasks with slides, delayed calls and tween
 * callbacks. The steps go from the gold tray through cooking, which leads to the pliers by itself,
 * to pouring, the second screen of phase 2, phases 3 and 4 and the outro. No step checks that the
 * one before has run, so callers keep the order. Callbacks hold a Ref to the controller and test
 * it first, as it may be gone when they fire.
 */
#include "game/levels/special/SPCLV7/SPCLV7_AllPhase.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/ColorsGame.h"
#include "game/core/LevelControl.h"
#include "game/toolkit/LevelScript.h"

namespace {
void Hint() {
    if (LevelControl* level = LevelControl::Instance.get()) level->UpdatePhase();
}
void Show(const eng::Ref<eng::Transform>& t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}
void Next(const eng::Ref<eng::Transform>& out, const eng::Ref<eng::Transform>& in) {
    LevelScript::Slide(out.get(), in.get(), LevelScript::kSlideRightLocal);
}
}  // namespace

void SPCLV7_AllPhase::ShowGoldPhase1() { LevelScript::SlideX(trfGoldPhase1.get(), LevelScript::kSlideRightLocal.in); }

// At 1 s the melt appears, at 2 s the pan's centre goes off, the knob turns back and the fire
// fades, and at 3 s the pliers come.
void SPCLV7_AllPhase::ShowCookingGold() {
    eng::Ref<SPCLV7_AllPhase> self(this);
    eng::Tween::DelayedCall(1, [self] {
        if (!self) return;
        Show(self->trfGoldMelt, true);
        eng::Tween::DelayedCall(1, [self] {
            if (!self) return;
            Show(self->trfCenterPan, false);
            if (self->trfCooker) self->trfCooker->SetLocalEulerAngles({0, 0, 0});
            if (self->trfFire) eng::Tween::ColorTo(*self->trfFire, ColorsGame::colClear, 0.5f);
            eng::Tween::DelayedCall(1, [self] {
                if (self) self->ShowPhasePlier();
            }).SetLink(*self);
        }).SetLink(*self);
    }).SetLink(*this);
}

void SPCLV7_AllPhase::ShowPhasePlier() {
    eng::Ref<SPCLV7_AllPhase> self(this);
    LevelScript::SlideX(trfPlierPhase1.get(), LevelScript::kSlideRightLocal.in).OnComplete([self] {
        // Waits for the slide to end, or the pan would be carried along with the frame. The true
        // keeps its place on screen while the parent changes.
        if (self && self->trfPan && self->trfPlier) self->trfPan->SetParent(self->trfPlier.get(), true);
    });
}

void SPCLV7_AllPhase::ShowGoldInMold() {
    if (!trfPlier) return;
    eng::Ref<SPCLV7_AllPhase> self(this);
    eng::Tween::LocalMoveTo(*trfPlier, {2.24f, 3.58f, 0}, 0.5f);
    // Move and turn both last 0.5 s, so one callback serves for both.
    eng::Tween::LocalRotateTo(*trfPlier, {0, 0, 20}, 0.5f).OnComplete([self] {
        if (!self) return;
        LevelScript::Effect(self->clip);
        if (!self->trfWaterGold) return;
        eng::Tween::ScaleY(*self->trfWaterGold, 4.75f, 1).OnComplete([self] {
            if (!self) return;
            Show(self->trfGoldInMold, true);
            if (self->renderGoldMelt) eng::Tween::ColorTo(*self->renderGoldMelt, ColorsGame::colClear, 0.75f);
            eng::Tween::ScaleY(*self->trfWaterGold, 0, 0.25f);
            eng::Tween::LocalMoveY(*self->trfWaterGold, 0.18988f, 0.25f);
            // Leaves time for the 0.75 s melt fade before the phase slides out.
            eng::Tween::DelayedCall(1, [self] {
                if (!self) return;
                Hint();
                Next(self->trfPhase1, self->trfPhase2);
            }).SetLink(*self);
        });
    });
}

// No hint update, since this swap stays within phase 2.
void SPCLV7_AllPhase::ShowPhase2_2() { Next(trfPhase2_1, trfPhase2_2); }

void SPCLV7_AllPhase::ShowPhase3() {
    Hint();
    Next(trfPhase2, trfPhase3);
}

void SPCLV7_AllPhase::ShowPhase4() {
    Hint();
    Next(trfPhase3, trfPhase4);
}

void SPCLV7_AllPhase::ShowOutro() {
    eng::Ref<SPCLV7_AllPhase> self(this);
    eng::Tween::DelayedCall(1, [self] {
        if (!self) return;
        self->Done();
        auto moves = LevelScript::Slide(self->trfPhase4.get(), self->trfOutro.get(), LevelScript::kSlideRightLocal);
        moves.in.OnComplete([self] {
            if (!self) return;
            Show(self->trfAnim, true);
            eng::Tween::DelayedCall(4, [self] {
                if (self) LevelScript::Effect(self->clip2);
            }).SetLink(*self);
        });
    }).SetLink(*this);
}
