/*
 * Lets a roll be dragged to a place, then runs it along that place by itself, drawing a strip
 * behind it. A release picks the closest target in range, and at the required step
 * PlaySnapSequence takes over: jump to startMove, create the strip, move to endMove, record the
 * place, return to the origin. During the run the tween moves the roll while Update reads its
 * position and sizes the strip to match, linked by stretching_ and currentActiveTape. The run and
 * the return share sequence_, which is killed before another one replaces it.
 */
#include "HintStep_Tape.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "HintStep_Shared.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/LevelCtrl.h"
#include "game/toolkit/ReachArea.h"

namespace HintStep {

void TapRollManager::Awake() {
    if (!sr) sr = GetComponent<eng::SpriteRenderer>();
    if (sr) {
        // A sprite assigned in the scene wins; otherwise the renderer's present one becomes the
        // look that Rest restores.
        if (!originalSprite) originalSprite = sr->sprite();
        order_ = sr->sortingOrder();
    }
}

eng::Vector3 TapRollManager::GetWorldMousePosition() {
    eng::Camera* cam = LevelCtrl::Instance ? LevelCtrl::Instance->cam.get() : nullptr;
    // With no camera the roll's own position is returned, which makes the grab offset zero and
    // gives a drag nothing to follow.
    if (!cam) return transform()->position();
    const eng::Vector3 s = eng::Input::PointerScreenPos();
    const float depth = cam->WorldToScreenPoint(transform()->position()).z;
    return cam->ScreenToWorldPoint({s.x, s.y, depth});
}

void TapRollManager::OnMouseDown() {
    if (LevelCtrl::Instance && LevelCtrl::Instance->PendingAction()) return;
    // Home is where the roll stands at its first accepted grab. It is kept from then on, so
    // catching the roll in mid-glide does not move its home.
    if (!hasOrigin_) {
        origin_ = transform()->position();
        hasOrigin_ = true;
    }
    Play(TypeMusic::GIU_DO_VAT);
    // Keeps the grabbed point under the pointer: a roll at x 4 grabbed at x 3 has an offset of 1,
    // so a pointer at x 6 asks for x 7 before the clamp.
    offset_ = transform()->position() - GetWorldMousePosition();
    dragging_ = true;
    if (sr) sr->SetSortingOrder(100);
    sequence_.Kill();
}

void TapRollManager::OnMouseDrag() {
    if (dragging_) transform()->SetPosition(ReachArea::Clamp(GetWorldMousePosition() + offset_));
}

void TapRollManager::OnMouseUp() {
    if (!dragging_) return;
    dragging_ = false;
    // Range is tested before the step, so a roll dropped away from every target goes home without
    // anger even at the wrong step.
    TargetPoint* place = FindClosestTargetWithinRange();
    if (!place) {
        ReturnToOrigin();
        return;
    }
    StateManager* state = StateManager::Instance();
    if (state && state->CurrentHint() == requiredHint) {
        PlaySnapSequence(*place);
        return;
    }
    HintHelper::TryCallOnAngry(*this);
    ReturnToOrigin();
}

TapRollManager::TargetPoint* TapRollManager::FindClosestTargetWithinRange() {
    TargetPoint* best = nullptr;
    float bestDistance = snapDistance;
    const eng::Vector3 p = transform()->position();
    for (TargetPoint& place : targetPoints) {
        if (!place.target) continue;
        const eng::Vector3 t = place.target->position();
        const float d = eng::Vector2::Distance({p.x, p.y}, {t.x, t.y});
        // The strict comparison leaves out a target at exactly snapDistance, and of two equally
        // close targets the earlier in the list is kept.
        if (d < bestDistance) {
            bestDistance = d;
            best = &place;
        }
    }
    return best;
}

void TapRollManager::Rest() {
    if (sr) {
        sr->SetSortingOrder(order_);
        if (originalSprite) sr->SetSprite(originalSprite);
    }
    transform()->SetRotation(eng::Quaternion::Euler(0, 0, 0));
}

void TapRollManager::ReturnToOrigin() {
    sequence_.Kill();
    eng::Ref<TapRollManager> self(this);
    auto seq = eng::Sequence::Create();
    seq.Append(eng::Tween::MoveTo(*transform(), origin_, returnDuration).SetEase(returnEase)).AppendCallback([self] {
        if (!self) return;
        self->onReturnToOrigin.Invoke();
        self->Rest();
    });
    seq.SetLink(*this);
    sequence_ = seq;
}

void TapRollManager::PlaySnapSequence(TargetPoint& place) {
    // Places are remembered by their address inside targetPoints, and the callbacks below hold the
    // same pointer, so the list must not be resized or reordered once a run has started. A place
    // already taped, or lacking an end of its run, just sends the roll home.
    if (completedTargets.count(&place) || !place.startMove || !place.endMove) {
        ReturnToOrigin();
        return;
    }
    sequence_.Kill();
    Play(TypeMusic::DAN_BANG_KEO);
    eng::Ref<TapRollManager> self(this);
    TargetPoint* p = &place;
    auto seq = eng::Sequence::Create();
    seq.AppendCallback([self, p] {
        if (!self) return;
        // The jump to the start must come before CreateTapeSprite, which takes the roll's position
        // as the strip's fixed end.
        self->transform()->SetPosition(p->startMove->position());
        self->transform()->SetRotation(eng::Quaternion::Euler(0, 0, p->rotationAngle));
        self->CreateTapeSprite(*p);
        if (self->sr && p->animationSprite) self->sr->SetSprite(p->animationSprite);
    });
    seq.Append(eng::Tween::MoveTo(*transform(), place.endMove->position(), moveDuration).SetEase(moveEase));
    seq.AppendCallback([self, p] {
        if (!self) return;
        // The last stretch sees the roll at the end of its run: the strip
        // ends at its full length.
        self->UpdateTapeStretch(*p);
        // Switched off before the trip home; otherwise Update would go on resizing the finished
        // strip as the roll moves away.
        self->stretching_ = false;
        self->transform()->SetRotation(eng::Quaternion::Euler(0, 0, 0));
        if (self->sr && self->originalSprite) self->sr->SetSprite(self->originalSprite);
        self->onSnapToTarget.Invoke(p);
        // The place is recorded after onSnapToTarget, so its listeners run before this strip is
        // counted. The set holds distinct places, and reaching kStrips of them completes the work.
        self->completedTargets.insert(p);
        if (static_cast<int>(self->completedTargets.size()) >= kStrips) {
            if (LevelCtrl::Instance) LevelCtrl::Instance->UpdatePhaseHint();
            self->onDragComplete.Invoke();
        }
    });
    seq.Append(eng::Tween::MoveTo(*transform(), origin_, returnDuration).SetEase(returnEase));
    seq.AppendCallback([self] {
        if (!self) return;
        self->onReturnToOrigin.Invoke();
        self->Rest();
    });
    seq.SetLink(*this);
    sequence_ = seq;
}

void TapRollManager::CreateTapeSprite(TargetPoint& place) {
    if (!place.tapeSprite || !place.target) return;
    DestroyTapeSprite(place);
    eng::GameObject* strip = eng::GameObject::Create("Tape_" + place.target->gameObject()->name, place.target.get());
    strip->transform()->SetLocalPosition({0, 0, 0});
    auto* r = strip->AddComponent<eng::SpriteRenderer>();
    r->SetSprite(place.tapeSprite);
    // The strip starts fully transparent because its scale is not set yet; UpdateTapeStretch makes
    // it visible together with its first real size.
    r->SetColor(place.tapeColor.WithAlpha(0));
    r->SetSortingLayerName(place.tapeSortingLayer);
    // Each new strip takes the next order, so within one sorting layer a later strip lies over an
    // earlier one.
    r->SetSortingOrder(tapeSortingCounter++);
    place.tapeObject = strip;
    place.tapeAnchor = transform()->position();
    currentActiveTape = &place;
    stretching_ = true;
}

void TapRollManager::Update() {
    if (stretching_ && currentActiveTape) UpdateTapeStretch(*currentActiveTape);
}

void TapRollManager::UpdateTapeStretch(TargetPoint& place) {
    if (!place.tapeObject || !place.tapeSprite || !place.startMove || !place.endMove) return;
    auto* r = place.tapeObject->GetComponent<eng::SpriteRenderer>();
    if (!r) return;
    r->SetColor(r->color().WithAlpha(1));
    const eng::Vector3 a = place.startMove->position(), b = place.endMove->position();
    const float full = eng::Vector3::Distance(a, b);
    // The share of the run already covered: 3 units from the anchor on a run of 12 give 0.25. It
    // is capped at 1, and a run of no length counts as complete, which avoids a division by zero.
    const float ratio =
        full > 0 ? std::min(eng::Vector3::Distance(place.tapeAnchor, transform()->position()) / full, 1.0f) : 1.0f;
    const eng::Vector2 dir = full <= 0.00001f ? eng::Vector2(0, 0) : eng::Vector2((b.x - a.x) / full, (b.y - a.y) / full);
    const eng::Vector2 size = place.tapeSprite->size();
    eng::Transform* t = place.tapeObject->transform();
    // The strip grows along the run's stronger axis only, and a tie counts as vertical. Scaling
    // works about the object's position, so that position moves by half the grown length to hold
    // the anchored end still: at ratio 0.25, a sprite 4 wide on a run to the right is placed 0.5
    // from the anchor and scaled to a width of 1.
    if (std::fabs(dir.x) > std::fabs(dir.y)) {
        t->SetPosition(place.tapeAnchor + eng::Vector3(dir.x * ratio * size.x * 0.5f, 0, 0));
        t->SetLocalScale({ratio, 1, 1});
    } else {
        t->SetPosition(place.tapeAnchor + eng::Vector3(0, dir.y * ratio * size.y * 0.5f, 0));
        t->SetLocalScale({1, ratio, 1});
    }
}

void TapRollManager::DestroyTapeSprite(TargetPoint& place) {
    if (place.tapeObject) eng::Destroy(place.tapeObject.get());
    place.tapeObject = nullptr;
}

void TapRollManager::CleanupCurrentTape() {
    // The pointer keeps naming the latest strip after its run has ended, so that strip is the one
    // removed; those at other places remain children of their targets.
    if (currentActiveTape) DestroyTapeSprite(*currentActiveTape);
    currentActiveTape = nullptr;
    stretching_ = false;
}

void TapRollManager::OnDestroy() {
    // The sequence is stopped first, so that none of its steps can create or stretch a strip after
    // the cleanup.
    sequence_.Kill();
    CleanupCurrentTape();
}

}  // namespace HintStep
