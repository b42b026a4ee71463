/*
 * Moves the bedtime task forward on reports from its items and its light switch. A placed item
 * reports to EndPhase1_1 or EndPhase1, which checks its own list with Finished and slides the next
 * view in after a delay. EndPhase1 also sets stepsDone_, and EndGame does nothing until that is
 * set.
 */
#include "game/levels/special/SPCLV12/SPCLevel1_AllPhase.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/ColorsGame.h"
#include "game/core/LevelControl.h"
#include "game/toolkit/LevelScript.h"

namespace {

// The views and phases slide on world x.
constexpr LevelScript::PhaseSlide kSlide{};

void AdvanceHint() {
    if (LevelControl* level = LevelControl::Instance.get()) level->UpdatePhase();
}

}  // namespace

void SPCLevel1_AllPhase::EndPhase1_1(TouchSpriteRenderer* touch) {
    if (!LevelScript::Finished(touchsPhase1_1, touch)) return;
    eng::Tween::DelayedCall(kStepDelay, [this] {
        LevelScript::Slide(trfPhase1_1.get(), trfPhase1_2.get(), kSlide);
    }).SetLink(*this);
    AdvanceHint();
}

void SPCLevel1_AllPhase::EndPhase1(TouchSpriteRenderer* touch) {
    if (!LevelScript::Finished(touchsPhase1_2, touch)) return;
    for (const auto& part : trfGirl)
        if (part) part->gameObject()->SetActive(false);
    if (trfGirlAnim) trfGirlAnim->gameObject()->SetActive(true);
    // Set ahead of the delayed slide, so the switch counts from this moment, 1.5 s before phase 2
    // starts to move.
    stepsDone_ = true;
    eng::Tween::DelayedCall(kPhaseDelay, [this] {
        LevelScript::Slide(trfPhase1.get(), trfPhase2.get(), kSlide);
    }).SetLink(*this);
    AdvanceHint();
}

void SPCLevel1_AllPhase::EndGame() {
    if (!LightsOutOpen()) return;
    // Set before the fade starts, so a second tap during its 1 s can't report the task twice.
    ended_ = true;
    if (sprRenderEndgame) {
        eng::Ref<SPCLevel1_AllPhase> self(this);
        eng::Tween::ColorTo(*sprRenderEndgame, kDark, kFade).OnComplete([self] {
            if (self) self->Done();
        });
    } else {
        Done();
    }
    if (sprRenderLight) eng::Tween::ColorTo(*sprRenderLight, ColorsGame::colClear, kFade);
}
