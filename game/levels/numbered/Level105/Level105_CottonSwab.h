#pragma once
// The cotton swab: wipes the dirt layer off the hand. Released with the
// layer wiped away (95 %) it finishes, hides and brings the soaking bowl in;
// otherwise it goes back to its spot.
#include "engine/math/Vector.h"
#include "game/levels/numbered/Level105/Level105_ScratchTool.h"

class Level105_CottonSwab : public Level105_ScratchTool {
public:
    eng::Vector2 posBegin{0, 0};  // local, at the first frame

    void Start() override;

protected:
    void Arm() override;
    void OnDown() override;
    void OnUp() override;
};
