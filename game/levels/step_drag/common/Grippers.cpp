/*
 * Moves pieces with a tool, raises a sliding item through its frames, and collects dropped items
 * on set points. ItemDrag_Gap::OnDrag picks up one target, carries it with Hold until the target's
 * IsDone reports a delivery, then looks for the next and finishes after the last. itemDrag_Lerp
 * turns height into a frame and finishes at the last one. ItemDropAll_Vek closes once its listed
 * items are done. These three report to itemStep, if set, when they finish.
 */
#include "game/levels/step_drag/common/Grippers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/LevelControl.h"
#include "game/toolkit/ItemStep.h"
#include "game/toolkit/LevelScript.h"
#include "game/toolkit/StepManager.h"
#include "game/toolkit/TouchList.h"
#include "game/toolkit/ReachArea.h"

namespace {

float Apart(const eng::Transform* a, const eng::Transform* b) {
    const eng::Vector3 p = a->position(), q = b->position();
    return eng::Vector2::Distance({p.x, p.y}, {q.x, q.y});
}

}  // namespace

// ---- ItemTargert_Vek ----

void ItemTargert_Vek::Start() {
    cam = LevelControl::Instance ? LevelControl::Instance->cam.get() : nullptr;
    point = transform()->localPosition();
}

void ItemTargert_Vek::OnMouseDown() {
    if (StepManager::isEmoji) LevelScript::Angry();
}

void ItemTargert_Vek::OnMouseDrag() {
    if (!cam) return;
    const eng::Vector3 p = ReachArea::Clamp(cam->ScreenToWorldPoint(eng::Input::PointerScreenPos()));
    transform()->SetPosition({p.x, p.y, cam->transform()->position().z + 1});
}

void ItemTargert_Vek::OnMouseUp() { eng::Tween::LocalMoveTo(*transform(), point, LevelScript::kStepTime); }

bool ItemTargert_Vek::IsDone() {
    // This is an action as well as a test: within radius it swaps the piece for ObjTarget, and
    // otherwise it changes nothing.
    if (!ObjTarget || Apart(transform(), ObjTarget->transform()) > radius) return false;
    ObjTarget->SetActive(true);
    gameObject()->SetActive(false);
    isDone = true;
    return true;
}

// ---- ItemDrag_Gap ----

void ItemDrag_Gap::OnStart() {
    ItemDrag_Vek::OnStart();
    rotateZ = transform()->localEulerAngles().z;
}

void ItemDrag_Gap::Hold() {
    if (itemItarget && Objpoint) itemItarget->transform()->SetPosition(Objpoint->transform()->position());
}

void ItemDrag_Gap::Update() {
    if (!isDone) Hold();
}

void ItemDrag_Gap::Jaw(float z) {
    if (gapObj) eng::Tween::LocalRotateTo(*gapObj->transform(), {0, 0, z}, LevelScript::kStepTime);
}

void ItemDrag_Gap::OnDrag() {
    if (!isMove) {
        eng::Tween::RotateTo(*transform(), {0, 0, 0}, LevelScript::kStepTime);
        eng::Tween::ScaleTo(*transform(), 1.1f, LevelScript::kStepTime);
    }
    isMove = true;
    ItemDrag_Vek::OnDrag();
    if (!InStep() || !Objpoint) return;
    if (ItemTargert_Vek* held = itemItarget.get()) {
        if (!held->IsDone()) {
            Hold();
            return;
        }
        Jaw(0);
        // Emptying the grip lets a later drag event pick up the next piece, and stops Hold from
        // moving the delivered one.
        itemItarget.Reset();
        const bool left = std::any_of(itemItargets.begin(), itemItargets.end(),
                                      [](const auto& t) { return t && !t->isDone; });
        if (left) {
            PlayFx(_clipDone);
            return;
        }
        OnCipDone();
        isDone = true;
        SetColliderEnabled(false);
        if (itemStep) itemStep->IsDoneDrag();
        ShowTouch(false);
        eng::Tween::LocalMoveTo(*transform(), point, LevelScript::kStepTime);
        eng::Tween::RotateTo(*transform(), {0, 0, rotateZ}, LevelScript::kStepTime);
        eng::Tween::ScaleTo(*transform(), 1.0f, LevelScript::kStepTime);
        return;
    }
    for (const auto& target : itemItargets) {
        if (!target || target->isDone || Apart(target->transform(), Objpoint->transform()) > radius) continue;
        LevelScript::PickSound();
        itemItarget = target;
        Jaw(kJawClosed);
        return;
    }
}

