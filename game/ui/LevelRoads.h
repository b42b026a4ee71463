#pragma once
// The roads out of a running level that more than one popup offers, by the
// level's kind (the active scene's name): home, and the same level again.
namespace LevelRoads {

// A special level goes home, a decor level home to the decor tab, a
// numbered level n clears "LevelJump" + (n - 1) and goes home.
void GoHome();
// Clears GameManager::NewLevel and loads the running level again through
// the scene transition.
void Restart();

}  // namespace LevelRoads
