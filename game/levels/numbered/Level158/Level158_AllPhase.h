#pragma once
// The jewellery box's controller: it opens the box once the key is in the
// lock. It is a task of the kind the level's scripts share but never
// reports; the earrings are the level's tasks.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/LevelInstance.h"

class Level158_AllPhase : public LevelInstance<Level158_AllPhase> {
public:
    eng::Ref<eng::Transform> trfKey;   // the key in the lock
    eng::Ref<eng::Transform> trfLib;   // the box's lid
    eng::Ref<eng::Transform> trfBox;   // the opened box, hidden until then
    eng::Ref<eng::Transform> trfTray;  // the tray that slides in

    static constexpr float kTurnKeySeconds = 0.5f;
    static constexpr float kLidSeconds = 0.5f;
    static constexpr float kLidY = -0.2f;
    static constexpr float kTraySeconds = 1.0f;

    // Bound in the scene: the key turns a quarter, the lid gives, then the
    // open box shows and the tray slides in to local x 0.
    void OpenLib();

    // The level's face shows its anger, when the scene has one.
};
