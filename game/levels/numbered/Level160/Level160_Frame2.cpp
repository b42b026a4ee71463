/*
 * Drives the baking as a relay of colliders: the poured bowl switches on the mold's, the mold
 * inside the griller switches on the window's, the window switches on the start button's, and the
 * finished bake gives the mold its own back. Movement runs in tweens whose callbacks hand control
 * on, so the order of the stages lies in those callbacks and not in one controlling method. The
 * mold is dropped twice within the same CookCake step, and isCheckCooking tells the way in from
 * the way out.
 */
#include "Level160_Frame2.h"

#include "Level160_Shared.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/Module.h"

#include <algorithm>

namespace Level160 {

using Audio::TypeMusic;

namespace {
// Both helpers pass over an unset reference, so callers can hand them optional scene parts
// untested.
void Show(const eng::Ref<eng::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}
void Order(const eng::Ref<eng::SpriteRenderer>& r, int order) {
    if (r) r->SetSortingOrder(order);
}
}  // namespace

// ---- the bowl ----

void BowlBack::OnMouseDown() {
    if (!Ready() || Pending()) return;
    DraggableObject::OnMouseDown();
    // The dough goes one above the drag order and the front two above, so the front keeps covering
    // the dough: with a drag order of 50 they get 51 and 52.
    Order(spriteFlour, dragSortingOrder + 1);
    Order(bowl_fore, dragSortingOrder + 2);
}

void BowlBack::OnReachedTarget() {
    if (!OwnStep(LevelState::DropMixing)) return;
    if (hasPlayed) return;
    // Set before the move begins, so a second call during the slide cannot start another pour.
    hasPlayed = true;
    Show(shadow, false);
    StopTweens();
    eng::Ref<BowlBack> self(this);
    // With no pour point the bowl "moves" to where it already is, so the tween still runs and its
    // callbacks still start the pour.
    const eng::Vector3 to = positionToAnimation ? positionToAnimation->position() : transform()->position();
    eng::Tween::MoveTo(*transform(), to, 0.2f)
        .SetEase(eng::Ease::Linear)
        .SetLink(*gameObject())
        .OnStart([self] {
            if (!self) return;
            self->ResetSortingOrder();
            SetOn(self->collider, false);
        })
        .OnComplete([self] {
            if (!self) return;
            PlayContinuous(TypeMusic::DROP_MIXFLOUR);
            if (self->spriteFlour) self->spriteFlour->gameObject()->SetActive(false);
            if (self->bowl_fore) self->bowl_fore->gameObject()->SetActive(false);
            if (self->animator) self->animator->SetTrigger("Action");
        });
}

// The mold's collider and the CookCake step come in the same delayed call. With the collider on
// any earlier, the mold could be dropped while the step is still DropMixing, which BakingMold
// answers with TriggerAngry and a return.
void BowlBack::Action() {
    eng::Ref<BowlBack> self(this);
    eng::Tween::DelayedCall(kStepDelay, [self] {
        if (!self) return;
        if (self->bakingMold) SetOn(self->bakingMold->collider, true);
        if (LevelStateManager* s = Steps()) {
            s->TriggerLove();
            s->SetState(LevelState::CookCake);
        }
    }, false).SetLink(*this);
}

void BowlBack::SetStateCollider(bool on) { SetOn(collider, on); }

// The dough fades in over 0.2 s, so it has been fully visible for 0.3 s when the delayed call
// sends off the bowl and the towel. The step is not touched here; BowlBack::Action moves it on.
void EventBowlBack::SpawnFlour() {
    if (srBakingMoldEx) eng::Tween::FadeTo(*srBakingMoldEx, 1, 0.2f);
    eng::Ref<EventBowlBack> self(this);
    eng::Tween::DelayedCall(0.5f, [self] {
        if (!self) return;
        if (self->moveOutManager) self->moveOutManager->MoveRight(0, 0, 0);
        if (self->Towel) self->Towel->MoveLeft(0, 0, 0);
        if (self->microwaveOven) self->microwaveOven->MoveLeft(20, 16, 0);
    }).SetLink(*this);
}

// ---- the mold ----

void BakingMold::Start() {
    DraggableObject::Start();
    // Read before a drag raises the orders; BackFail and the placing inside the griller both rely
    // on these saved values.
    if (frontSpriteRenderer) originalSortingOrderFront = frontSpriteRenderer->sortingOrder();
    if (mixFlourSpriteRenderer) originalSortingOrdermixFlour = mixFlourSpriteRenderer->sortingOrder();
    OnPostMoveFail.Subscribe(*this, [this] { BackFail(); });
}

void BakingMold::OnMouseDown() {
    if (!Ready() || Pending()) return;
    DraggableObject::OnMouseDown();
    Order(mixFlourSpriteRenderer, dragSortingOrder + 1);
    Order(frontSpriteRenderer, dragSortingOrder + 2);
}

void BakingMold::BackFail() {
    Order(frontSpriteRenderer, originalSortingOrderFront);
    Order(mixFlourSpriteRenderer, originalSortingOrdermixFlour);
}

void BakingMold::OnReachedTarget() {
    LevelStateManager* steps = Steps();
    // A drop in another step leaves hasPlayed unset, so the mold can be tried again later.
    if (!steps || !steps->IsState(LevelState::CookCake)) {
        if (steps) steps->TriggerAngry();
        Order(frontSpriteRenderer, originalSortingOrderFront);
        ReturnToOriginalPosition();
        return;
    }
    if (hasPlayed) return;
    // Stays set through the whole bake, until Reset clears it for the way out.
    hasPlayed = true;
    StopTweens();
    eng::Ref<BakingMold> self(this);
    const eng::Vector3 to = positionToAnimation ? positionToAnimation->position() : transform()->position();
    eng::Tween::MoveTo(*transform(), to, 0.2f)
        .SetEase(eng::Ease::Linear)
        .SetLink(*gameObject())
        .OnStart([self] {
            if (self) SetOn(self->collider, false);
        })
        .OnComplete([self] {
            if (!self) return;
            // Reset does not clear this flag, so the drop after the bake skips this branch and
            // goes on to the code below it.
            if (!self->isCheckCooking) {
                // Inside the griller, behind its front.
                self->isCheckCooking = true;
                // The base takes the front's saved order, which has to be below 8 for the dough at
                // 8 and the front at 9 to lie over it.
                Order(self->currentSpriteRenderer, self->originalSortingOrderFront);
                Order(self->mixFlourSpriteRenderer, 8);
                Order(self->frontSpriteRenderer, 9);
                PlayContinuous(TypeMusic::THA_DO_VAT);
                SetOn(self->colliderWinDowGriller, true);
                return;
            }
            // Transition deactivates the mold's own object, but this callback is already running
            // and still plays the sound and moves the step on.
            if (self->soleInitNextFrame) self->soleInitNextFrame->Transition();
            PlayContinuous(TypeMusic::THA_DO_VAT);
            if (LevelStateManager* s = Steps()) {
                s->TriggerLove();
                s->SetState(LevelState::VaniCream);
            }
        });
}

void BakingMold::Reset() {
    hasPlayed = false;
    SetOn(collider, true);
}

// Runs at the dial's midpoint and again from CookDone; the second call leaves the same result.
void BakingMold::CookCake() {
    if (currentSpriteRenderer && cookSprite) currentSpriteRenderer->SetSprite(cookSprite);
    if (mixFlourSpriteRenderer) mixFlourSpriteRenderer->gameObject()->SetActive(false);
}

void BakingMold::SetCollider(bool on) { SetOn(collider, on); }

// ---- the griller ----

void GrillerBackState::OpenGriller() {
    Show(openGriller, true);
    Show(closeGriller, false);
}
void GrillerBackState::CloseGriller() {
    Show(openGriller, false);
    Show(closeGriller, true);
}

// Both places change together: one is where the drag has to end, the other where the mold then
// slides. The slide into the griller copied its end point when it began, so only the next drop is
// affected.
void TransitionBakingMold::TransitionBaking() {
    if (!bakingMold) return;
    bakingMold->SetTargetPosition(targetPosition.get());
    bakingMold->positionToAnimation = positionToAnimation;
}

// The mold's collider is off since its first drop, so its new target is in place before Reset lets
// it be dragged again.
void WindowGriller::OnMouseDown() {
    if (PendingAction()) return;
    if (startCooking) startCooking->TurnOnCollider();
    if (transitionBakingMold) transitionBakingMold->TransitionBaking();
    SetOn(collider, false);
    if (grillerBackState) grillerBackState->CloseGriller();
    Play(TypeMusic::THA_DO_VAT);
}

void StartCooking::TurnOnCollider() { SetOn(collider, true); }

void StartCooking::OnMouseDown() {
    if (PendingAction() || isCooing) return;
    // The button's collider stays on, so this flag is what keeps later presses from starting a
    // second swing.
    isCooing = true;
    if (grillerBack) grillerBack->SwingBtnGriller();
    PlayContinuous(TypeMusic::GRILLER_LOADING);
    Play(TypeMusic::THA_DO_VAT);
}

void GrillerBack::Start() {
    for (auto& light : listSpriteRenderers)
        if (light && spriteOff) light->SetSprite(spriteOff);
}

void GrillerBack::SwingBtnGriller() {
    if (!btnGriller) {
        eng::Log::Warning("GrillerBack: btnGriller is null, cannot perform SwingBtnGriller().");
        return;
    }
    // Read before the swing, so the second rotation ends exactly where the dial began.
    const eng::Vector3 e = btnGriller->localEulerAngles();
    const float d = rotateBackDuration;
    // Has to match the length of the sequence below, because the midpoint and the lights are timed
    // from it. With the default way back it is 0.15 + 0.5 + 0.6 = 1.25 s.
    const float total = kTurnTime + kPause + d;  // 0.65 + D
    eng::Ref<GrillerBack> self(this);
    auto seq = eng::Sequence::Create();
    seq.Append(eng::Tween::LocalRotateTo(*btnGriller, e + eng::Vector3(0, 0, kTurn), kTurnTime,
                                         eng::RotateMode::FastBeyond360)
                   .SetEase(eng::Ease::OutQuad))
        .AppendInterval(kPause)
        .Append(eng::Tween::LocalRotateTo(*btnGriller, e, d, eng::RotateMode::FastBeyond360)
                    .SetEase(eng::Ease::InOutQuad))
        .InsertCallback(total * 0.5f, [self] {
            if (!self) return;
            if (!self->bakingMold) {
                eng::Log::Warning("[GrillerBack] bakingMold is null - cannot call CookCake at midpoint.");
                return;
            }
            eng::Log::Info("[GrillerBack] Midpoint reached - calling bakingMold.CookCake()");
            self->bakingMold->CookCake();
        })
        .OnComplete([self] {
            if (self) self->CookDone();
        });
    seq.SetTarget(this).SetLink(*this);
    const size_t n = listSpriteRenderers.size();
    if (n > 0 && spriteOn)
        for (size_t i = 0; i < n; ++i) {
            eng::Ref<eng::SpriteRenderer> light = listSpriteRenderers[i];
            eng::SpritePtr on = spriteOn;
            // Light i comes on at (i + 1) / n of the total: four lights over 1.25 s change at
            // about 0.31, 0.63, 0.94 and 1.25 s, the last one as the dial gets back.
            eng::Tween::DelayedCall(total * static_cast<float>(i + 1) / static_cast<float>(n), [light, on] {
                if (light) light->SetSprite(on);
            }).SetLink(*this);
        }
}

void GrillerBack::CookDone() {
    eng::Log::Info("[GrillerBack] Cook Cake Done!");
    if (grillerBackState) grillerBackState->OpenGriller();
    if (sole) sole->MoveLeft(20, 14, 0);
    if (smokeCake) smokeCake->PlaySmokeRise({});
    // Comes before Reset turns the collider on, so the mold cannot be dragged off its place in the
    // griller before this call.
    if (bakingMold) bakingMold->CachePos();
    PlayContinuous(TypeMusic::GRILLER_DONE);
    if (bakingMold) {
        bakingMold->Reset();
        bakingMold->CookCake();
    }
}

// PlaySmokeRise divides by this value, so the lower bound matters: 0 becomes 0.1, which makes the
// smoke last ten times as long.
void SmokeCake::SetSpeed(float multiplier) { speedMultiplier = std::clamp(multiplier, 0.1f, 3.0f); }

void SmokeCake::PlaySmokeRise(Action onComplete) {
    if (spriteRenderers.empty()) {
        if (onComplete) onComplete();
        return;
    }
    for (size_t i = 0; i < spriteRenderers.size(); ++i) {
        eng::SpriteRenderer* sr = spriteRenderers[i].get();
        if (!sr) continue;
        eng::Transform* t = sr->transform();
        t->SetLocalScale({0, 0, 0});
        eng::Color c = sr->color();
        c.a = 0;
        sr->SetColor(c);
        const float delay = Module::EasyRandom(0.0f, 0.45f);
        const float T = Module::EasyRandom(1.0f, 5.0f) / speedMultiplier;
        const float f = Module::EasyRandom(0.1f, 0.85f);
        const float r = Module::EasyRandom(2.0f, 4.0f);
        auto seq = eng::Sequence::Create();
        // Local y falls by r while the scale grows from 0 to 1. Alpha peaks at T * f: with T = 2
        // and f = 0.25 the sprite fades in for 0.5 s and out for the other 1.5 s, ending together
        // with the movement.
        seq.Append(eng::Tween::LocalMoveY(*t, t->localPosition().y - r, T))
            .Join(eng::Tween::ScaleTo(*t, 1, T))
            .Join(eng::Tween::FadeTo(*sr, 1, T * f))
            .Insert(T * f, eng::Tween::FadeTo(*sr, 0, T - T * f));
        seq.SetDelay(delay).SetLink(*sr->gameObject());
        if (i + 1 == spriteRenderers.size() && onComplete) seq.OnComplete([onComplete] { onComplete(); });
    }
}

// ---- leaving the frame ----

void TrayCache::Start() { transform()->SetPosition({static_cast<float>(x), kY, 0}); }

void TrayCache::CachePos() {
    for (auto& item : items)
        if (item) item->CachePos();
}

void SoleInitNextFrame::Start() {
    if (currentSpriteRenderer && startSprite) currentSpriteRenderer->SetSprite(startSprite);
    const eng::Vector3 p = transform()->localPosition();
    transform()->SetLocalPosition({20, p.y, 0});
}

// The finished cake is the base with another sprite; the mold is only hidden, not attached to it.
void SoleInitNextFrame::Transition() {
    if (currentSpriteRenderer && CakeSoleSprite) currentSpriteRenderer->SetSprite(CakeSoleSprite);
    if (bakingMold) bakingMold->gameObject()->SetActive(false);
    if (Griller) Griller->MoveLeft(100, 14, 0);
    if (Tray) {
        // The callback holds the cache itself, so it does not depend on this component. The items'
        // positions are cached there and not in Start, when the tray still stands at its starting
        // x.
        eng::Ref<TrayCache> cache = trayCache;
        Tray->MoveLeft(20, 14, 0, [cache] {
            if (cache) cache->CachePos();
        });
    }
}

void BakingMoldSetPos::Start() { transform()->SetPosition({0, offsetY, 0}); }

void StateCollider::SetState(bool on) { SetOn(collider, on); }

}  // namespace Level160
