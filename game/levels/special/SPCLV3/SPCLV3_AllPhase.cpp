/*
 * Drives the crafts level as a chain in which each finished step starts the next slide. The three
 * phase endings share one pattern: they are told of a finished touch, do nothing until their list
 * has no more to wait for, and then move on. Delayed steps are linked to the controller, so they
 * do not outlive it.
 */
#include "game/levels/special/SPCLV3/SPCLV3_AllPhase.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/GameConfig.h"
#include "game/core/LevelControl.h"
#include "game/levels/special/SPCLV3/SPCLV3_Pieces.h"
#include "game/toolkit/LevelScript.h"

namespace {

constexpr LevelScript::SlideMove kIn{.to = 0, .space = LevelScript::Space::Local};
constexpr LevelScript::SlideMove kOut{.to = 14.5f, .space = LevelScript::Space::Local};

void AdvanceHint() {
    if (LevelControl* level = LevelControl::Instance.get()) level->UpdatePhase();
}

}  // namespace

void SPCLV3_AllPhase::Start() {
    eng::Tween::DelayedCall(kIntroDelay, [this] {
        Intro();
        BringNextItem();
    }).SetLink(*this);
}

void SPCLV3_AllPhase::Intro() {
    if (anim) anim->SetEnabled(true);
}

// Quietly does nothing once the queue is empty, which is the case after the last craft is handed
// out.
void SPCLV3_AllPhase::BringNextItem() {
    if (dragDropPhase2.empty() || !dragDropPhase2.front()) return;
    eng::Transform* item = dragDropPhase2.front()->transform();
    item->gameObject()->SetActive(true);
    eng::Tween::LocalMoveX(*item, kWaitingX, 0.5f);
}

void SPCLV3_AllPhase::ShowPhase1() { LevelScript::SlideX(trfPhase1.get(), kIn); }

void SPCLV3_AllPhase::EndCutter() {
    if (trfPaper1) trfPaper1->gameObject()->SetActive(false);
    if (!trfPaper2) return;
    trfPaper2->gameObject()->SetActive(true);
    // The slide belongs to the paper, not to this controller, so the callback checks through a Ref
    // that the controller still exists.
    eng::Ref<SPCLV3_AllPhase> self(this);
    LevelScript::SlideX(trfPaper2.get(), kOut).OnComplete([self] {
        if (self) LevelScript::SlideX(self->trfGlue.get(), kIn);
    });
}

void SPCLV3_AllPhase::EndGlue() { LevelScript::SlideX(trfPhase1_2.get(), kIn); }

void SPCLV3_AllPhase::EndPhase1(TouchSpriteRenderer* touch) {
    if (!LevelScript::Finished(touchPhase1_2, touch)) return;
    AdvanceHint();
    eng::Tween::DelayedCall(kPhaseDelay, [this] {
        LevelScript::Slide(trfPhase1.get(), trfPhase2.get(), LevelScript::kSlideRightLocal);
    }).SetLink(*this);
}

// The front is shown before it is erased, and only then does the next one move up. With three
// crafts the third tap empties the queue, and a fourth returns before the sound.
void SPCLV3_AllPhase::ShowDragDropPhase2() {
    if (dragDropPhase2.empty()) return;
    LevelScript::PutSound();
    if (dragDropPhase2.front()) dragDropPhase2.front()->OnShow();
    dragDropPhase2.erase(dragDropPhase2.begin());
    BringNextItem();
}

void SPCLV3_AllPhase::EndPhase2(TouchSpriteRenderer* touch) {
    if (!LevelScript::Finished(touchPhase2, touch)) return;
    AdvanceHint();
    eng::Tween::DelayedCall(kPhaseDelay, [this] {
        LevelScript::Slide(trfPhase2.get(), trfPhase3.get(), LevelScript::kSlideRightLocal);
        // With sound switched off in the settings the loop stays at volume 0.
        if (audioRain && GameConfig::Data.VolumeSound) audioRain->volume = 1;
    }).SetLink(*this);
}

void SPCLV3_AllPhase::EndPhase3(TouchSpriteRenderer* touch) {
    if (!LevelScript::Finished(touchPhase3, touch)) return;
    if (trfRain) trfRain->gameObject()->SetActive(false);
    if (audioRain) audioRain->volume = 0;
    Done();
}
