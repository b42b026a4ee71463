/*
 * Plays the level's reactions to finished steps. Most operations tween a dragged item to a fixed
 * pose, hide it and show a look-alike or a pour there, continuing through delayed calls and tween
 * callbacks. Operations given a touch run once per item and go on when LevelScript::Finished
 * accepts their list, which brings in the next stage, the next screen or the win. The references
 * set by the scene are the shared state, and cooked_ is the one flag kept here.
 */
#include "Level165_AllPhase.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/ColorsGame.h"
#include "game/core/LevelControl.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/LevelScript.h"

namespace {

using T = Level165_AllPhase::T;
// Many steps start a tween and a DelayedCall side by side with the same constant; the swap looks
// right because both last kStep.
constexpr float kStep = 0.2f, kLong = 0.5f, kSlide = 1, kFade = 0.25f;

void SetShown(const T& t, bool shown) {
    if (t) t->gameObject()->SetActive(shown);
}
// Slides to x 14.5 and keeps the object active, unlike SetShown(t, false).
void Away(const T& t, float time) {
    if (t) eng::Tween::MoveX(*t, Level165_AllPhase::kOut, time);
}
void ToX(const T& t, float x, float time) {
    if (t) eng::Tween::MoveX(*t, x, time);
}
void NextHint() {
    if (LevelControl* level = LevelControl::Instance.get()) level->UpdatePhase();
}

}  // namespace

// Does nothing at all unless both ends exist, so the dragged item isn't hidden without something
// to replace it.
void Level165_AllPhase::ActionTokPhase1() {
    if (!trfTokPhase1 || !trfTokEndPhase1) return;
    eng::Ref<Level165_AllPhase> self(this);
    eng::Tween::MoveTo(*trfTokPhase1, trfTokEndPhase1->position(), kStep).OnComplete([self] {
        if (!self) return;
        SetShown(self->trfTokEndPhase1, true);
        SetShown(self->trfTokPhase1, false);
    });
}

// Runs for 0.9 s: 0.2 to the pack's place, 0.2 to lift the block while the top flies off, 0.5 to
// lay it in the pot. The swap hangs on a delay, not on the first tween, so it still happens when
// the dragged item is missing.
void Level165_AllPhase::ActionNoodlePhase1() {
    if (trfNoodlePhase1) eng::Tween::MoveTo(*trfNoodlePhase1, {3.63f, 6.01f, 0}, kStep);
    eng::Ref<Level165_AllPhase> self(this);
    eng::Tween::DelayedCall(kStep, [self] {
        if (!self) return;
        SetShown(self->trfNoodlePhase1, false);
        SetShown(self->trfNoodle2Phase1, true);
        SetShown(self->trfNoodle3Phase1, true);
        Away(self->trfNoodle2TopPhase1, kStep);
        if (!self->trfNoodle3Phase1) return;
        eng::Tween::LocalMoveY(*self->trfNoodle3Phase1, 6, kStep).OnComplete([self] {
            if (!self) return;
            Away(self->trfNoodle2Phase1, kStep);
            if (!self->trfNoodle3Phase1) return;
            // Local to a holder at half scale standing at the pot {0, 3.7}, so {0.6, 1} comes to
            // {0.3, 4.2}. The lift to local y 6 before it likewise reaches 6.7.
            eng::Tween::LocalMoveTo(*self->trfNoodle3Phase1, {0.6f, 1, 0}, kLong);
            eng::Tween::LocalRotateTo(*self->trfNoodle3Phase1, {0, 0, 35}, kLong);
        });
    }).SetLink(*this);
}

void Level165_AllPhase::ActionOnionPhase1() {
    SetShown(trfOnionEndPhase1, true);
    SetShown(trfOnionPhase1, false);
}

// Tilts the item, swaps it for the bottle, takes the cap off and starts the pour; the rest waits
// for ActionEndAnimChillisaucePhase1. Without the cap the chain stops before the pour, and no
// sauce appears in the pot.
void Level165_AllPhase::ActionChillisaucePhase1() {
    if (trfChillisauce1Phase1) {
        eng::Tween::MoveTo(*trfChillisauce1Phase1, {1.419f, 5.869f, 0}, kStep);
        eng::Tween::LocalRotateTo(*trfChillisauce1Phase1, {0, 0, 96.636f}, kStep);
    }
    eng::Ref<Level165_AllPhase> self(this);
    eng::Tween::DelayedCall(kStep, [self] {
        if (!self) return;
        SetShown(self->trfChillisauce1Phase1, false);
        SetShown(self->trfChillisauce2Phase1, true);
        if (!self->trfChillisauce3Phase1) return;
        eng::Tween::LocalMoveTo(*self->trfChillisauce3Phase1, {-1.603f, -0.403f, 0}, kStep).OnComplete([self] {
            if (!self) return;
            Away(self->trfChillisauce3Phase1, kLong);
            SetShown(self->trfAnimChillisaucePhase1, true);
        });
    }).SetLink(*this);
}

