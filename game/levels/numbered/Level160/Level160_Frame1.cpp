/*
 * Turns an item's drop on its target into progress through the dough steps: the item checks its
 * step, tweens to its place, and an animation event or a per-frame update finishes the work. The
 * step moves on from different places: the flour and milk from their pour events, the eggs on the
 * arrival of the third, the beater from Update once progress reaches 1. A hasPlayed flag on each
 * item stops a second run, and tween callbacks hold an eng::Ref that they test, since the object
 * may be gone when they run. The beater feeds its progress to MixFlourNextStep, which starts
 * clearing the frame slightly before the end.
 */
#include "Level160_Frame1.h"

#include <algorithm>
#include <string>

#include "Level160_Shared.h"
#include "Level160_Frame2.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/EmojiControl.h"

namespace Level160 {

using Audio::TypeMusic;

// ---- flour ----

void Flour::Start() {
    DraggableObject::Start();
    // The bag's place in the scene becomes its home, where every failed drop and finished pour
    // sends it back.
    CachePos();
}

// Runs when a bag dropped in the wrong step is back home, undoing the full sprite that OnMouseDown
// put on.
void Flour::ShowEmptyBag() {
    if (animator) animator->SetEnabled(false);
    if (currentSpriteRenderer && spriteNoFlour) currentSpriteRenderer->SetSprite(spriteNoFlour);
}

void Flour::OnMouseDown() {
    // The base class makes its own checks, but its early return would not stop the sprite change
    // below, so the gate is tested here too.
    if (!Ready() || Pending()) return;
    DraggableObject::OnMouseDown();
    if (animator) animator->SetEnabled(false);
    if (currentSpriteRenderer && spriteFlour) currentSpriteRenderer->SetSprite(spriteFlour);
}

void Flour::OnReachedTarget() {
    eng::Ref<Flour> self(this);
    // When this is false, OwnStep has already started the return, so nothing more may move the
    // bag.
    if (!OwnStep(LevelState::Flour, [self] {
            if (self) self->ShowEmptyBag();
        }))
        return;
    if (hasPlayed) return;
    // Tested before hasPlayed is set, so a bag without a pouring place is not marked as played.
    if (!positionToAnimation) {
        eng::Log::Warning("Flour: positionToAnimation is not assigned on " + gameObject()->name);
        return;
    }
    hasPlayed = true;
    // A drag or return tween still running would pull against the move to the pouring place. The
    // collider then stays off until the bag is home, so it cannot be grabbed in mid-pour.
    StopTweens();
    SetOn(flourCollider, false);
    eng::Tween::MoveTo(*transform(), positionToAnimation->position(), moveDuration)
        .SetEase(moveEase)
        .SetLink(*gameObject())
        .OnComplete([self] {
            if (!self) return;
            // OnMouseDown switched the animator off, so it has to be on again before the trigger.
            // The pour's event then calls EventFlour::ChangeSpriteFlour.
            if (self->animator) self->animator->SetEnabled(true);
            Play(TypeMusic::FLOUR);
            if (self->animator) self->animator->SetTrigger("Action");
        });
}

// Shows the bowl's next stage and counts the pour. With three sprites and requiredCount 3, the
// pours show stages 0, 1 and 2, and the third raises count to 3 and starts the egg step. The list
// needs at least requiredCount sprites, because a pour past its end returns before counting.
void Flour::UpdateSpriteFlour() {
    if (count >= static_cast<int>(listFlourSpriteRenderer.size())) return;
    if (targetSpriteFlourDrop) targetSpriteFlourDrop->SetSprite(listFlourSpriteRenderer[count]);
    ++count;
    if (count == requiredCount) {
        Love();
        Step(LevelState::Eggs);
    }
}

void Flour::RevertToInitialPosition() {
    hasPlayed = false;
    eng::Ref<Flour> self(this);
    ReturnToOriginalPosition([self] {
        if (!self) return;
        // The bag can be dragged again only while a stage is left: with three sprites, after pours
        // one and two but not after the third.
        if (self->count < static_cast<int>(self->listFlourSpriteRenderer.size())) SetOn(self->flourCollider, true);
        if (self->currentSpriteRenderer && self->spriteNoFlour)
            self->currentSpriteRenderer->SetSprite(self->spriteNoFlour);
    });
}

void EventFlour::ChangeSpriteFlour() {
    if (!flour) return;
    flour->UpdateSpriteFlour();
    flour->RevertToInitialPosition();
}

// ---- eggs ----

void Egg::Start() {
    DraggableObject::Start();
    CachePos();
}

void Egg::OnMouseUp() {
    if (!Ready() || Pending()) return;
    // Between StartSpawn and SpawnEgg the bowl is still busy with the last egg. Another egg
    // released then goes home wherever it was dropped, since EggSpawn remembers a single egg and a
    // new arrival would replace it.
    if (eggSpawn && !eggSpawn->IsDone()) {
        ReturnToOriginalPosition();
        return;
    }
    DraggableObject::OnMouseUp();
}

void Egg::OnReachedTarget() {
    if (!OwnStep(LevelState::Eggs)) return;
    // The flag is not cleared again, so one egg adds at most one to the shared total and the step
    // needs kEggs separate eggs.
    if (hasPlayed) return;
    if (!eggManager || !eggManager->positionToAnimation) {
        eng::Log::Warning("Egg: eggManager is not assigned on " + gameObject()->name);
        return;
    }
    hasPlayed = true;
    StopTweens();
    eng::Ref<Egg> self(this);
    eng::Tween::MoveTo(*transform(), eggManager->positionToAnimation->position(), moveDuration)
        .SetEase(moveEase)
        .SetLink(*gameObject())
        .OnStart([self] {
            if (self) SetOn(self->eggCollider, false);
        })
        .OnComplete([self] {
            if (!self) return;
            EggManager* manager = self->eggManager.get();
            // Counted on arrival, not at the drop, so an egg still in flight does not end the
            // step.
            if (manager) ++manager->totalEggsBroken;
            if (self->currentSpriteEgg)
                eng::Tween::FadeTo(*self->currentSpriteEgg, 0, self->moveDuration).SetEase(self->moveEase);
            if (self->eggSpawn) {
                if (self->eggSpawn->animator) self->eggSpawn->animator->SetTrigger("Spawn");
                // Must be set before the animation's SpawnEgg event, which uses it to fade this
                // egg's shell and not an earlier one's.
                self->eggSpawn->egg = self.get();
            }
            for (auto& shell : self->listEggSpriteRenderer)
                if (shell) shell->gameObject()->SetActive(true);
            // The third arrival takes the total from 2 to 3 and opens the milk step without
            // waiting for its crack animation to end.
            if (manager && manager->totalEggsBroken >= kEggs) {
                Love();
                Step(LevelState::Milk);
            }
        });
}

// Called from EggSpawn::SpawnEgg once the bowl shows the new egg. A shell's older tween is killed
// first so that two fades do not write the same alpha.
void Egg::TurnOffEggShell() {
    for (auto& shell : listEggSpriteRenderer) {
        if (!shell) continue;
        eng::Tween::KillTarget(shell.get());
        eng::Tween::FadeTo(*shell, 0, fadeDuration).SetEase(fadeEase);
    }
    Play(TypeMusic::BREAK_EGG);
}

// Closes the gate that Egg::OnMouseUp reads; SpawnEgg opens it again.
void EggSpawn::StartSpawn() { isDone = false; }

void EggSpawn::SpawnEgg() {
    if (!spriteRenderer || !spawnEggPosition) {
        eng::Log::Warning("EggSpawn: spriteRenderer or spawnEggPosition is not assigned on " + gameObject()->name);
        return;
    }
    // One stage per egg: an egg beyond the last stage has nothing to show.
    if (Count < 0 || Count >= static_cast<int>(eggSprites.size())) {
        eng::Log::Warning("EggSpawn: no egg sprite left for egg " + std::to_string(Count + 1) + " on " +
                          gameObject()->name);
        return;
    }
    // Count is the index of the stage to show and rises afterwards: the first egg shows sprite 0
    // and leaves 1, the third shows sprite 2 and leaves 3.
    spriteRenderer->SetSprite(eggSprites[Count]);
    if (egg) egg->TurnOffEggShell();
    isDone = true;
    ++Count;
}

// ---- milk ----

void Milk::Start() {
    DraggableObject::Start();
    CachePos();
}

void Milk::OnMouseDown() {
    if (!Ready() || Pending()) return;
    DraggableObject::OnMouseDown();
}

void Milk::OnReachedTarget() {
    if (!OwnStep(LevelState::Milk)) return;
    if (hasPlayed) return;
    if (!positionToAnimation) {
        eng::Log::Warning("Milk: positionToAnimation is not assigned on " + gameObject()->name);
        return;
    }
    hasPlayed = true;
    StopTweens();
    SetOn(milkCollider, false);
    eng::Ref<Milk> self(this);
    auto seq = eng::Sequence::Create();
    // Join runs the turn alongside the move, so both end together after moveDuration.
    // FastBeyond360 turns by the angle as given, not by the shorter way round.
    seq.Append(eng::Tween::MoveTo(*transform(), positionToAnimation->position(), moveDuration).SetEase(moveEase))
        .Join(eng::Tween::RotateTo(*transform(), targetRotation, moveDuration, eng::RotateMode::FastBeyond360)
                  .SetEase(moveEase))
        .OnComplete([self] {
            if (!self) return;
            if (self->spriteRenderer) self->spriteRenderer->SetSortingOrder(9);
            Play(TypeMusic::MILK);
            if (self->animator) self->animator->SetTrigger("Action");
        });
    // The sequence takes the transform as its target, so a kill by that target reaches it, and the
    // link ends it with the object.
    seq.SetTarget(transform()).SetLink(*gameObject());
}

void Milk::TurnOnSpriteMilk() {
    if (!targetMilkFlourDrop) {
        eng::Log::Warning("Milk: targetMilkFlourDrop is not assigned on " + gameObject()->name);
        return;
    }
    // The milk has a single pour, so showing it in the bowl completes the step at once.
    targetMilkFlourDrop->gameObject()->SetActive(true);
    Love();
    Step(LevelState::EggBeater);
}

void Milk::RevertToInitialPosition() {
    hasPlayed = false;
    eng::Ref<Milk> self(this);
    eng::Tween::RotateTo(*transform(), {0, 0, 0}, moveDuration)
        .SetEase(moveEase)
        .SetDelay(0.2f)
        .SetLink(*gameObject())
        .OnComplete([self] {
            if (self) self->ReturnToOriginalPosition();
        });
}

// The carton is not sent home after pouring: it waits 0.2 s, turns upright in 0.25 s, then slides
// off to the right with a further 0.25 s delay.
void EventWaterDrop::Action() {
    if (!milk) return;
    milk->TurnOnSpriteMilk();
    eng::Ref<Milk> m = milk;
    eng::Tween::RotateTo(*milk->transform(), {0, 0, 0}, 0.25f)
        .SetDelay(0.2f)
        .SetLink(*milk->gameObject())
        .OnComplete([m] {
            if (m) m->MoveGetOut(DraggableObject::MoveDirection::Right, 0.25f);
        });
}

// ---- the beater ----

void EggBeater::Start() {
    DraggableObject::Start();
    CachePos();
}

// The value is seconds per leg, so a larger one is slower. The floor of 0.001 keeps zero or
// negative input from giving a leg no duration.
void EggBeater::SetPathSpeed(float seconds) { pathSpeed = std::max(0.001f, seconds); }

void EggBeater::OnReachedTarget() {
    if (!OwnStep(LevelState::EggBeater)) return;
    if (hasPlayed) return;
    hasPlayed = true;
    StopTweens();
    eng::Ref<EggBeater> self(this);
    // Without a beating place the beater stays where it was dropped and still goes on to Action.
    const eng::Vector3 to = positionToAnimation ? positionToAnimation->position() : transform()->position();
    eng::Tween::MoveTo(*transform(), to, moveDuration)
        .SetEase(moveEase)
        .SetLink(*gameObject())
        .OnStart([self] {
            if (self) SetOn(self->eggBeaterCollider, false);
        })
        .OnComplete([self] {
            if (self) self->Action();
        });
}

// Arms Update, which does nothing until the beater has arrived, and starts the beating from zero.
void EggBeater::Action() {
    isCheckStartAction = true;
    progress = 0;
    hasLoggedProgress = false;
    if (currentSpriteEggBeater) {
        currentSpriteEggBeater->SetSortingOrder(originalSortingOrder);
        if (eggBeaterSprite) currentSpriteEggBeater->SetSprite(eggBeaterSprite);
    }
}

void EggBeater::Update() {
    if (!isCheckStartAction) return;
    const float dt = eng::Time::deltaTime();
    bool held = false;
    eng::Vector2 input{0, 0};
    if (eng::Input::MouseButtonHeld()) {
        held = true;
        input = eng::Vector2(eng::Input::MousePosition());
    } else if (eng::Input::TouchCount() > 0) {
        const eng::Touch t = eng::Input::GetTouch(0);
        held = t.phase == eng::TouchPhase::Moved || t.phase == eng::TouchPhase::Stationary;
        input = t.position;
    }
    // Beating holds the screen anywhere, so it waits like every press of
    // the level while the game is held or a popup is up.
    if (held && PendingAction()) held = false;

    // Letting go stops the path but keeps progress and currentPathIndex, so the next hold carries
    // on from there.
    if (!held) {
        isInputMoving = false;
        lastInputPosition = {0, 0};
        if (moveMode == PathMoveMode::HoldAndDragToMove && dragStopTimer > 0) dragStopTimer -= dt;
        if (pathSequence.IsActive()) StopPathSequence();
        return;
    }
    // A last position of (0, 0) means there is no earlier sample. Without this test a first touch
    // at (400, 300) would count as a 500 pixel move, far over the default threshold of 5.
    if (lastInputPosition.x * lastInputPosition.x + lastInputPosition.y * lastInputPosition.y >= 1e-10f)
        isInputMoving = eng::Vector2::Distance(input, lastInputPosition) > dragThreshold;
    lastInputPosition = input;

    if (moveMode == PathMoveMode::HoldAndDragToMove) {
        if (isInputMoving) {
            dragStopTimer = dragStopGracePeriod;
        } else if (dragStopTimer > 0) {
            // In this mode a finger at rest keeps beating until the grace time runs out. With 0.15
            // s and frames of 0.02 s, eight still frames go on beating and the ninth stops the
            // path.
            dragStopTimer -= dt;
        } else {
            if (pathSequence.IsActive()) StopPathSequence();
            return;
        }
    }
    // Once beating is complete a finger still held down must not restart the path, which would
    // fight the return home.
    if (hasLoggedProgress) {
        if (pathSequence.IsActive()) StopPathSequence();
        return;
    }
    if (!pathSequence.IsActive()) StartPathSequence();
    PlayContinuous(TypeMusic::EGG_BEATER);
    // Progress grows only while a path runs, so paths needs at least one entry for the step to be
    // completed.
    if (!pathSequence.IsActive()) return;

    if (progress >= 1) return;
    // At the default 0.35 per second, a full beating takes about 2.9 s of holding. The clamp makes
    // the last value exactly 1.
    progress = std::clamp(progress + progressRate * dt, 0.0f, 1.0f);
    if (mixFlourNextStep) mixFlourNextStep->MixFlour(progress);
    if (progress < 1) return;
    hasLoggedProgress = true;
    eng::Log::Info("[EggBeater] Complete! Progress reached 1 for " + gameObject()->name);
    // The path has to be stopped before the delayed return below, as both move the same transform.
    StopPathSequence();
    StopTweens();
    Love();
    Step(LevelState::DropMixing);
    eng::Ref<EggBeater> self(this);
    eng::Tween::DelayedCall(kReturnAfter, [self] {
        if (!self) return;
        eng::Ref<MixFlourNextStep> mix = self->mixFlourNextStep;
        self->ReturnToOriginalPosition([mix] {
            if (mix) mix->NextStep();
        });
    }, false).SetLink(*this);
}

// Builds one full loop starting after the last point reached. With four points and index 0 it
// visits 1, 2, 3, 0, taking 2 s at 0.5 s per leg. The initial index of -1 is treated as 0.
void EggBeater::StartPathSequence() {
    if (paths.empty()) return;
    StopPathSequence();
    const int n = static_cast<int>(paths.size());
    if (currentPathIndex < 0 || currentPathIndex >= n) currentPathIndex = 0;
    const int start = currentPathIndex;
    // Limited again because pathSpeed is a public field and can be set without SetPathSpeed.
    const float leg = std::max(0.001f, pathSpeed);
    eng::Ref<EggBeater> self(this);
    auto seq = eng::Sequence::Create();
    for (int k = 1; k <= n; ++k) {
        const int index = (start + k) % n;
        eng::Transform* point = paths[index].get();
        const eng::Vector3 to = point ? point->position() : transform()->position();
        seq.Append(eng::Tween::MoveTo(*transform(), to, leg).SetEase(moveEase)).AppendCallback([self, index] {
            // Stored only when a leg is finished: stopped between points 1 and 2, the beater keeps
            // index 1 and heads for 2 next time.
            if (self) self->currentPathIndex = index;
        });
    }
    seq.OnComplete([self] {
        if (!self || !self->isCheckStartAction) return;
        // Holding alone repeats the loop in HoldToMove; the drag mode also needs movement or grace
        // time left.
        if (self->moveMode == PathMoveMode::HoldToMove || self->isInputMoving || self->dragStopTimer > 0)
            eng::Tween::DelayedCall(0.01f, [self] {
                if (self) self->StartPathSequence();
            }, false).SetLink(*self);
    });
    seq.SetLink(*gameObject());
    pathSequence = seq;
    // With the collider off, a press on the beater is read by Update as beating and does not begin
    // a new drag.
    SetOn(eggBeaterCollider, false);
}

void EggBeater::StopPathSequence() {
    pathSequence.Kill();
    // An empty handle reads as inactive, which is how Update knows that a path may be started.
    pathSequence = {};
    StopTweens();
}

// ---- mixing and leaving the frame ----

void MixFlourNextStep::MixFlour(float value) {
    // Asked for every beating frame: each fade replaces the one before.
    const auto fade = [this](const eng::Ref<eng::SpriteRenderer>& r, float alpha) {
        if (!r) return;
        eng::Tween::KillTarget(r.get());
        eng::Tween::FadeTo(*r, alpha, mixDuration).SetEase(eng::Ease::Linear);
    };
    // The mixed dough's opacity follows progress, 0.4 giving alpha 0.4, while the loose flour and
    // the egg fade right out from the first beating frame.
    fade(flourBeforeMixRenderer, 0);
    fade(flourMixedSprite, value);
    fade(eggBreakSpriteRenderer, 0);
    // Several frames can pass the threshold, such as 0.992, 0.998 and 1, so the flag lets only the
    // first schedule MoveOut.
    if (value < kMoveOutAt || isCheckMoveOut) return;
    isCheckMoveOut = true;
    eng::Ref<MixFlourNextStep> self(this);
    eng::Tween::DelayedCall(0.2f, [self] {
        if (self) self->MoveOut();
    }).SetLink(*this);
}

void MixFlourNextStep::MoveOut() {
    // The zeros for distance and speed ask for the configured defaults.
    if (eggParent) eggParent->MoveLeft(0, 0, 0);
    if (flourParent) flourParent->MoveLeft(0, 0, 0);
    // BowlBack is the mover of the group and bowlBack the draggable item; BakingMold and
    // bakingMold differ in the same way.
    if (BowlBack) {
        eng::Ref<MixFlourNextStep> self(this);
        BowlBack->MoveUp(7.25f, 10, 0.2f, [self] {
            if (!self) return;
            if (self->milkDropObject) self->milkDropObject->SetActive(false);
            // Detached with its world position kept, so the towel stays in place when its former
            // parent moves later.
            if (self->towel) self->towel->SetParent(nullptr, true);
            if (self->spriteMaskFlourDropMix) self->spriteMaskFlourDropMix->frontSortingOrder = 101;
            // The home position is cached only after the slide of 7.25 units, about 0.7 s at speed
            // 10. Taken earlier, it would send a missed drop back to a point on the way.
            if (self->bowlBack) self->bowlBack->CachePos();
        });
    }
    if (bowlBack) bowlBack->SetStateCollider(true);
    if (BakingMold) {
        // The namespace is needed because the member BakingMold hides the class of the same name
        // here.
        eng::Ref<Level160::BakingMold> mold = bakingMold;
        BakingMold->MoveUp(14.25f, 14, 0, [mold] {
            if (mold) mold->CachePos();
        });
    }
    if (currentSpriteRenderer && defaultSrite) currentSpriteRenderer->SetSprite(defaultSrite);
    if (eggBeater) eggBeater->MoveGetOut(DraggableObject::MoveDirection::Right, 0.1f);
}

// Runs when the beater is back home and only shows the love reaction; EggBeater::Update has
// already moved the step to DropMixing.
void MixFlourNextStep::NextStep() {
    if (EmojiControl::Instance) EmojiControl::Instance->OnLove();
}

}  // namespace Level160
