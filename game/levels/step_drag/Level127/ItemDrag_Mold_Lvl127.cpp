/*
 * Tests a point of the dragged piece against its targets and, on a hit, finishes the drag, tells
 * target and step, and seats the piece.
 */
#include "game/levels/step_drag/Level127/ItemDrag_Mold_Lvl127.h"

#include "engine/core/Transform.h"
#include "game/toolkit/ItemStep.h"

void ItemDrag_Mold_Lvl127::Reach() {
    if (isDone) return;
    ItemTarget_Lv133* target = Reached(TestPoint());
    if (!target) return;
    isDone = true;
    target->IsDone();
    SwitchOff();
    OnCipDone();
    Done();
    if (itemStep) itemStep->IsDoneDrag();
    const eng::Vector3 t = target->transform()->position();
    // In Level127 a target at y 1.2 gives 1.7, the outline's own height.
    point = {t.x, t.y + 0.5f, -2};
    transform()->SetPosition(point);
    isMove = false;
}