void Level165_AllPhase::ActionEndAnimChillisaucePhase1() {
    SetShown(trfAnimChillisaucePhase1, false);
    SetShown(trfChillisauce4Phase1, true);
    Away(trfChillisauce2Phase1, kLong);
}

// Begins like the chilli sauce but has no step animation. The powder is shown along with the pack
// and tweened down after the corner comes off, and its landing sends the pack away: 0.2 + 0.2 +
// 0.5 s, then 0.5 to leave.
void Level165_AllPhase::ActionPowderPhase1() {
    if (trfPowder1Phase1) {
        eng::Tween::MoveTo(*trfPowder1Phase1, {1.419f, 5.869f, 0}, kStep);
        eng::Tween::LocalRotateTo(*trfPowder1Phase1, {0, 0, 96.636f}, kStep);
    }
    eng::Ref<Level165_AllPhase> self(this);
    eng::Tween::DelayedCall(kStep, [self] {
        if (!self) return;
        SetShown(self->trfPowder1Phase1, false);
        SetShown(self->trfPowder2Phase1, true);
        SetShown(self->trfPowder4Phase1, true);
        if (!self->trfPowder3Phase1) return;
        eng::Tween::LocalMoveTo(*self->trfPowder3Phase1, {-1.603f, -0.403f, 0}, kStep).OnComplete([self] {
            if (!self) return;
            Away(self->trfPowder3Phase1, kLong);
            if (!self->trfPowder4Phase1) return;
            eng::Tween::LocalMoveTo(*self->trfPowder4Phase1, {-0.452f, 0.9f, 0}, kLong).OnComplete([self] {
                if (self) Away(self->trfPowder2Phase1, kLong);
            });
        });
    }).SetLink(*this);
}

void Level165_AllPhase::ActionButtonPhase1() {
    if (cooked_) return;
    // Set before any animation, so Cooked() is true from the press on, not from the end of the
    // fades.
    cooked_ = true;
    SetShown(trfSmokePhase1, true);
    SetShown(trfPot1Phase1, false);
    SetShown(trfPot2Phase1, true);
    // Both liquids are needed: their fades carry the sequence, and without them the chopsticks'
    // stage wouldn't slide in.
    if (!renderInPot1Phase1 || !renderInPot2Phase1) return;
    eng::Ref<Level165_AllPhase> self(this);
    eng::Tween::ColorTo(*renderInPot1Phase1, ColorsGame::colClear, kFade).OnComplete([self] {
        if (!self || !self->renderInPot2Phase1) return;
        const eng::Color shown{1, 1, 1, 1};
        if (self->renderOnionInPotPhase1) eng::Tween::ColorTo(*self->renderOnionInPotPhase1, shown, kFade);
        for (const auto& tok : self->renderTokInPotPhase1)
            if (tok) eng::Tween::ColorTo(*tok, shown, kFade);
        // Water clears from 0 to 0.25 s, the broth from 0.25 to 0.5 while the cooked pieces
        // appear, and the slide takes until 1.5.
        eng::Tween::ColorTo(*self->renderInPot2Phase1, ColorsGame::colClear, kFade).OnComplete([self] {
            if (!self) return;
            ToX(self->trfPhase1_2, 0, kSlide);
            Away(self->trfBowl1Phase1, kSlide);
            Away(self->trfBowl2Phase1, kSlide);
        });
    });
}

void Level165_AllPhase::EndPhase1() {
    NextHint();
    // Leaves the finished screen in view for a second. The lambda uses this directly and relies on
    // SetLink to tie the call to the controller.
    eng::Tween::DelayedCall(1, [this] { LevelScript::Slide(trfPhase1.get(), trfPhase2.get()); }).SetLink(*this);
}

