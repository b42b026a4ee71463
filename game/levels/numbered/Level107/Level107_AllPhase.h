#pragma once
// The lamp level's controller: the level's one task, which the scene
// reports when the second screen's surface is wiped clean. The steps
// themselves live in the switch, the bulbs and the paper.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/LevelInstance.h"

class Level107_AllPhase : public LevelInstance<Level107_AllPhase> {
public:
    eng::Ref<eng::Transform> trfPhase2;  // the second screen, waiting off to the side

    // Brings a screen to world x = 0.
    static void SlideIn(eng::Transform& screen);

    // Bound in the scene.
    void OnNextPhase2() {
        if (trfPhase2) SlideIn(*trfPhase2);
    }
    // The level's face, when the scene has one.
};