// ---- itemDrag_Lerp ----

void itemDrag_Lerp::OnStart() {
    ItemDrag_Vek::OnStart();
    point_y = transform()->position().y;
}

// left is cut down to whole tenths of length, and two tenths make one frame. At 3 of 10, k is 3
// and (10 - 3) / 2 gives frame 3; at 10 of 10 it is frame 0. Farther away than the full length the
// result could go negative, so it is held at 0.
int itemDrag_Lerp::FrameFor(float left, float length) {
    if (length <= 0) return 5;
    const int k = static_cast<int>(10 * left / length);
    return std::max(0, (10 - k) / 2);
}

void itemDrag_Lerp::ShowOnly(int frame) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]) items[i]->SetActive(static_cast<int>(i) == frame);
}

void itemDrag_Lerp::Finish(bool countMove) {
    isDone = true;
    SetColliderEnabled(false);
    if (countMove) CountMove();
    if (itemStep) itemStep->IsDone();
    OnCipDone();
}

void itemDrag_Lerp::OnDrag() {
    if (isDone || !cam || !point_0 || !point_1) return;
    ShowTouch(true);
    const eng::Vector3 p = cam->ScreenToWorldPoint(eng::Input::PointerScreenPos());
    const float top = point_1->transform()->position().y;
    // The item can rise but not sink back: with point_y 2 and top 5, a pointer at 4 lifts it to 4,
    // and a pointer then at 3 leaves it at 4. The min keeps the lower bound from passing top,
    // which std::clamp requires.
    const float y = std::clamp(p.y, std::min(point_y, top), top);
    transform()->SetPosition({transform()->position().x, y, cam->transform()->position().z + 1});
    point_y = std::max(point_y, y);
    isMove = true;

    const int last = static_cast<int>(items.size()) - 1;
    const float left = Apart(transform(), point_1->transform());
    if (left < kAtEnd) {
        ShowOnly(last);
        Finish(true);
        return;
    }
    const int frame = FrameFor(left, Apart(point_0->transform(), point_1->transform()));
    // With six items, frames 0 to 4 are shown here; frame 5 falls through, shows the last item and
    // finishes without counting a move.
    if (frame + 1 < static_cast<int>(items.size())) {
        ShowOnly(frame);
        return;
    }
    ShowOnly(last);
    if (!isDone) Finish(false);
}

// ---- ItemDropAll_Vek ----

void ItemDropAll_Vek::SetItem(ItemDrag_Vek* item) {
    for (size_t i = 0; i < itemDrag_Veks.size(); ++i) {
        if (itemDrag_Veks[i].get() != item) continue;
        // Item and point are paired by index. An item without a point keeps its place but is still
        // scaled.
        if (i < Points.size() && Points[i]) item->transform()->SetPosition(Points[i]->transform()->position());
        item->transform()->SetLocalScale({scaleItem, scaleItem, scaleItem});
        return;
    }
}

void ItemDropAll_Vek::GetItem(ItemDrag_Vek*) {
    // The whole list is checked rather than the item passed in, so the order in which items finish
    // does not matter.
    for (const auto& item : itemDrag_Veks)
        if (item && !item->isDone) return;
    if (col) col->SetEnabled(false);
    isDone = true;
    if (itemStep) itemStep->IsDone();
}
