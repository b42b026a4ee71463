#pragma once
// The messy desk in three steps: the trash into the bin, the dust
// vacuumed, then every loose thing into its slot (some only once another
// is in place). The controller is the level's one task: it keeps what is
// still open, moves the hint on between the steps and reports once the
// last thing is in place and the desk has brightened.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/LevelInstance.h"

class Level192_Sort;
class Level192_Rac;

class Level192_AllPhase : public LevelInstance<Level192_AllPhase> {
public:
    float currentZ = -0.31f;  // the z of the next thing dropped loose (each in front of the last)
    std::vector<eng::Ref<Level192_Sort>> sorts;
    eng::Ref<eng::SpriteRenderer> renderDesktop;
    eng::Ref<eng::Transform> trfVacuum;
    std::vector<eng::Ref<Level192_Rac>> racs;
    eng::Ref<eng::Transform> trfBin;

    static constexpr float kAway = 14.5f;
    static constexpr float kMoveTime = 1;
    static constexpr float kBrighten = 1;

    void RemoveRac(Level192_Rac* rac);
    void ActiveAllSort();
    void SortDone(Level192_Sort* sort);
    // The z for a thing dropped loose now.
    float NextLooseZ();
};
