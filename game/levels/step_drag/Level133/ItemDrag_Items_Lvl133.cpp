/*
 * On release the piece looks for a place within reach of its own position, reports itself finished
 * at once, then flies there and swaps the objects when the flight ends.
 */
#include "game/levels/step_drag/Level133/ItemDrag_Items_Lvl133.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"

void ItemDrag_Items_Lvl133::OnDrop() {
    // Saved before the base drop runs, so the test below judges the drag as it ended.
    const bool moved = isMove;
    ReachDrag_Vek::OnDrop();
    if (!moved || !InStep()) return;
    if (ItemTarget_Lv133* target = Reached(transform()->position())) {
        SwitchOff();
        OnCipDone();
        Done();
        target->IsDone();
        eng::Tween::KillTarget(transform());  // the flight replaces the way home
        eng::Tween::RotateTo(*transform(), {0, 0, 0}, 0.2f);
        eng::Tween::MoveTo(*transform(), target->transform()->position(), 0.2f).OnComplete([this, place = eng::Ref<eng::GameObject>(target->gameObject())] {
            if (place) place->SetActive(true);
            gameObject()->SetActive(false);
        });
    }
    if (AllTargetsDone()) ReportStepWhenAllReached();
}
