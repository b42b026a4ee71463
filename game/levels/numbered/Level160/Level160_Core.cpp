/*
 * Drives the level's steps, its sound and emoji reactions, and the dragging and moving of its
 * items. A press stores the grip, each drag call eases the item towards the pointer, and a release
 * either hands over to OnReachedTarget or tweens the item back to its cached position. OwnStep
 * ties the two halves together by sending an item back when its step is not the current one. Start
 * has to run before an item can be returned, since it picks the config and builds the mover, and
 * CachePos sets the place to return to.
 */
#include "Level160_Core.h"

#include "Level160_Shared.h"

#include <cstdio>
#include <string>

#include "Level160_Audio.h"
#include "Level160_Frame3.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/EmojiControl.h"
#include "game/core/LevelCtrl.h"
#include "game/toolkit/ReachArea.h"

namespace Level160 {

namespace {
// snprintf cuts the text to the buffer, so huge coordinates come out shortened in the log instead
// of overrunning it.
std::string Text(const eng::Vector3& v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
    return buf;
}
std::string Text(float f) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", f);
    return buf;
}
}  // namespace

// ---- the step machine ----

const char* NameOf(LevelState state) {
    switch (state) {
        case LevelState::Empty: return "Empty";
        case LevelState::Flour: return "Flour";
        case LevelState::Eggs: return "Eggs";
        case LevelState::Milk: return "Milk";
        case LevelState::EggBeater: return "EggBeater";
        case LevelState::DropMixing: return "DropMixing";
        case LevelState::CookCake: return "CookCake";
        case LevelState::VaniCream: return "VaniCream";
        case LevelState::SocolateCream: return "SocolateCream";
        case LevelState::VaniCream2: return "VaniCream2";
        case LevelState::StrawberryTopping: return "StrawberryTopping";
        case LevelState::Candy: return "Candy";
        case LevelState::Ribbons: return "Ribbons";
        case LevelState::Candle: return "Candle";
        case LevelState::Complete: return "Complete";
    }
    return "?";
}

// The strawberry and ribbon counts are static and outlive a scene, so they are cleared here;
// otherwise a replay would start from the last run's totals.
void LevelStateManager::Awake() {
    RingSingleton::Awake();
    Strawberry::totalStrawberriesPlaced = 0;
    Ribbon::ResetRibbonCount();
}

// Setting the current step again does nothing, so listeners hear only real changes. The field is
// written before the event fires, so a listener that asks for the current step already sees the
// new one.
void LevelStateManager::SetState(LevelState newState) {
    if (newState == currentState) return;
    eng::Log::Info(std::string("[LevelStateManager] State changed: ") + NameOf(currentState) + " -> " +
                   NameOf(newState));
    currentState = newState;
    OnStateChanged.Invoke(newState);
}

// Values 1 to 11 advance by one, so 11 leads to 12, while Ribbons jumps straight to Complete. In
// other states next stays equal to the current state and SetState drops the call without an event.
void LevelStateManager::NextState() {
    const int s = static_cast<int>(currentState);
    LevelState next = currentState;
    if (s >= 1 && s <= 11) next = static_cast<LevelState>(s + 1);
    else if (currentState == LevelState::Ribbons) next = LevelState::Complete;
    SetState(next);
}

void LevelStateManager::TriggerAngry() {
    if (EmojiControl::Instance) EmojiControl::Instance->OnAngry();
}
void LevelStateManager::TriggerLove() {
    if (EmojiControl::Instance) EmojiControl::Instance->OnLove();
}

LevelStateManager* Steps() { return LevelStateManager::Instance(); }

// The helpers from here to IsStep tolerate a missing player, step manager or collider by doing
// nothing, so callers need no checks of their own.
void Play(Audio::TypeMusic type) {
    if (auto* a = Audio::Sounds()) a->PlayAudio(type);
}
void PlayContinuous(Audio::TypeMusic type) {
    if (auto* a = Audio::Sounds()) a->PlayAudioContinuous(type);
}
void SetOn(const eng::Ref<eng::Collider2D>& collider, bool on) {
    if (collider) collider->SetEnabled(on);
}
void Love() {
    if (LevelStateManager* s = Steps()) s->TriggerLove();
}
void Step(LevelState next) {
    if (LevelStateManager* s = Steps()) s->SetState(next);
}
// Without a step manager the answer is false for every step.
bool IsStep(LevelState step) {
    LevelStateManager* s = Steps();
    return s && s->IsState(step);
}

