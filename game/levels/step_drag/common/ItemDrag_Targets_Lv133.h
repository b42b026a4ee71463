#pragma once
#include "game/levels/step_drag/common/ReachTargets.h"

// A tip passed over every target of its list. Without `isLvSP4` its own
// completion runs at each target; with it, once, when the last is reached
// (later drag events of the same press do not run it again).
// It keeps following and testing while held; the step is asked on every
// drag event of its step once all its targets are done.
class ItemDrag_Targets_Lv133 : public ReachDrag_Vek {
public:
    bool isLvSP4 = false;

protected:
    void Reach() override;

private:
    bool completed_ = false;
};
