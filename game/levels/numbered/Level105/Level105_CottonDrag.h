#pragma once
// The cotton pad: rubs the old polish off the nails, upright while held and
// lying on its side at rest. Released with the polish gone (95 %) it
// finishes, hides and brings the nail file in.
#include "engine/audio/AudioSource.h"
#include "game/levels/numbered/Level105/Level105_ScratchTool.h"

class Level105_CottonDrag : public Level105_ScratchTool {
public:
    eng::Ref<eng::AudioSource> source;  // the rub sound, looping

    static constexpr eng::Vector3 kRest{0, -5, 0};  // local
    static constexpr float kRestAngle = 90;

protected:
    void Arm() override;
    void OnDown() override;
    void OnUp() override;
};