// ---- movers ----

void TweenMovable::MoveTo(const eng::Vector3& position, Action onComplete) {
    eng::Transform* t = target_.get();
    if (!t) return;
    // A missing config counts as wanting a tween, with 0.5 seconds as its length. Only a config
    // with UseTweenForMove off takes the jump below, where onComplete runs before MoveTo returns
    // rather than later.
    if (!config_ || config_->UseTweenForMove) {
        const float d = config_ ? config_->MoveDuration : 0.5f;
        eng::Tween::MoveTo(*t, position, d).SetLink(*t->gameObject()).OnComplete([onComplete] {
            if (onComplete) onComplete();
        });
        return;
    }
    t->SetPosition(position);
    if (onComplete) onComplete();
}

// Ignores UseTweenForMove: the way back is a tween even when MoveTo would jump. With no target it
// returns without running onComplete.
void TweenMovable::TweenBack(const eng::Vector3& position, Action onComplete) {
    eng::Transform* t = target_.get();
    if (!t) return;
    const float d = config_ ? config_->BackDuration : 0.3f;
    eng::Tween::MoveTo(*t, position, d).SetLink(*t->gameObject()).OnComplete([onComplete] {
        if (onComplete) onComplete();
    });
}

void LinearMoveHandler::Move(const eng::Vector3& direction, float distance, float speed, float delay,
                             Action onComplete) {
    eng::Transform* t = target_.get();
    // Unlike TweenMovable, this mover still reports completion when there is nothing to move, so a
    // sequence waiting on onComplete carries on.
    if (!t) {
        eng::Log::Error("LinearMoveHandler: Transform is null.");
        if (onComplete) onComplete();
        return;
    }
    if (distance <= 0.0001f) {
        if (onComplete) onComplete();
        return;
    }
    if (speed <= 0) {
        eng::Log::Warning("LinearMoveHandler: Speed must be positive. Received " + Text(speed) +
                          ". Using default 1s duration.");
        // Setting the speed to the distance makes the division below give exactly one second: a
        // distance of 8 becomes 8 / 8 = 1.
        speed = distance;
    }
    // A near-zero direction becomes a zero vector. The destination then equals the start, but the
    // tween still runs its full duration before onComplete.
    const eng::Vector3 dir = direction.magnitude() <= 0.00001f ? eng::Vector3(0, 0, 0) : direction.normalized();
    const eng::Vector3 start = t->position();
    const eng::Vector3 destination = start + dir * distance;
    const float duration = distance / speed;
    eng::Log::Info("[LinearMoveHandler] Moving " + t->gameObject()->name + ":\n  Start: " + Text(start) +
                   "\n  Destination: " + Text(destination) + "\n  Distance: " + Text(distance) +
                   "\n  Speed: " + Text(speed) + "\n  Duration: " + Text(duration) + "s\n  Delay: " + Text(delay) +
                   "s");
    // Running tweens on this transform are stopped first, or two of them would write its position
    // at once.
    eng::Tween::KillTarget(t);
    auto move = eng::Tween::MoveTo(*t, destination, duration).SetEase(eng::Ease::Linear).OnComplete([onComplete] {
        if (onComplete) onComplete();
    });
    if (delay > 0) move.SetDelay(delay);
}

// The handler is made on first use and bound to this object's transform; one that is already set
// is kept.
void MoveOutManager::EnsureHandler() {
    if (!movementHandler) movementHandler = std::make_shared<LinearMoveHandler>(transform());
}

void MoveOutManager::MoveOut(const eng::Vector3& direction, float distance, float speed, float delay,
                             Action onComplete) {
    EnsureHandler();
    // Zero or negative means "use the default" for both values. With no config and both at 0, the
    // object travels 500 units at speed 10, which takes 50 seconds.
    if (distance <= 0) distance = moveConfig ? moveConfig->defaultDistance : 500;
    if (speed <= 0) speed = moveConfig ? moveConfig->defaultSpeed : 10;
    movementHandler->Move(direction, distance, speed, delay, std::move(onComplete));
}
void MoveOutManager::MoveLeft(float distance, float speed, float delay, Action onComplete) {
    MoveOut({-1, 0, 0}, distance, speed, delay, std::move(onComplete));
}
void MoveOutManager::MoveRight(float distance, float speed, float delay, Action onComplete) {
    MoveOut({1, 0, 0}, distance, speed, delay, std::move(onComplete));
}
void MoveOutManager::MoveUp(float distance, float speed, float delay, Action onComplete) {
    MoveOut({0, 1, 0}, distance, speed, delay, std::move(onComplete));
}
void MoveOutManager::MoveDown(float distance, float speed, float delay, Action onComplete) {
    MoveOut({0, -1, 0}, distance, speed, delay, std::move(onComplete));
}