// Tilts the pad over the bowl and leaves it there, since garlic and ginger come next;
// EndAnimPhase2Ginger removes it.
void Level165_AllPhase::ActionPhase2Pad() {
    if (!trfPadPhase2) return;
    eng::Tween::MoveTo(*trfPadPhase2, {0.96f, 7.2f, 0.1f}, kStep);
    eng::Tween::LocalRotateTo(*trfPadPhase2, {0, 0, -130}, kStep);
}

void Level165_AllPhase::PourAfterMove(const T& item, eng::Vector3 at, const T& animation) {
    if (!item) return;
    eng::Tween::MoveTo(*item, at, kStep);
    // Copied because the parameters refer to the controller's fields, while the lambda runs later.
    T it = item, anim = animation;
    eng::Tween::DelayedCall(kStep, [it, anim] {
        SetShown(it, false);
        SetShown(anim, true);
    }).SetLink(*this);
}

void Level165_AllPhase::PourAfterTurn(const T& item, eng::Vector3 at, float angle, const T& animation) {
    if (!item) return;
    eng::Tween::MoveTo(*item, at, kStep);
    T it = item, anim = animation;
    // The turn and the move both last kStep, so the end of the turn also marks the arrival.
    eng::Tween::LocalRotateTo(*item, {0, 0, angle}, kStep).OnComplete([it, anim] {
        SetShown(it, false);
        SetShown(anim, true);
    });
}

void Level165_AllPhase::ActionPhase2Garlic() { PourAfterMove(trfGarlicPhase2, {1.39f, 6.87f, 0}, trfGarlicAnimPhase2); }
void Level165_AllPhase::ActionPhase2Ginger() { PourAfterMove(trfGingerPhase2, {1.39f, 6.87f, 0}, trfGingerAnimPhase2); }
void Level165_AllPhase::EndAnimPhase2Ginger() { Away(trfPadPhase2, kLong); }
void Level165_AllPhase::ActionPhase2Sauce() { PourAfterMove(trfSaucePhase2, {2.975f, 6.594f, 0}, trfSauceAnimPhase2); }

void Level165_AllPhase::EndAnimPhase2Sauce() {
    SetShown(trfSauce2Phase2, true);
    Away(trfSauceAnimPhase2, kLong);
}

void Level165_AllPhase::ActionPhase2Chilli() {
    PourAfterTurn(trfChilliPhase2, {0.882f, 6.04f, 0}, -101, trfChilliAnimPhase2);
}
void Level165_AllPhase::ActionPhase2Sesame() {
    PourAfterTurn(trfSesamePhase2, {-0.44f, 6.59f, 0}, -101, trfSesameAnimPhase2);
}
void Level165_AllPhase::ActionPhase2Spoon() { PourAfterMove(trfSpoonPhase2, {3.22f, 5.41f, 0}, trfSpoonAnimPhase2); }

// Runs after each dip. The last one activates the dipped pieces and swaps the dish for the bowl
// stage within the same screen.
void Level165_AllPhase::ActionPhase2Dimsum(TouchSpriteRenderer* touch) {
    if (!LevelScript::Finished(touchDimsumPhase2, touch)) return;
    for (const auto& t : touchDimsumInBowlPhase2)
        if (t) t->ActiveTrue();
    Away(trfDishPhase2, kSlide);
    ToX(trfPhase2_2, 0, kSlide);
}

void Level165_AllPhase::EndPhase2(TouchSpriteRenderer* touch) {
    if (!LevelScript::Finished(touchDimsumInBowlPhase2, touch)) return;
    NextHint();
    eng::Tween::DelayedCall(1, [this] { LevelScript::Slide(trfPhase2.get(), trfPhase3.get()); }).SetLink(*this);
}

void Level165_AllPhase::EndTouchPhase3(TouchSpriteRenderer* touch) {
    if (!LevelScript::Finished(touchPhase3, touch)) return;
    SetShown(trfBoxPhase3, false);
    SetShown(trfBox2Phase3, true);
    // Moved in local space, unlike Away; the plated pieces are its children and go along.
    if (trfDishPhase3) eng::Tween::LocalMoveX(*trfDishPhase3, kOut, kSlide);
    ToX(trfPhase3_2, 0, kSlide);
}

// Runs for each boxed piece; the level is won when the list is finished.
void Level165_AllPhase::CheckEnd(TouchSpriteRenderer* touch) {
    if (LevelScript::Finished(touchEnd, touch)) Done();
}
