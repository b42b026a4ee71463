#pragma once
// The level's three rubbing tools, held scratch tools that arm their
// surface 1.1 s after their first frame (real time). Each rub sound keeps
// running silent and is heard only while its tool is held. A released tool
// always goes back to its spot; one that is done also finishes there.
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/HeldScratchTool.h"

class Level105_Rubbing : public HeldScratchTool {
public:
    static constexpr float kArmDelay = 1.1f;
    static constexpr float kDone = 0.95f;     // wiped away
    static constexpr float kCovered = 0.05f;  // painted over

    explicit Level105_Rubbing(Choices c, std::optional<eng::Vector3> rest = {}) : HeldScratchTool(c.Resting(rest)) {
        choices.heardWhileHeld = true;
    }

protected:
    // Home, the surface gone, the face pleased, the tool's touch off and
    // the tool hidden.
    void Finished();
};

// The cotton swab: wipes the dirt layer off the hand, then brings the
// soaking bowl in.
class Level105_CottonSwab : public Level105_Rubbing {
public:
    Level105_CottonSwab() : Level105_Rubbing(Scrubbing(kDone, kArmDelay)) {}

protected:
    void Finish() override;
};

// The cotton pad: rubs the old polish off the nails, upright while held and
// lying on its side at rest, then brings the nail file in.
class Level105_CottonDrag : public Level105_Rubbing {
public:
    static constexpr eng::Vector3 kRest{0, -5, 0};  // local
    static constexpr float kRestAngle = 90;

    Level105_CottonDrag() : Level105_Rubbing(Scrubbing(kDone, kArmDelay), kRest) {}

protected:
    void Effect(bool on) override;
    void Finish() override;
};

// The cream brush: paints the cream over the dry patch of the hand. Done,
// the dry patch goes, the foam soaks in over 2 s, the clean hand shows with
// the finishing cue, and a second later the outro runs.
class Level105_CreamBush : public Level105_Rubbing {
public:
    eng::Ref<eng::SpriteRenderer> renderFoam;
    eng::Ref<eng::GameObject> trfClean;
    eng::Ref<eng::GameObject> trfDirty;

    static constexpr eng::Vector3 kSurfacePlace{1.62f, -3.46f, 0};  // local, of the surface's parent
    static constexpr eng::Vector3 kRest{0, 0, -0.01f};             // local
    static constexpr float kSoakSeconds = 2.0f;

    Level105_CreamBush() : Level105_Rubbing(Painting(kCovered, kArmDelay).Placed(kSurfacePlace), kRest) {}

protected:
    void Finish() override;
};