// ---- the drag item ----

DraggableObject::DraggableObject(const DraggableObject& o)
    : Component(o),
      targetPosition(o.targetPosition),
      dragSortingOrder(o.dragSortingOrder),
      localConfig(o.localConfig),
      config(o.config),
      originalPosition(o.originalPosition),
      mainCamera(o.mainCamera),
      originalSortingOrder(o.originalSortingOrder),
      dragSmoothTime(o.dragSmoothTime),
      moveOutDistance(o.moveOutDistance) {}

// With no level controller nothing counts as pending.
bool PendingAction() { return LevelCtrl::Instance && LevelCtrl::Instance->PendingAction(); }

void DraggableObject::Awake() {
    if (LevelCtrl::Instance) mainCamera = LevelCtrl::Instance->cam;
    spriteRenderer = GetComponent<eng::SpriteRenderer>();
}

void DraggableObject::Start() {
    // The item's own config wins over the one from the scene's manager. With neither, the item
    // logs an error and is disabled, and movable stays null.
    config = localConfig;
    if (!config)
        if (DraggableManager* m = eng::FindFirstObjectByType<DraggableManager>()) config = m->GetConfig();
    if (!config) {
        eng::Log::Error(kNoConfig);
        SetEnabled(false);
        return;
    }
    // The copy constructor leaves movable out, so a copied item gets a mover bound to its own
    // transform here.
    movable = std::make_unique<TweenMovable>(transform(), config);
    if (spriteRenderer) originalSortingOrder = spriteRenderer->sortingOrder();
}

// Returns and missed drops tween back to this point. Start does not set it, so call this while the
// item stands where it should come back to.
void DraggableObject::CachePos() { originalPosition = transform()->position(); }

void DraggableObject::StopTweens() { eng::Tween::KillTarget(transform()); }

void DraggableObject::ReturnToOriginalPosition(Action action) {
    if (!movable) return;
    eng::Ref<DraggableObject> self(this);
    // The callback holds a Ref and tests it, because the item may be gone by the time the tween
    // ends. Sorting is restored first, then OnPostMoveAction fires, and the caller's action comes
    // last.
    movable->TweenBack(originalPosition, [self, action] {
        if (!self) return;
        self->ResetSortingOrder();
        self->OnPostMoveAction.Invoke();
        if (action) action();
    });
}

void DraggableObject::ResetSortingOrder() {
    if (spriteRenderer) spriteRenderer->SetSortingOrder(originalSortingOrder);
}
void DraggableObject::SetSortingOrder(int order) {
    if (spriteRenderer) spriteRenderer->SetSortingOrder(order);
}

void DraggableObject::MoveGetOut(MoveDirection direction, float delay) {
    // Right is the starting value, so it also covers a direction that none of the tests below
    // match.
    eng::Vector3 dir{1, 0, 0};
    if (direction == MoveDirection::Left) dir = {-1, 0, 0};
    else if (direction == MoveDirection::Up) dir = {0, 1, 0};
    else if (direction == MoveDirection::Down) dir = {0, -1, 0};
    eng::Transform* t = transform();
    // The destination is fixed at the time of the call, so a delay does not shift it.
    const eng::Vector3 destination = t->position() + dir * moveOutDistance;
    const float distance = eng::Vector3::Distance(t->position(), destination);
    if (distance <= 0.0001f) return;
    // A positive SpeedMoveOut gives constant speed: 20 units at 10 take 2 seconds. Otherwise the
    // mover's MoveTo decides, with its own duration or an immediate jump.
    if (config && config->SpeedMoveOut > 0) {
        StopTweens();
        auto move = eng::Tween::MoveTo(*t, destination, distance / config->SpeedMoveOut)
                        .SetEase(eng::Ease::Linear)
                        .SetLink(*gameObject());
        if (delay > 0) move.SetDelay(delay);
        return;
    }
    if (!movable) return;
    if (delay > 0) {
        eng::Ref<DraggableObject> self(this);
        eng::Tween::DelayedCall(delay, [self, destination] {
            if (self && self->movable) self->movable->MoveTo(destination, {});
        }).SetLink(*this);
        return;
    }
    movable->MoveTo(destination, {});
}

