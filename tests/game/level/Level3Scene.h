#pragma once
// The suite's level scene "Level3" and the boot objects a level needs.
//
// "Level3": three tasks "Task1".."Task3", each a small sprite with a box
// collider and a touch bridge that reports Done when released; the face
// "Emoji"; the controller "LevelControl" with TimePlay 60; the main camera.
//
// The boot scene "LevelTestBoot" holds the long-lived services (kept
// across loads) and one popup template per popup type the level opens.
#include "engine/math/Vector.h"
#include "game/core/ItemGame.h"

namespace level3 {

inline constexpr const char* kBootScene = "LevelTestBoot";
inline constexpr const char* kLevelScene = "Level3";
inline constexpr float kTimePlay = 60;

// Where each task sits (world units), 0-based.
eng::Vector2 TaskPosition(int index);

// Registers both scenes (idempotent).
void RegisterScenes();

// A task that reports itself done when its touch sprite is released.
class Level3_TapTask : public ItemGame {
public:
    void Start() override;
    int releases = 0;
};

}  // namespace level3
