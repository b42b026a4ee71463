#pragma once
// The rug is washed in three cycles of four tools: the water, the soap and
// the brush each paint their layer on, then the rinse fades the three away.
// The controller, the level's task, counts the finished tools: each one
// brings the next in from the right (the one before leaves to the left), a
// brush removes one of the rug's stains (the last first), a rinse starts
// the next cycle, and the last rinse wins the level 1 s later.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/LevelInstance.h"

class Level6_Scratch;
class Level6_CleanWater;

enum class Level6ObjectShowType { VoiNuoc = 0, Bot = 1, Dat = 2, Tay = 3 };

class Level6_AllPhase : public LevelInstance<Level6_AllPhase> {
public:
    eng::Ref<Level6_Scratch> Water, Bot, Dat;
    eng::Ref<Level6_CleanWater> CleanWater;
    std::vector<eng::Ref<eng::Transform>> trfTham;  // the stains, removed 2, 1, 0
    int Index = 0;

    static constexpr float kRinseOn = 0.1f;
    static constexpr float kWinDelay = 1;
    static constexpr float kShift = 1;
    static constexpr float kOutX = -20, kWaitX = 20, kToolY = -5;

    void Start() override;
    // A tool finished (each calls it 0.2 s after its end).
    void OnChangeScratch();
    void ShowObject(Level6ObjectShowType type);

private:
    eng::Transform* Of(int tool) const;
};