eng::Vector3 DraggableObject::GetMouseWorldPos() {
    if (!mainCamera && LevelCtrl::Instance) mainCamera = LevelCtrl::Instance->cam;
    eng::Camera* cam = mainCamera.get();
    if (!cam) return transform()->position();
    // The first touch takes priority over the mouse.
    const eng::Vector2 screen = eng::Input::TouchCount() > 0 ? eng::Input::GetTouch(0).position
                                                             : eng::Vector2(eng::Input::MousePosition());
    // The depth is the gap along z between item and camera, so the point lands on the item's
    // plane. An item at z 0 and a camera at z -10 give 10.
    const float depth = std::abs(transform()->position().z - cam->transform()->position().z);
    return cam->ScreenToWorldPoint({screen.x, screen.y, depth});
}

void DraggableObject::OnMouseDown() {
    if (!Ready() || Pending()) return;
    if (!mainCamera && LevelCtrl::Instance) mainCamera = LevelCtrl::Instance->cam;
    // A tween still carrying the item home would otherwise pull against the finger.
    StopTweens();
    const eng::Vector3 p = transform()->position(), m = GetMouseWorldPos();
    // Keeps the grabbed spot under the pointer instead of snapping the item's centre to it. An
    // item at (2, 1) pressed at (1.5, 1.25) stores (0.5, -0.25); with the pointer at (3, 2) the
    // goal is (3.5, 1.75) before clamping.
    dragOffset = {p.x - m.x, p.y - m.y, 0};
    if (spriteRenderer) spriteRenderer->SetSortingOrder(dragSortingOrder);
    Play(Audio::TypeMusic::GIU_DO_VAT);
}

void DraggableObject::OnMouseDrag() {
    if (!Ready() || Pending()) return;
    eng::Transform* t = transform();
    const eng::Vector3 m = GetMouseWorldPos(), p = t->position();
    const eng::Vector3 goal = ReachArea::Clamp(eng::Vector3{m.x + dragOffset.x, m.y + dragOffset.y, p.z});
    // dragVelocity carries the smoothing from one call to the next, so it has to stay a member.
    // The item trails the pointer, and its z is kept.
    t->SetPosition(eng::Vector3::SmoothDamp(p, goal, dragVelocity, dragSmoothTime, eng::Time::deltaTime()));
}

void DraggableObject::OnMouseUp() {
    if (!Ready() || Pending()) return;
    eng::Ref<DraggableObject> self(this);
    if (!targetPosition) {
        movable->TweenBack(originalPosition, [self] {
            if (!self) return;
            self->ResetSortingOrder();
            self->OnPostMoveAction.Invoke();
        });
        Play(Audio::TypeMusic::THA_DO_VAT);
        return;
    }
    // The distance is taken from the item, not the pointer, and includes z. The test is strict:
    // with a threshold of 1, a drop at exactly 1 misses. On a hit, sorting order and events are
    // left to OnReachedTarget.
    if (eng::Vector3::Distance(transform()->position(), targetPosition->position()) < config->DistanceThreshold) {
        OnReachedTarget();
        return;
    }
    // A miss fires OnPostMoveFail after OnPostMoveAction, whereas an item with no target fires
    // only the latter.
    movable->TweenBack(originalPosition, [self] {
        if (!self) return;
        self->ResetSortingOrder();
        self->OnPostMoveAction.Invoke();
        self->OnPostMoveFail.Invoke();
    });
}

// On the wrong step it returns false at once, while the item is still on its way home; back runs
// when it arrives. Without a step manager the item is also sent back, but with no angry reaction.
bool DraggableObject::OwnStep(LevelState step, Action back) {
    LevelStateManager* steps = Steps();
    if (steps && steps->IsState(step)) return true;
    if (steps) steps->TriggerAngry();
    ReturnToOriginalPosition(std::move(back));
    return false;
}

}  // namespace Level160
