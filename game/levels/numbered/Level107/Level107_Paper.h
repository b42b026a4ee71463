#pragma once
// The sheet of paper on the second screen: wipes its surface (Erase mode,
// armed 1.1 s after its first frame) while held; its rub is heard only
// while the finger is over the surface. Released it goes back; on a surface
// wiped to 95 % it also hides the dirt and raises EventDone.
#include "engine/core/Event.h"
#include "game/toolkit/HeldScratchTool.h"

class Level107_Paper : public HeldScratchTool {
public:
    eng::EventList EventDone;

    static constexpr float kArmDelay = 1.1f;
    static constexpr float kDone = 0.95f;
    static constexpr float kHearX = 2.3f;  // the rub is heard within this of the surface
    static constexpr float kHearY = 2.24f;

    Level107_Paper() : HeldScratchTool(Scrubbing(kDone, kArmDelay)) {}
    void OnDrag() override;

protected:
    void Finish() override;
};
