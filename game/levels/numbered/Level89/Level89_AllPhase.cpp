#include "Level89_AllPhase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/LevelScript.h"

namespace {

constexpr float kDegrees = 57.29577951308232f;

// The turn about z that points the up axis along a direction of the plane.
float TurnOf(eng::Vector3 direction) { return std::atan2(-direction.x, direction.y) * kDegrees; }

}  // namespace

void Level89_AllPhase::CheckDone() {
    for (const auto& piece : dragDrops)
        if (piece && !piece->CheckCorrect()) return;
    for (const auto& piece : dragDrops)
        if (piece) piece->ActiveFalse();
    LevelScript::Effect(clip);
    if (trfAnim) trfAnim->SetActive(true);
    Done();
}

bool Level89_DragDrop::CheckCorrect() const {
    const eng::Vector3 up = transform()->up();
    if (directCorrect.magnitude() == 0 || up.magnitude() == 0) return true;
    // Measured on the turn about z (the pieces turn in the plane only), so a
    // piece set to a whole angle is judged on exactly that angle.
    const float off = eng::Mathf::DeltaAngle(transform()->eulerAngles().z, TurnOf(directCorrect));
    return std::fabs(off) < kTolerance;
}

void Level89_DragDrop::ActiveFalse() {
    if (touch) touch->ActiveFalse();
    if (directCorrect.magnitude() > 0) transform()->SetUp(directCorrect);
    if (trfPanda) trfPanda->SetActive(false);
}

void Level89_DragDrop::Start() {
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &Level89_DragDrop::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &Level89_DragDrop::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &Level89_DragDrop::OnUp);
}

void Level89_DragDrop::OnDown() { LevelScript::PickSound(); }

void Level89_DragDrop::OnDrag() {
    const eng::Vector2 pointer = DragFollow::PointerWorld();
    const eng::Vector3 at = transform()->position();
    const eng::Vector3 toward{pointer.x - at.x, pointer.y - at.y, 0};
    const float distance = toward.magnitude();
    const eng::Vector3 d = distance > kNoDirection ? toward / distance : eng::Vector3{0, 0, 0};
    // A zero direction counts as straight up, so only the height test holds it.
    const float angle = distance > kNoDirection ? std::acos(std::clamp(d.y, -1.0f, 1.0f)) * kDegrees : 0;
    if (angle > kArc || pointer.y < kLowest) return;
    // The finger on the centre gives no direction to point along: the piece
    // stays as it is rather than snapping upright.
    if (distance <= kNoDirection) return;
    transform()->SetUp(d);
}

void Level89_DragDrop::OnUp() {
    if (Level89_AllPhase* all = Level89_AllPhase::Instance.get()) all->CheckDone();
    LevelScript::PutSound();
}
