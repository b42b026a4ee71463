#pragma once
// The suite's test-only level scenes, named from "Level901" up so that no
// real level's number is taken.
//
// "Level901": three tasks "Task1".."Task3", each a small sprite with a box
// collider and a touch bridge that reports Done when released; the face
// "Emoji"; the controller "LevelControl" with TimePlay 60; the main camera.
#include "engine/math/Vector.h"
#include "game/core/ItemGame.h"

namespace eng::test {

inline constexpr const char* kTestLevel = "Level901";
inline constexpr float kTestLevelTimePlay = 60;
inline constexpr int kTestLevelTasks = 3;

// Where each task of "Level901" sits (world units), 0-based.
Vector2 TestTaskPosition(int index);

// Registers the test scenes (as test fixtures; calling it again does nothing).
void RegisterTestScenes();

// A task that reports itself done when its touch sprite is released.
class Level901_TapTask : public ItemGame {
public:
    void OnTap();
    int releases = 0;
};

}  // namespace eng::test
