/*
 * Turns each ring by the change in the pointer's angle between two events and judges it when it is
 * let go. The release stores the ring's verdict in `_trueRotate` and then asks the cake to read
 * the verdicts again. The cake opens the rings' colliders after its own first release and shuts
 * them once the verdicts are right; from there its animation drives the ending through the
 * registered methods.
 */
#include "Level90_Cake_H.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/SoundManager.h"
#include "game/levels/h_series/framework/DragTemplate_H.h"
#include "game/toolkit/DragFollow.h"

// ---- a ring ----

float Level90_Ring_H::ShortestTurn(float target, float angleZ) {
    // The floor term wraps the difference into one turn, and the clamp holds it there when
    // rounding strays past an end. Target 10 with angle 350 gives -340, wrapped to 20; target 350
    // with angle 10 gives 340, returned as -20.
    float d = target - angleZ;
    d = std::clamp(d - 360.0f * std::floor(d / 360.0f), 0.0f, 360.0f);
    return d > 180 ? d - 360 : d;
}

float Level90_Ring_H::FingerAngle() const {
    const eng::Vector2 f = DragFollow::PointerWorld();
    return std::atan2(f.y - _centerPosition.y, f.x - _centerPosition.x) * 57.29578f;
}

void Level90_Ring_H::OnMouseDown() {
    DragH::PickSound(DragH::Sound::Fallback, clipPick);
    const eng::Vector2 f = DragFollow::PointerWorld();
    _startMousePosition = {f.x, f.y, 0};
    // The centre must be stored before FingerAngle is called, which measures about it.
    _centerPosition = transform()->position();
    _startAngle = FingerAngle();
}

void Level90_Ring_H::OnMouseDrag() {
    const float a = FingerAngle();
    const float z = transform()->eulerAngles().z;
    // Only the step since the last event is added, so the ring does not jump to the finger. A
    // crossing from 179 to -179 adds -358, the same facing as 2 degrees onward.
    transform()->SetEulerAngles({0, 0, z + a - _startAngle});
    _startAngle = a;
}

void Level90_Ring_H::OnMouseUp() {
    if (std::fabs(ShortestTurn(targetAngleZ, transform()->localEulerAngles().z)) <= tolerance) {
        _trueRotate = true;
        eng::Tween::LocalRotateTo(*transform(), {0, 0, targetAngleZ}, DragH::kTurnTime);
    } else {
        // A ring that was right and is turned away counts as wrong again.
        _trueRotate = false;
    }
    DragH::PutSound(DragH::Sound::Fallback, clipPut);
    if (_cake) _cake->TrackTrueRotateAll();
}

void Level90_Ring_H::ActiveFalseCol() {
    if (_collider) _collider->SetEnabled(false);
}

void Level90_Ring_H::ActiveTrueCol() {
    if (_collider) _collider->SetEnabled(true);
}

// ---- the cake ----

void Level90_Cake_H::RegisterMethods(eng::MethodTable& m) {
    m.Add("PlaySoundDone", &Level90_Cake_H::PlaySoundDone);
    m.Add("ActionDone", &Level90_Cake_H::ActionDone);
}

void Level90_Cake_H::Start() {
    DragH::Subscribe<Level90_Cake_H>(touch.get(), *this, &Level90_Cake_H::OnDown, nullptr, &Level90_Cake_H::OnUp);
    if (_animator) _animator->SetEnabled(false);
    const eng::Vector3 p = transform()->localPosition();
    beginPos = {p.x, p.y};
    SetRingColliders(false);
}

void Level90_Cake_H::SetRingColliders(bool on) {
    for (const auto& ring : circles)
        if (ring) on ? ring->ActiveTrueCol() : ring->ActiveFalseCol();
}

void Level90_Cake_H::OnDown() {
    DragH::PickSound(DragH::Sound::Fallback, clipPick);
    eng::Tween::LocalMoveX(*transform(), 0, kCentreTime).SetEase(eng::Ease::Linear);
    eng::Tween::ScaleTo(*transform(), 1.0f, kCentreTime);
    if (_cakeOther) eng::Tween::ScaleTo(*_cakeOther->transform(), 0.0f, kHideOtherTime);
}

void Level90_Cake_H::OnUp() { SetRingColliders(true); }

void Level90_Cake_H::TrackTrueRotateAll() {
    if (circles.size() < 4) return;
    // A missing ring counts as not right, while rings past the fourth are not tested, though they
    // are locked with the others.
    for (size_t i = 0; i < 4; ++i)
        if (!circles[i] || !circles[i]->_trueRotate) return;
    SetRingColliders(false);
    if (_animator) _animator->SetEnabled(true);
    if (touch) touch->ActiveFalse();
}

void Level90_Cake_H::PlaySoundDone() {
    if (clipDone && SoundManager::Instance) SoundManager::Instance->PlayFx(clipDone);
}

void Level90_Cake_H::ActionDone() {
    // The report goes out before the move home starts, so it does not wait for the tweens.
    Done();
    eng::Tween::LocalMoveTo(*transform(), {beginPos.x, beginPos.y, 0}, kBackTime).SetEase(eng::Ease::Linear);
    eng::Tween::ScaleTo(*transform(), kSmallScale, kBackTime);
    if (_cakeOther) eng::Tween::ScaleTo(*_cakeOther->transform(), kSmallScale, kOtherBackTime);
}
