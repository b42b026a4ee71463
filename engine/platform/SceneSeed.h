#pragma once
// A scene seed for the engine's and the shared random generators (see
// Random.h). While one is set, both generators start afresh from it each
// time a scene is built (before its builder runs), and the scene's fixed
// physics steps start in step with its first frame, so what a scene draws
// and simulates depends on the seed and on what happens in it, never on the
// scenes played before it: the same seed and the same input play a level
// the same way however the game reached it. Unset (the default, and again after a
// runtime is torn down), a scene draws on from where the generators are.
#include <cstdint>
#include <optional>

namespace eng::SceneSeed {

void Set(std::optional<uint64_t> seed);
std::optional<uint64_t> Get();
// Scene loading calls this as a scene's building begins.
void SceneStarting();

}  // namespace eng::SceneSeed
