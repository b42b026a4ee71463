/*
 * Compares the tip with the targets, runs the completion per hit or once at the end, then puts the
 * question to the step.
 */
#include "game/levels/step_drag/common/ItemDrag_Targets_Lv133.h"

#include "engine/core/Transform.h"
#include "game/toolkit/ItemStep.h"

void ItemDrag_Targets_Lv133::Reach() {
    if (ItemTarget_Lv133* target = Reached(TestPoint())) {
        if (!isLvSP4) {
            SwitchOff();
            OnCipDone();
            Done();
        } else {
            OnCipDone();
        }
        // Comes before the AllTargetsDone test, so that test already sees this call's effect.
        target->IsDone();
    }
    if (!AllTargetsDone()) return;
    if (isLvSP4 && !completed_) {
        completed_ = true;
        SwitchOff();
        OnCipDone();
        Done();
    }
    ReportStepWhenAllReached();
}
