#pragma once
// The garden, the level's one task. The sapling is planted in the hole,
// the shovel digs the piles and fills the hole around it stage by stage,
// and the jar, filled low in the scene, waters the filled soil.
//
// The watering is the last thing the garden asks, so it reports the task:
// the jar's touch goes off and the level is won. (Left without a report the
// level could never end but on the clock.)
#include "engine/core/Ref.h"
#include "game/core/LevelInstance.h"

class SPCLV2_Phase1_Jar;

class SPCLV2_AllPhase : public LevelInstance<SPCLV2_AllPhase> {
public:
    eng::Ref<SPCLV2_Phase1_Jar> jar;

    // Called by the jar when it pours over the soil (its touch then goes off).
    bool WateringPlants();
};
