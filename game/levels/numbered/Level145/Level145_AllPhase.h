#pragma once
// The kitten's corner over several screens, each with its own tray. When a
// tray is emptied the next screen shows; after the last one the final
// picture comes: the room sinks 2.22 units and its faded sprites turn to
// full colour over 0.5 s, the scratches go, the mother cat and the carpet
// appear, and the level's one task is reported.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/LevelInstance.h"

class Level145_AllPhase : public LevelInstance<Level145_AllPhase> {
public:
    std::vector<eng::Ref<eng::Transform>> trfPhases;  // the screens still to play, the current one first
    std::vector<eng::Ref<eng::SpriteRenderer>> renders;  // tinted to white at the end
    eng::Ref<eng::Transform> trfMom, trfCarpet, trfScratch;  // the final picture

    static constexpr float kFinalY = -2.22f;
    static constexpr float kFinalTime = 0.5f;

    void NextPhase();
};
