#pragma once
// The brush of the place-and-brush level: it paints a faded surface back
// in. 1.2 s after its first frame the surface is set in its place, wiped
// bare and measured. Released with at most 5 % of the surface still bare,
// it leaves, the faded picture gives way to the outro, and the level's task
// is reported; otherwise it goes back to its rest spot, keeping what was
// painted.
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/toolkit/HeldScratchTool.h"

class Level130_Brush : public HeldScratchTool {
public:
    eng::Ref<eng::Transform> trfOutro;
    eng::Ref<eng::Transform> trfHide;
    eng::AudioClipPtr clipHappy;

    static constexpr float kArmDelay = 1.2f;
    static constexpr float kCovered = 0.05f;
    static constexpr eng::Vector3 kSurfacePlace{0, 2.75f, 0};  // local, of the surface's parent
    static constexpr eng::Vector3 kRest{0, -5.6f, 0};          // local
    static constexpr float kLeaveX = 14.5f;

    Level130_Brush() : HeldScratchTool(Painting(kCovered, kArmDelay).Placed(kSurfacePlace).Resting(kRest)) {}

protected:
    void Finish() override;
};
