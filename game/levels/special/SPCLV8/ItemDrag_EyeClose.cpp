/*
 * A drag that, on first reaching a target, marks it done, switches itself off and reports to its
 * step.
 */
#include "game/levels/special/SPCLV8/ItemDrag_EyeClose.h"

#include "engine/core/Transform.h"
#include "game/toolkit/ItemStep.h"

void ItemDrag_EyeClose::Reach() {
    if (isDone) return;
    ItemTarget_Lv133* target = Reached(TestPoint());
    if (!target) return;
    isDone = true;
    target->IsDone();
    SwitchOff();
    OnCipDone();
    Done();
    if (itemStep) itemStep->IsDoneDrag();
}
