/*
 * Moves a held tool with the pointer and tests it against a list of targets. OnDrag calls the
 * Reach hook, empty here, which a derived tool can build from TestPoint, Reached and
 * ReportStepWhenAllReached. Press and release share held_ and offAtRelease_, which let SwitchOff
 * wait for the end of a gesture.
 */
#include "game/levels/step_drag/common/ReachTargets.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/toolkit/ItemStep.h"
#include "game/toolkit/TouchList.h"

void ItemTarget_Lv133::IsDone() {
    // Set before the events run, so a listener that looks for open targets already skips this one.
    isDone = true;
    for (auto& list : EventDones) list.Invoke();
    TouchList::SetActive(ObjActives, true);
    TouchList::SetActive(ObjHides, false);
}

bool ItemTarget_Lv133::IsObjectInBox(const eng::GameObject* obj) const {
    if (!obj) return false;
    const eng::Vector3 p = obj->transform()->position();
    const eng::Vector3 c = transform()->position();
    // Half the size counts on each side, edges included: size.x 1 around a centre at x 2 accepts
    // 1.5 to 2.5.
    return std::abs(p.x - (c.x + offset.x)) <= size.x / 2 && std::abs(p.y - (c.y + offset.y)) <= size.y / 2;
}

void ReachDrag_Vek::Done() {
    for (auto& list : EventDonesNew) list.Invoke();
    TouchList::SetActive(ObjActives, true);
    TouchList::SetActive(ObjHides, false);
}

eng::Vector3 ReachDrag_Vek::TestPoint() const {
    return Point ? Point->transform()->position() : transform()->position();
}

ItemTarget_Lv133* ReachDrag_Vek::Reached(eng::Vector3 at) const {
    for (const auto& target : itemTarget_Lv133s) {
        if (!target || target->isDone) continue;
        const eng::Vector3 t = target->transform()->position();
        if (eng::Vector2::Distance({t.x, t.y}, {at.x, at.y}) <= radius) return target.get();
    }
    return nullptr;
}

bool ReachDrag_Vek::AllTargetsDone() const {
    for (const auto& target : itemTarget_Lv133s)
        if (target && !target->isDone) return false;
    return true;
}

void ReachDrag_Vek::ReportStepWhenAllReached() {
    if (!itemStep) return;
    // Drags of other kinds are passed over by the cast and cannot hold the step back.
    for (const auto& drag : itemStep->itemDrag_Veks)
        if (auto* other = dynamic_cast<ReachDrag_Vek*>(drag.get()); other && !other->AllTargetsDone()) return;
    itemStep->IsDone();
}

void ReachDrag_Vek::SwitchOff() {
    if (held_) offAtRelease_ = true;
    else SetColliderEnabled(false);
}

void ReachDrag_Vek::OnMouseDown() {
    held_ = true;
    ItemDrag_Vek::OnMouseDown();
}

void ReachDrag_Vek::OnMouseUp() {
    // held_ is still true during the base release, so a SwitchOff called from there is also
    // deferred and takes effect just below.
    ItemDrag_Vek::OnMouseUp();
    held_ = false;
    if (offAtRelease_) SetColliderEnabled(false);
    offAtRelease_ = false;
}

void ReachDrag_Vek::OnDrag() {
    ShowTouch(true);
    // A finished tool stops following the pointer but still tests its reach.
    if (!isDone) {
        FollowPointer();
        isMove = true;
    }
    if (InStep()) Reach();
}

void ReachDrag_Vek::OnDrop() {
    ShowTouch(false);
    if (!isMove) return;
    isMove = false;
    MoveHome();
    eng::Tween::RotateTo(*transform(), {0, 0, 0}, 0.2f);
}
