/*
 * Moves the level from carried pieces to threaded beads to the last placed piece. The three drag
 * classes share one pattern: a press stores the place, a move follows the pointer within
 * ReachArea, and a release tests the step and the distance, then snaps the object or flies it
 * back. Enabled flags are the gates between stages, since the mouse handlers return at once on a
 * switched-off component. Two separate counters, a static one for the pieces and StateManager's
 * for the beads, decide when the events pass control on.
 */
#include "HintStep_Carry.h"

#include <cmath>
#include <limits>

#include "HintStep_Shared.h"
#include "HintStep_Slots.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/EmojiControl.h"
#include "game/core/LevelCtrl.h"
#include "game/levels/numbered/common/LevelMechanics.h"
#include "game/toolkit/ReachArea.h"

namespace HintStep {

namespace {
void HintAdvance() {
    if (LevelCtrl::Instance) LevelCtrl::Instance->UpdatePhaseHint();
}
void Love() {
    if (EmojiControl::Instance) EmojiControl::Instance->OnLove();
}
// The pointer's world point at a depth through the level camera (the
// object's own place without one).
eng::Vector3 PointerAt(float depth, const eng::Transform& fallback) {
    eng::Camera* cam = LevelCamera();
    if (!cam) return fallback.position();
    const eng::Vector3 s = eng::Input::PointerScreenPos();
    return cam->ScreenToWorldPoint({s.x, s.y, depth});
}
float DepthOf(const eng::Transform& t) {
    eng::Camera* cam = LevelCamera();
    return cam ? cam->WorldToScreenPoint(t.position()).z : 10;
}
void Order(const eng::Ref<eng::SpriteRenderer>& r, int order) {
    if (r) r->SetSortingOrder(order);
}
}  // namespace

// ---- carrying ----

eng::Collider2D* MoveItemToDestination::Collider() const { return collider.get(); }

void MoveItemToDestination::OnCollider() {
    if (draggableItem && draggableItem->itemCollider) draggableItem->itemCollider->SetEnabled(true);
}

void MoveItemToDestination::Awake() {
    // Every piece wakes with the scene before any starts: the run's counts
    // start again here.
    totalItems = 0;
    movedItems = 0;
}

void MoveItemToDestination::Start() {
    stored_ = transform()->position();
    if (spriteRenderer) order_ = spriteRenderer->sortingOrder();
    // Counted here and not in Awake, where the reset of a later piece would wipe out the count of
    // an earlier one.
    ++totalItems;
}

// The piece shares its object with its first-step component: until the
// carrying step switches it on it takes none of that step's presses.
void MoveItemToDestination::OnMouseDown() {
    if (!enabled() || Pending()) return;
    Play(TypeMusic::GIU_DO_VAT);
    // Taken again at every press, so a missed drop flies back to where this drag began.
    stored_ = transform()->position();
    dragging_ = true;
    Order(spriteRenderer, 150);
}

void MoveItemToDestination::OnMouseDrag() {
    if (!enabled() || !dragging_) return;
    eng::Transform* t = transform();
    const eng::Vector3 m = ReachArea::Clamp(PointerAt(DepthOf(*t), *t));
    t->SetPosition({m.x, m.y, t->position().z});
}

// Picks the nearest destination with the piece's identifier and snaps when it is closer than
// snapThreshold. With matching places 3 and 4.2 away and a threshold of 5, the one at 3 wins; at
// exactly 5 the piece goes back. Places with another identifier are passed over even when they are
// nearer.
void MoveItemToDestination::OnMouseUp() {
    if (!enabled()) return;
    if (Current() != requiredHint) {
        HintHelper::TryCallOnAngry(*this);
        dragging_ = false;
        return;
    }
    dragging_ = false;
    DestinationHint3* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (auto& d : targetImages) {
        if (!d || d->IDdestination != IDitem) continue;
        const float dist = eng::Vector3::Distance(transform()->position(), d->transform()->position());
        if (dist < bestDistance) {
            bestDistance = dist;
            best = d.get();
        }
    }
    if (!best || bestDistance >= snapThreshold) {
        eng::Ref<MoveItemToDestination> self(this);
        eng::Tween::MoveTo(*transform(), stored_, 0.25f).SetLink(*this).OnComplete([self] {
            if (self) Order(self->spriteRenderer, self->order_);
        });
        return;
    }
    Play(TypeMusic::THA_DO_VAT);
    eng::Transform* t = transform();
    // Parent first, then local values: the zero position and unit scale are measured from the
    // destination, which puts the piece exactly on it.
    t->SetParent(best->transform(), false);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    if (spriteRenderer && destinationSprite) spriteRenderer->SetSprite(destinationSprite);
    if (auto* own = GetComponent<eng::Collider2D>()) own->SetEnabled(false);
    ++movedItems;
    // Switched off before the totals are compared, so listeners of onAllMoved find this piece
    // already closed to presses. With three pieces started, the third drop makes movedItems 3 and
    // ends the step.
    SetEnabled(false);
    if (movedItems >= totalItems) {
        onAllMoved.Invoke();
        HintAdvance();
        Love();
    }
    Order(spriteRenderer, order_);
}

// Starts the board flights and opens the carrying step in the same call: the pieces take presses
// while the boards are still moving. The tools leave at 100 units per second and are hidden on
// arrival.
void OnDoneHint8::MoveToYMinus() {
    if (rect) {
        eng::Tween::MoveTo(*rect, {0, 0, 0}, 0.95f).SetEase(eng::Ease::OutBack);
        if (tools) {
            const eng::Vector3 to{0, -50, 0};
            const float d = eng::Vector3::Distance(tools->position(), to);
            eng::Ref<eng::Transform> t = tools;
            eng::Tween::MoveTo(*tools, to, d / 100).SetEase(eng::Ease::Linear).OnComplete([t] {
                if (t) t->gameObject()->SetActive(false);
            });
        }
    }
    HintAdvance();
    if (destination) destination->SetActive(true);
    for (auto& m : listMovedestination) {
        if (!m) continue;
        m->SetEnabled(true);
        m->OnCollider();
    }
    if (StateManager* s = StateManager::Instance()) s->SetHint(StateHint::Hint9);
}

// ---- the bead board ----

void NextStepHint10::Start() {
    // The event is static and outlives this component, so the token is kept and given back in
    // OnDestroy.
    token_ = MoveItemToDestination::onAllMoved.Subscribe(*this, &NextStepHint10::MoveHint4);
}
void NextStepHint10::OnDestroy() { MoveItemToDestination::onAllMoved.Unsubscribe(token_); }

void NextStepHint10::MoveHint4() {
    eng::Ref<NextStepHint10> self(this);
    eng::Tween::DelayedCall(0.75f, [self] {
        if (!self) return;
        if (!self->hint2) {
            self->BringBeads();
            return;
        }
        eng::Camera* cam = LevelCamera();
        // The target is the world height of a point 850 pixels above the top edge: screen y 2770
        // on a screen 1920 high. Without a camera the board's own height is used, which makes
        // distance and duration zero.
        const float y = cam ? cam->ScreenToWorldPoint({static_cast<float>(eng::Screen::Width()) * 0.5f,
                                                       static_cast<float>(eng::Screen::Height()) + 850,
                                                       self->cameraDistance})
                                  .y
                            : self->hint2->position().y;
        const float dy = std::fabs(y - self->hint2->position().y);
        // Speed 1 means 100 units per second, so 30 units take 0.3 s and speed 2 halves that.
        eng::Tween::MoveY(*self->hint2, y, dy / (self->speed * 100)).SetEase(eng::Ease::Linear).OnComplete([self] {
            if (self) self->BringBeads();
        });
    }, false).SetLink(*this);
}

void NextStepHint10::BringBeads() {
    if (!hint4) return;
    eng::Ref<NextStepHint10> self(this);
    // The beads are opened when the board has landed, not at the start of its half-second flight.
    eng::Tween::MoveTo(*hint4, {0, 4.39f, hint4->position().z}, 0.5f).SetEase(eng::Ease::Linear).OnComplete([self] {
        if (!self) return;
        for (auto& bead : self->listMoveItemsHint4) {
            if (!bead) continue;
            bead->SetEnabled(true);
            bead->EnableCollider();
        }
    });
}

void MoveToDestinationHint4::EnableCollider() {
    if (collider) collider->SetEnabled(true);
}

// Notes the sorting order, then closes the bead. This has to run before BringBeads opens the
// beads, because a later Start would switch an opened bead off again.
void MoveToDestinationHint4::Start() {
    if (spriteRenderer) order_ = spriteRenderer->sortingOrder();
    SetEnabled(false);
}

// A bead is switched off until the bead board has arrived, and after it is
// threaded: its presses wait for the one and end with the other.
void MoveToDestinationHint4::OnMouseDown() {
    if (!enabled() || Pending()) return;
    Play(TypeMusic::GIU_DO_VAT);
    stored_ = transform()->position();
    dragging_ = true;
    Order(spriteRenderer, 150);
}

void MoveToDestinationHint4::OnMouseDrag() {
    if (!enabled() || !dragging_) return;
    eng::Transform* t = transform();
    const eng::Vector3 m = ReachArea::Clamp(PointerAt(cameraDistance, *t));
    t->SetPosition({m.x, m.y, t->position().z});
}

// Sends a bead released near the entry through the path points up to the first one with its
// identifier. With path identifiers a, b, c, a bead c gets k = 2 and a route over points 0, 1 and
// 2. k stays -1 when the bead is too far away or no point matches, and the bead flies back.
void MoveToDestinationHint4::OnMouseUp() {
    if (!enabled()) return;
    dragging_ = false;
    if (Current() != requiredHint) {
        HintHelper::TryCallOnAngry(*this);
        return;
    }
    eng::Transform* t = transform();
    int k = -1;
    if (triggerSprite &&
        eng::Vector3::Distance(t->position(), triggerSprite->transform()->position()) < kEntryReach) {
        Play(TypeMusic::THA_DO_VAT);
        if (spriteRenderer && pickSprite) spriteRenderer->SetSprite(pickSprite);
        for (size_t i = 0; i < path.size(); ++i)
            if (path[i] && path[i]->IDdestination() == IDitem) {
                k = static_cast<int>(i);
                break;
            }
    }
    eng::Ref<MoveToDestinationHint4> self(this);
    if (k < 0) {
        eng::Tween::MoveTo(*t, stored_, 0.3f).SetEase(eng::Ease::OutBack).SetLink(*this).OnComplete([self] {
            if (self) Order(self->spriteRenderer, self->order_);
        });
        return;
    }
    std::vector<eng::Vector3> points;
    float length = 0;
    for (int i = 0; i <= k; ++i) {
        const eng::Vector3 p = path[i] ? path[i]->transform()->position() : t->position();
        // Adds up the gaps between points; the way from the drop to the first point is not part of
        // it. Three points 4 apart give 8, which takes 0.8 s at moveSpeed 10.
        if (!points.empty()) length += eng::Vector3::Distance(points.back(), p);
        points.push_back(p);
    }
    eng::Transform* point = path[k]->transform();
    t->SetParent(point, true);
    eng::Tween::ScaleTo(*t, 1, 0.3f).SetEase(eng::Ease::OutBack);
    eng::Ref<eng::Transform> end(point);
    eng::Tween::PathTo(*t, points, length / moveSpeed).SetEase(eng::Ease::Linear).SetLink(*this).OnComplete([self, end] {
        if (self) self->Arrive(end.get());
    });
    Order(spriteRenderer, order_);
}

// Counts the bead when it reaches its point, not when it is dropped, so the step does not end
// while the last one needed is still travelling. Without a StateManager nothing is counted and the
// event is not raised.
void MoveToDestinationHint4::Arrive(eng::Transform* point) {
    if (collider) collider->SetEnabled(false);
    StateManager* state = StateManager::Instance();
    if (state) ++state->totalItems;
    Play(TypeMusic::XO_CHUOI_HAT);
    if (point) eng::Tween::RotateTo(*transform(), point->eulerAngles(), 0.3f).SetEase(eng::Ease::OutBack);
    if (state && state->totalItems >= kBeads) {
        eng::Log::Info("[Hint4] All items moved! Invoking onAllMoved...");
        if (Hint1Manager* m = Hint1Manager::Instance(); m && m->colliderStringPipe) m->colliderStringPipe->SetEnabled(true);
        HintAdvance();
        state->onAllMoved.Invoke();
    }
    SetEnabled(false);
}

void OnCompleteHint4::Start() {
    if (StateManager* s = StateManager::Instance()) token_ = s->onAllMoved.Subscribe(*this, &OnCompleteHint4::DoneHint4);
}
void OnCompleteHint4::OnDestroy() {
    if (StateManager::Instance() && token_) StateManager::Instance()->onAllMoved.Unsubscribe(token_);
}
void OnCompleteHint4::DoneHint4() {
    eng::Log::Info("[OnCompleteHint4] DoneHint4 called! Setting hint...");
    // The step is set before the event, so listeners already see the new one.
    if (StateManager* s = StateManager::Instance()) s->SetHint(currentHint);
    onCompleteHint4.Invoke();
}

// ---- the end ----

void MoveComplete::MoveHintsComplete() {
    for (auto& o : listDisable)
        if (o) o->SetActive(false);
    if (hint2) eng::Tween::MoveTo(*hint2, {0, 0, hint2->position().z}, 0.5f).SetEase(eng::Ease::Linear);
    if (hint3) {
        const eng::Vector3 p = hint3->position();
        // Goes down 80 and to x 0 at 40 units per second: from x 0 that takes 2 s, from x 60 the
        // path is 100 long and takes 2.5 s.
        eng::Tween::MoveTo(*hint3, {0, p.y - 80, p.z}, eng::Vector3::Distance(p, {0, p.y - 80, p.z}) / moveSpeed)
            .SetEase(eng::Ease::Linear);
    }
    if (hint4) {
        eng::Tween::RotateTo(*hint4, {0, 0, 0}, 0.5f).SetEase(eng::Ease::Linear);
        eng::Ref<DoneGame> done = doneGame;
        eng::Tween::MoveTo(*hint4, {0.8f, -4.48f, 0}, 0.5f).SetEase(eng::Ease::Linear).OnComplete([done] {
            if (done) done->SetEnabled(true);
        });
    }
}

void DoneGame::Start() { SetEnabled(false); }

// Switched off until the boards have settled, and once placed.
void DoneGame::OnMouseDown() {
    if (!enabled() || Pending()) return;
    Play(TypeMusic::GIU_DO_VAT);
    stored_ = transform()->position();
    dragging_ = true;
    // Measured once per press and used for the whole drag. The drag takes over the pointer's z as
    // well, so a fixed depth keeps the piece on one plane.
    depth_ = DepthOf(*transform());
}

void DoneGame::OnMouseDrag() {
    if (!enabled() || !dragging_) return;
    transform()->SetPosition(ReachArea::Clamp(PointerAt(depth_, *transform())));
}

void DoneGame::Back() {
    eng::Tween::MoveTo(*transform(), stored_, 0.3f).SetEase(eng::Ease::OutBack).SetLink(*this);
}

void DoneGame::OnMouseUp() {
    if (!enabled()) return;
    dragging_ = false;
    if (Current() != requiredHint) {
        HintHelper::TryCallOnAngry(*this);
        Back();
        return;
    }
    eng::Transform* t = transform();
    if (!triggerSprite || eng::Vector3::Distance(t->position(), triggerSprite->position()) >= kReach) {
        Back();
        return;
    }
    Play(TypeMusic::THA_DO_VAT);
    // The place joins its new parent before the piece joins the place, so the piece then follows
    // whatever moves targetTransform.
    if (targetTransform) triggerSprite->SetParent(targetTransform.get(), true);
    t->SetParent(triggerSprite.get(), true);
    eng::Tween::MoveTo(*t, triggerSprite->position(), 0.3f).SetEase(eng::Ease::OutBack).SetLink(*this);
    eng::Tween::ScaleTo(*t, 1, 0.3f).SetEase(eng::Ease::OutBack).SetLink(*this);
    eng::Ref<DoneGame> self(this);
    // The turn carries the completion for all three tweens: they share the 0.3 s duration, so the
    // piece has settled when onDoneGame fires.
    eng::Tween::RotateTo(*t, triggerSprite->eulerAngles(), 0.3f).SetEase(eng::Ease::OutBack).SetLink(*this).OnComplete([self] {
        if (!self) return;
        self->onDoneGame.Invoke();
        Love();
        self->SetEnabled(false);
    });
}

// Frees the target from its parent before the flight to the origin. The level is reported complete
// at once, with or without a target, and does not wait for the move.
void LogDoneGame::DoneGame() {
    if (target) {
        target->SetParent(nullptr, true);
        eng::Tween::MoveTo(*target, {0, 0, 0}, 0.3f).SetEase(eng::Ease::Linear);
    }
    LevelMechanics::CompletedLevel();
}

}  // namespace HintStep
