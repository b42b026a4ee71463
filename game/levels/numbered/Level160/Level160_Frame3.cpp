/*
 * Takes the cake from its first cream to the closing scene, one LevelState at a time.
 * Strawberries, candy, ribbons and candle each check the current step, latch hasPlayed so that
 * they count once, and help move the step on. Cream works differently: holding a piping bag
 * enables the scratch sheet through CratchManager, and the sheet's meter reports to the bag until
 * it reads zero. The VaniCream2 step needs no sheet and reveals sprites near the bag's tip
 * instead. The candle starts a chain of tweens in DoneGame that ends by completing the level.
 */
#include "Level160_Frame3.h"

#include <cmath>
#include <limits>

#include "Level160_Shared.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/levels/numbered/common/LevelMechanics.h"
#include "game/toolkit/EraseProgress.h"
#include "game/toolkit/Rubsheet.h"
#include "game/toolkit/RubsheetManager.h"

namespace Level160 {

using Audio::TypeMusic;

// ---- the cream surfaces ----

void CreamCard::Start() {
    // The sheet is filled before the meter is reset and updated, so the first reading is of a full
    // sheet, and both are put in the same Restore mode. PipingMove takes a reading of zero or less
    // as finished.
    auto* sheet = GetComponent<RubsheetAsset::Rubsheet>();
    if (!sheet) return;
    sheet->SetMode(RubsheetAsset::Rubsheet::ScratchMode::Restore);
    sheet->FillInstantly();
    sheet->isFirstFrame = false;
    if (auto* meter = GetComponent<RubsheetAsset::EraseProgress>()) {
        meter->scratchMode = RubsheetAsset::Rubsheet::ScratchMode::Restore;
        meter->ResetProgress();
        meter->UpdateProgress();
    }
}

namespace Managers {

RubsheetAsset::RubsheetManager* CratchManager::RubsheetManager() const { return rubsheetManager.get(); }

void CratchManager::MarkCardAsInitialized() {
    // The latch is set only once a card was there to mark, so a call that comes too early can be
    // repeated.
    if (hasMarkedCardInitialized || !rubsheetManager || !rubsheetManager->Card) return;
    rubsheetManager->Card->isFirstFrame = false;
    hasMarkedCardInitialized = true;
}

void CratchManager::EnableRubsheetForExternalDrag() {
    if (!rubsheetManager || !rubsheetManager->Card) return;
    MarkCardAsInitialized();
    rubsheetManager->Card->SetEnabled(true);
    // Set before the event is raised, so listeners find the mode already in place. Disabling
    // neither changes the mode back nor raises an event.
    currentMode = ScratchMode::Draw;
    OnModeActivated.Invoke();
}

void CratchManager::DisableRubsheetForExternalDrag() {
    if (rubsheetManager && rubsheetManager->Card) rubsheetManager->Card->SetEnabled(false);
}

}  // namespace Managers

// Only the reference is swapped: from here on enabling and disabling act on the new manager's
// card. The meter passed in is not used.
void TransitionScrath::Transition(RubsheetAsset::EraseProgress*) {
    if (scratchManager) scratchManager->rubsheetManager = rubsheetManagerUp;
}

// ---- the piping bags ----

bool PipingMove::IsCorrectState() const {
    // VaniCream2 does not count here: in that step the bag leaves the sheet alone and OnMouseDrag
    // reveals sprites.
    return (pipingType == PipingType::Vani && IsStep(LevelState::VaniCream)) ||
           (pipingType == PipingType::Socola && IsStep(LevelState::SocolateCream));
}

// Reads the current step, so it must be called before the step changes. The path is VaniCream,
// SocolateCream, VaniCream2, StrawberryTopping; the Vani bag works twice, and the step tells its
// second turn from its first.
LevelState PipingMove::NextState() const {
    if (pipingType == PipingType::Socola) return LevelState::VaniCream2;
    if (IsStep(LevelState::VaniCream2)) return LevelState::StrawberryTopping;
    return LevelState::SocolateCream;
}

void PipingMove::Start() {
    DraggableObject::Start();
    if (scratchManager) scratchManager->DisableRubsheetForExternalDrag();
}

// Needs activeEraseProgress still set, so callers clear that pointer afterwards. Zeroing the token
// makes a repeated call do nothing.
void PipingMove::Unsubscribe() {
    if (activeEraseProgress && progressToken_) activeEraseProgress->OnProgress.Unsubscribe(progressToken_);
    progressToken_ = eng::EventToken{0};
}

void PipingMove::OnMouseDown() {
    if (!Ready()) return;
    // Comes before the step test, so the base class handles the press in any step, while the sheet
    // wakes only in the bag's own.
    DraggableObject::OnMouseDown();
    if (!IsCorrectState()) return;
    if (scratchManager) scratchManager->EnableRubsheetForExternalDrag();
    if (!eraseProgress) return;
    // Dropping the old subscription first keeps a second press from having each reading handled
    // twice.
    Unsubscribe();
    activeEraseProgress = eraseProgress;
    progressToken_ = activeEraseProgress->OnProgress.Subscribe(*this, &PipingMove::HandleEraseProgress);
}

void PipingMove::OnMouseDrag() {
    if (!Ready()) return;
    DraggableObject::OnMouseDrag();
    if (IsStep(LevelState::VaniCream2)) CheckAndRevealSprites();
}

void PipingMove::OnMouseUp() {
    if (!Ready()) return;
    DraggableObject::OnMouseUp();
    if (!IsCorrectState()) return;
    if (scratchManager) scratchManager->DisableRubsheetForExternalDrag();
    if (activeEraseProgress) {
        Unsubscribe();
        activeEraseProgress = nullptr;
    }
}

void PipingMove::HandleEraseProgress(float progress) {
    // Readings that arrive after the step has moved on are ignored. Otherwise 0.4 just plays the
    // sound, while 0 finishes the step.
    if (!IsCorrectState() || isTransitioned) return;
    PlayContinuous(TypeMusic::QUET_KEM);
    if (progress > 0) return;
    // Set before Step, so a reading raised during the step change cannot advance the level twice.
    isTransitioned = true;
    char buf[64];
    std::snprintf(buf, sizeof buf, "[PipingMove] Erase progress: %.3g", progress);
    eng::Log::Info(buf);
    Love();
    Step(NextState());
}

void PipingMove::OnReachedTarget() {
    if (!IsCorrectState()) {
        if (LevelStateManager* s = Steps()) s->TriggerAngry();
        ReturnToOriginalPosition();
        return;
    }
    // With nowhere to slide to, the bag goes back without the angry reaction.
    if (!positionToAnimation) {
        ReturnToOriginalPosition();
        return;
    }
    if (hasPlayed) return;
    hasPlayed = true;
    StopTweens();
    eng::Ref<PipingMove> self(this);
    eng::Tween::MoveTo(*transform(), positionToAnimation->position(), moveDuration)
        .SetEase(moveEase)
        .SetLink(*gameObject())
        .OnStart([self] {
            if (!self) return;
            // From the start of the slide the sheet is off and the meter is dropped, so the bag's
            // automatic movement neither draws nor finishes the step.
            SetOn(self->animationCollider, false);
            if (self->scratchManager) self->scratchManager->DisableRubsheetForExternalDrag();
            self->Unsubscribe();
            self->activeEraseProgress = nullptr;
        })
        .OnComplete([self] {
            if (self) SetOn(self->animationCollider, true);
        });
}

void PipingMove::CheckAndRevealSprites() {
    if (!revealCheckTransform || spriteRenderersToReveal.empty()) return;
    // Fits the flags to the list on first use, since they start out unsized.
    if (hasRevealedSprite.size() != spriteRenderersToReveal.size())
        hasRevealedSprite.assign(spriteRenderersToReveal.size(), false);
    const eng::Vector3 tip = revealCheckTransform->position();
    for (size_t i = 0; i < spriteRenderersToReveal.size(); ++i) {
        if (hasRevealedSprite[i] || !spriteRenderersToReveal[i]) continue;
        const eng::Vector3 p = spriteRenderersToReveal[i]->transform()->position();
        // Depth is left out, so sprites on other z layers can still be reached. A distance equal
        // to revealDistance does not count.
        if (eng::Vector2::Distance({tip.x, tip.y}, {p.x, p.y}) >= revealDistance) continue;
        PlayContinuous(TypeMusic::QUET_KEM);
        Reveal(i);
    }
}

void PipingMove::Reveal(size_t i) {
    eng::SpriteRenderer* sr = spriteRenderersToReveal[i].get();
    // Flag and count change as the fade starts, so the next drag event passes this sprite over.
    // The count is compared with the whole list, so every entry must be set for the step to
    // finish.
    hasRevealedSprite[i] = true;
    ++revealedCount;
    eng::Transform* t = sr->transform();
    // Ends earlier tweens on this transform that could work against the growth from 0.2 to 1.
    eng::Tween::KillTarget(t);
    eng::Color c = sr->color();
    c.a = 0;
    sr->SetColor(c);
    t->SetLocalScale({0.2f, 0.2f, 0.2f});
    eng::Ref<PipingMove> self(this);
    auto seq = eng::Sequence::Create();
    seq.Append(eng::Tween::FadeTo(*sr, 1, revealDuration)).Join(eng::Tween::ScaleTo(*t, 1, revealDuration));
    // The target is the bag's object and not the sprite's, so OnDestroy can stop all running
    // reveals with one call.
    seq.SetTarget(gameObject()).SetLink(*gameObject()).OnComplete([self] {
        if (!self) return;
        // The first fade to end with the count full moves the step on. With three sprites, if the
        // third is touched before the second has faded in, the second's end sees 3 and resets the
        // count; the third's end then sees 0 and returns.
        if (self->revealedCount < static_cast<int>(self->spriteRenderersToReveal.size())) return;
        eng::Log::Info("[PipingMove] All VaniCream2 sprites revealed! Transitioning to next state.");
        self->hasRevealedSprite.clear();
        self->revealedCount = 0;
        Love();
        Step(self->NextState());
    });
}

void PipingMove::OnDestroy() {
    // Without this the meter would keep a subscription to a destroyed bag.
    Unsubscribe();
    eng::Tween::KillTarget(gameObject());
}

// ---- strawberries ----

void Strawberry::OnMouseUp() {
    // The base release is not called; the strawberry looks for its own place, the nearest free
    // one.
    if (!Ready() || Pending()) return;
    PosFinalStrawberry* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    const eng::Vector3 at = transform()->position();
    for (auto& place : possibleTargets) {
        // A place with a child is taken, because OnReachedTarget parents the landed strawberry to
        // it. With a threshold of 1, a taken place at 0.5 and a free one at 0.8, the free one
        // wins.
        if (!place || place->transform()->childCount() > 0) continue;
        const float d = eng::Vector3::Distance(at, place->transform()->position());
        if (d < bestDistance) {
            bestDistance = d;
            best = place.get();
        }
    }
    if (best && bestDistance < config->DistanceThreshold) {
        targetPosition = best->transform();
        // Given before the step is checked; if OnReachedTarget refuses the drop, it resets the
        // order.
        if (spriteRenderer) spriteRenderer->SetSortingOrder(best->SortingOrder());
        OnReachedTarget();
        return;
    }
    if (spriteRenderer) spriteRenderer->SetSortingOrder(originalSortingOrder);
    ReturnToOriginalPosition();
    Play(TypeMusic::THA_DO_VAT);
}

void Strawberry::OnReachedTarget() {
    if (!IsStep(LevelState::StrawberryTopping)) {
        if (LevelStateManager* s = Steps()) s->TriggerAngry();
        ResetSortingOrder();
        ReturnToOriginalPosition();
        return;
    }
    if (hasPlayed || !targetPosition) return;
    hasPlayed = true;
    // One count shared by all strawberries, raised at the drop but tested on landing.
    ++totalStrawberriesPlaced;
    StopTweens();
    if (shadow) shadow->SetActive(false);
    eng::Ref<Strawberry> self(this);
    eng::Ref<eng::Transform> place = targetPosition;
    eng::Tween::MoveTo(*transform(), place->position(), moveDuration)
        .SetEase(moveEase)
        .SetLink(*gameObject())
        .OnStart([self] {
            if (self) SetOn(self->collider, false);
        })
        .OnComplete([self, place] {
            if (!self) return;
            // Keeps the world position, so the strawberry does not jump, and marks the place as
            // taken for later drops.
            if (place) self->transform()->SetParent(place.get(), true);
            PlayContinuous(TypeMusic::THA_DO_VAT);
            if (totalStrawberriesPlaced == self->requiredStrawberryCount) {
                Love();
                Step(LevelState::Candy);
            }
        });
}

// ---- candy ----

void BoxCandy::Start() {
    DraggableObject::Start();
    if (CandySpriteRenderer) originalSortingOrderCandy = CandySpriteRenderer->sortingOrder();
}

void BoxCandy::OnMouseDown() {
    if (!Ready()) return;
    DraggableObject::OnMouseDown();
    if (CandySpriteRenderer) CandySpriteRenderer->SetSortingOrder(dragSortingOrder + 2);
}

void BoxCandy::OnReachedTarget() {
    eng::Ref<BoxCandy> self(this);
    // The callback handed to OwnStep puts back the candy's order, which OnMouseDown raised apart
    // from the box's own.
    if (!OwnStep(LevelState::Candy, [self] {
            if (self && self->CandySpriteRenderer)
                self->CandySpriteRenderer->SetSortingOrder(self->originalSortingOrderCandy);
        }))
        return;
    if (hasPlayed) return;
    hasPlayed = true;
    StopTweens();
    const eng::Vector3 to = movePosition ? movePosition->position() : transform()->position();
    eng::Tween::MoveTo(*transform(), to, moveDuration)
        .SetEase(moveEase)
        .SetLink(*gameObject())
        .OnStart([self] {
            if (!self) return;
            SetOn(self->collider, false);
            // The candy leaves the box and shows at its target as the move starts; the step waits
            // until the move ends.
            if (self->CandySpriteRenderer) self->CandySpriteRenderer->SetEnabled(false);
            if (self->targetSpriteRenderer) self->targetSpriteRenderer->SetActive(true);
        })
        .OnComplete([] {
            PlayContinuous(TypeMusic::THA_DO_VAT);
            Love();
            Step(LevelState::Ribbons);
        });
}

// ---- ribbons ----

void Ribbon::OnMouseDown() {
    if (!Ready() || Pending()) return;
    DraggableObject::OnMouseDown();
}

void Ribbon::OnReachedTarget() {
    if (!OwnStep(LevelState::Ribbons)) return;
    if (hasPlayed) return;
    hasPlayed = true;
    // The hasPlayed test above keeps one ribbon from being counted twice. The swap is immediate,
    // without a tween.
    ++totalRibbonsPlaced;
    StopTweens();
    SetOn(collider, false);
    if (currentSpriteRenderer) currentSpriteRenderer->SetEnabled(false);
    if (targetObject) targetObject->SetActive(true);
    if (totalRibbonsPlaced == requiredRibbonCount) {
        Love();
        Step(LevelState::Candle);
        // Despite this message the level goes on: the candle step has just begun.
        eng::Log::Info("[Game] COMPLETE! Congratulations!");
    }
    PlayContinuous(TypeMusic::THA_DO_VAT);
}

// ---- the candle ----

void Candle::OnReachedTarget() {
    if (!OwnStep(LevelState::Candle)) return;
    if (hasPlayed) return;
    hasPlayed = true;
    StopTweens();
    SetOn(collider, false);
    // The method runs on after the object is switched off, and the closing scene belongs to
    // another component, so it does not need the candle active.
    gameObject()->SetActive(false);
    if (targetObject) targetObject->SetActive(true);
    Step(LevelState::Complete);
    if (playDoneGame) playDoneGame->PlayDoneGame();
    PlayContinuous(TypeMusic::THA_DO_VAT);
}

// ---- the closing scene ----

namespace Components::Frame3 {

void Character::Init() {
    transform()->SetPosition({transform()->localPosition().x, kStartY, 0});
}

// The scene hangs on a chain: the cake's move leads to FadeIn, the finished-cake fade leads to
// Characters, and that completes the level. Cake and SRCakeDoneGame therefore have to be set.
void DoneGame::PlayDoneGame() {
    if (Tray) Tray->MoveLeft(100, 14, 0);
    // Read before the cake starts moving, so the background goes to the cake's old x and not to
    // kCakeAt.
    const float cakeX = Cake ? Cake->position().x : 0;
    eng::Ref<DoneGame> self(this);
    if (Cake)
        eng::Tween::MoveTo(*Cake, kCakeAt, 1).SetLink(*this).OnComplete([self] {
            if (self) self->FadeIn();
        });
    if (BackGround) eng::Tween::LocalMoveTo(*BackGround, {cakeX, kBackgroundY, 0}, 0.3f).SetLink(*this);
}

void DoneGame::FadeIn() {
    if (DecorSR) eng::Tween::FadeTo(*DecorSR, 1, 0.5f).SetLink(*this);
    if (!SRCakeDoneGame) return;
    eng::Ref<DoneGame> self(this);
    eng::Tween::FadeTo(*SRCakeDoneGame, 1, 0.5f)
        .SetLink(*this)
        .OnStart([self] {
            if (!self) return;
            // These fade out within 0.45 s while the finished cake takes 0.5 s to appear, so they
            // are gone just before it is fully visible.
            for (auto& sr : self->listSR)
                if (sr) eng::Tween::FadeTo(*sr, 0, 0.45f).SetLink(*self);
        })
        .OnComplete([self] {
            if (self) self->Characters();
        });
}

void DoneGame::Characters() {
    eng::Ref<DoneGame> self(this);
    bool first = true;
    for (Character* c : {character1.get(), character2.get()}) {
        if (!c) continue;
        // Placed at the start height before being shown, so the character is not seen at its old
        // place. The x read below then makes the move purely vertical.
        c->Init();
        c->gameObject()->SetActive(true);
        const float x = c->transform()->position().x;
        auto move = eng::Tween::MoveTo(*c->transform(), {x, kCharacterY, 0}, 0.95f).SetLink(*this);
        // The balloons wait for the first character that is set, so either one may be absent, and
        // they are switched on once.
        if (first)
            move.OnComplete([self] {
                if (!self) return;
                for (auto& b : self->listBalloons)
                    if (b) b->SetActive(true);
            });
        first = false;
    }
    // Called as the characters start to move, not after their 0.95 s.
    LevelMechanics::CompletedLevel();
}

}  // namespace Components::Frame3

}  // namespace Level160
