/*
 * Each drag event moves the tool, then lets every item near its point count down; once all are
 * attached, the tool closes itself to dragging and reports to its step.
 */
#include "game/levels/step_drag/Level74/ItemDrag_Level_74.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/toolkit/ItemStep.h"

void Level_74_Item::Done(eng::Transform* parent, float x, float y, float z) {
    time -= eng::Time::deltaTime();
    if (time > 0) return;
    isDone = true;
    // Parenting comes first because x, y, z are local to the tool.
    transform()->SetParent(parent);
    eng::Tween::LocalMoveTo(*transform(), {x, y, z}, 0.5f).SetEase(eng::Ease::InQuad);
}

void ItemDrag_Level_74::OnDrag() {
    if (isDone) return;
    ShowTouch(true);
    FollowPointer();
    if (!InStep() || !pointTarget) return;
    const eng::Vector3 at = pointTarget->transform()->position();
    const eng::Vector3 settle = pointTarget->transform()->localPosition();
    bool all = true;
    // Missing items don't hold up the finish.
    for (const auto& item : items) {
        if (!item) continue;
        if (!item->isDone) {
            const eng::Vector3 p = item->transform()->position();
            // Distance ignores z. `Done` may set `isDone` right here, so the check below already
            // counts this item.
            if (eng::Vector2{p.x - at.x, p.y - at.y}.magnitude() < kNear) item->Done(transform(), settle.x, settle.y, settle.z);
        }
        all = all && item->isDone;
    }
    if (!all) return;
    isDone = true;
    SetColliderEnabled(false);
    if (itemStep) itemStep->IsDoneDrag();
    OnCipDone();
}
