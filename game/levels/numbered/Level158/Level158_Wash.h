#pragma once
// The wash: spreads foam over the dirt. 1.2 s after it starts it sets its
// surface up with nothing painted yet (fully scratched away, Restore mode),
// a brush laid 1.24 units above the pointer; working it paints the foam in,
// so the fraction falls. Finished at 5 % or less: the same surface becomes
// the foam layer for the wiper (whole, Erase mode, a wider brush at the
// pointer), and the dirt beneath fades out.
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/levels/numbered/Level158/Level158_CleaningTool.h"

class Level158_Wash : public Level158_CleaningTool {
public:
    eng::Ref<eng::SpriteRenderer> renderDirty;  // the dirt picture

    static constexpr float kDone = 0.05f;
    static constexpr eng::Vector3 kSurfacePlace{-0.03f, 2.51f, 0};
    static constexpr eng::Vector2 kFoamBrush{1.79f, 1.79f};
    static constexpr eng::Vector3 kFoamOffset{0, 1.24f, 0};
    static constexpr eng::Vector2 kWipeBrush{3.2097f, 3.2097f};
    static constexpr float kDirtFadeSeconds = 0.2f;

    Level158_Wash()
        : Level158_CleaningTool(Painting(kDone, kPrepareDelay).Placed(kSurfacePlace).Brushed({kFoamBrush, kFoamOffset})) {}

protected:
    void Finish() override;
};
