#pragma once
// The cutter and the glue of the rainy-day crafts, both painting a line
// back in (prepared 1.1 s after their first frame, bare) and done on a
// release with at most a tenth of the line still bare.
//
// The cutter is a kinematic body: while it is held it moves in every
// physics step 0.9 of the way to the finger, and it takes no drag events.
// Let go short of the line it stays where it is; done, the line is drawn
// whole, its cut look shows and it slides out to local x 14.5 (1 s), after
// which the controller moves the cut paper on.
//
// The glue follows the finger; let go short of the line it goes home to
// local (0, -4.5); done, it slides out while the pieces' container comes in.
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/toolkit/HeldScratchTool.h"

namespace eng {
class SpriteRenderer;
}

class SPCLV3_Cutter : public HeldScratchTool {
public:
    eng::Ref<eng::Rigidbody2D> rid;
    eng::Ref<eng::SpriteRenderer> ren;

    static constexpr float kArmDelay = 1.1f;
    static constexpr float kBare = 0.1f;

    SPCLV3_Cutter() : HeldScratchTool(Painting(kBare, kArmDelay)) {}

    void FixedUpdate() override;
    void OnDrag() override {}

protected:
    void Missed() override {}
    void Finish() override;
};

class SPCLV3_Glue : public HeldScratchTool {
public:
    static constexpr eng::Vector3 kHome{0, -4.5f, 0};

    SPCLV3_Glue() : HeldScratchTool(Painting(SPCLV3_Cutter::kBare, SPCLV3_Cutter::kArmDelay).Resting(kHome)) {}

protected:
    void Finish() override;
};
