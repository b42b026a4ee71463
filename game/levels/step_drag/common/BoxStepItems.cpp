/*
 * Runs a drag gesture for items that finish at target boxes, with isMove marking a gesture in
 * progress. The first OnDrag sets it and later ones just move the item. OnDrop ignores a release
 * without it, clears it, restores the pose through Settle and ends in Succeed or Fail, unless
 * isDone is already set.
 */
#include "game/levels/step_drag/common/BoxStepItems.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/toolkit/ItemStep.h"
#include "game/toolkit/LevelScript.h"
#include "game/toolkit/StepManager.h"
#include "game/toolkit/TouchList.h"

void StepBoxItem::OnStart() {
    ItemDrag_Vek::OnStart();
    // Taken before a drag can turn the item upright, because Settle turns it back to this angle.
    rotateZ = transform()->localEulerAngles().z;
}

void StepBoxItem::OnDrag() {
    if (!isMove) {
        eng::Tween::RotateTo(*transform(), {0, 0, 0}, LevelScript::kStepTime);
        eng::Tween::ScaleTo(*transform(), 1.1f, LevelScript::kStepTime);
    }
    isMove = true;
    ItemDrag_Vek::OnDrag();
}

void StepBoxItem::Settle() {
    eng::Tween::RotateTo(*transform(), {0, 0, rotateZ}, LevelScript::kStepTime);
    eng::Tween::ScaleTo(*transform(), 1.0f, LevelScript::kStepTime);
}

void StepBoxItem::Succeed() {
    TouchList::SetActive(ObjHides, false);
    TouchList::SetActive(ObjShows, true);
    ReportDone(itemStep.get());
}

void StepBoxItem::Fail() {
    if (isEmoji && StepManager::isEmojiDone) LevelScript::Angry();
    if (isReturnPoint) transform()->SetLocalPosition(point);
    else point = transform()->localPosition();
    ShowTouch(false);
    if (itemStep) itemStep->SortPoint(this);
}

void ItemDrag_Vek_StepByStep::OnDrag() {
    StepBoxItem::OnDrag();
    if (!InStep()) return;
    // After the last box indexStep equals the list size, so with two boxes a further drag stops
    // here at 2 instead of reading past the end.
    if (indexStep < 0 || indexStep >= static_cast<int>(itemTargetBoxes.size())) return;
    ItemTargetBox* box = itemTargetBoxes[indexStep].get();
    if (!box || box->isDone || !box->IsObjectInBox(Point.get())) return;
    box->IsDone();
    ++indexStep;
}

void ItemDrag_Vek_StepByStep::OnDrop() {
    if (!isMove) return;
    isMove = false;
    if (isDone) return;
    Settle();
    bool all = true;
    for (const auto& box : itemTargetBoxes)
        if (box && !box->isDone) all = false;
    if (all && InStep()) Succeed();
    else Fail();
}

void ItemDrag_VEk_Array::OnDrop() {
    if (!isMove) return;
    isMove = false;
    if (isDone) return;
    Settle();
    const eng::Vector3 at = transform()->position();
    ItemTargetBox* hit = nullptr;
    for (const auto& box : itemTargetBoxes) {
        if (!box || box->isDone) continue;
        const eng::Vector3 p = box->transform()->position();
        if (eng::Vector2::Distance({at.x, at.y}, {p.x, p.y}) <= radius) {
            hit = box.get();
            break;
        }
    }
    // The step is checked before the box is marked, so a drop out of step leaves the box open for
    // a later one.
    if (!hit || !InStep()) {
        Fail();
        return;
    }
    hit->IsDone();
    Succeed();
}
