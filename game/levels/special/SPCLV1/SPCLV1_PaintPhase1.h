#pragma once
// The spray of the sweetheart room: it paints the sign back in. 1 s after
// its first frame the sign is set in place (its layer at local (0, -0.055))
// wiped bare and measured. Held, it is drawn at order 2 with its mist
// shown and its own sound playing; it paints only while held. Every
// release sends it home to local (0, -4.5) in 0.2 s; a release with at
// most 5 % of the sign still bare finishes it: the whole sign painted, the
// spray switched off for good, the hint moved on and phase 2 brought in.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/toolkit/HeldScratchTool.h"

namespace eng {
class SpriteRenderer;
}

class SPCLV1_PaintPhase1 : public HeldScratchTool {
public:
    eng::Ref<eng::SpriteRenderer> render;
    eng::Ref<eng::Transform> trfSpray;

    static constexpr float kArmDelay = 1.0f;
    static constexpr float kBare = 0.05f;
    static constexpr eng::Vector3 kSignPlace{0, -0.055f, 0};
    static constexpr eng::Vector3 kHome{0, -4.5f, 0};
    static constexpr int kLayerHeld = 2;

    SPCLV1_PaintPhase1() : HeldScratchTool(Painting(kBare, kArmDelay).Placed(kSignPlace).Resting(kHome)) {}

    void OnDown() override;

protected:
    void Effect(bool on) override;
    void Finish() override;
};
