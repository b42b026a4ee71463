#pragma once
// The baby's morning over several screens, each with its own tray. When a
// tray is emptied the next screen shows; after the last one the final
// picture shows (the mother with her baby in place of the baby on its
// mat), it sinks 2 units over 1 s and the level's one task is reported.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/LevelInstance.h"

class Level144_AllPhase : public LevelInstance<Level144_AllPhase> {
public:
    std::vector<eng::Ref<eng::Transform>> trfPhases;  // the screens still to play, the current one first
    eng::Ref<eng::Transform> trfMother, trfBaby, trfBase;  // the final picture

    static constexpr float kFinalY = -2;
    static constexpr float kFinalTime = 1;

    void NextPhase();
    // Hides the first screen and drops it from the list, then shows the
    // new first one; false when no screen is left to show.
    static bool ShowNextScreen(std::vector<eng::Ref<eng::Transform>>& trfPhases);
};
