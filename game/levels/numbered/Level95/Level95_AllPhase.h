#pragma once
// The cleaning-and-decorating level's controller. It only moves the screens
// on: the first screen's brush to the box, the box's pass to the lid's, the
// lid's to the decorating screens, the stamp's last print to the trays.
// It is no task of the level: the trays are.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/LevelInstance.h"

class Level95_CleaningGel;
class Level95_Brush2;
class Level95_Wash;
class Level95_Wiper;

class Level95_AllPhase : public LevelInstance<Level95_AllPhase> {
public:
    eng::Ref<eng::Transform> trfPhase1_1, trfPhase1_2;
    eng::Ref<eng::Transform> trfPhase1, trfPhase2, trfPhase3;
    eng::Ref<eng::Transform> trfLib;     // the lid, folded away until the box is clean
    eng::Ref<eng::Transform> trfMirror;  // shown while the box is cleaned
    eng::Ref<Level95_CleaningGel> cleaningGel;
    eng::Ref<Level95_Brush2> brush2;
    eng::Ref<Level95_Wash> wash;
    eng::Ref<Level95_Wiper> wiper;
    eng::Ref<eng::Transform> trfClean;
    std::vector<eng::Ref<eng::Transform>> trfCloseEndPhase1;

    static constexpr float kAway = 14.5f;
    static constexpr float kFold = 0.5f;
    static constexpr float kLidWait = 1;  // real time

    // Bound in the scene to the first screen's brush.
    void OnNextPhase1_2();
    // The wiper's surface is clean: the box folds its mirror for the lid, or
    // the lid is done and the decorating begins.
    void OnNextPhase2();
    // The stamp's last print.
    void OnNextPhase3();
};
