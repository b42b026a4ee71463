#pragma once
// The game's scenes by kind. Every scene builder of the game registers here
// (and so with the engine's scene manager) from the registration function of
// its folder; RegisterAllScenes (game/levels/RegisterAllScenes.h), which the
// build generates from the scene folders, calls them all (see
// game/levels/README.md).
//
// A name is registered once: a second registration of a name already known
// to the scene manager is refused with a console line, so two levels that
// claim one scene name are seen at start-up instead of one silently
// replacing the other.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"

enum class SceneKind { Boot, Numbered, Special, Decor, StepDrag, HSeries, TestFixture };

namespace SceneRegistry {

// False (with a console line) when the name is taken.
bool Register(std::string name, SceneKind kind, eng::SceneBuilder builder);
// The scenes of a kind, in registration order.
std::vector<std::string> Names(SceneKind kind);
// Every level scene (every kind but the boot scene), in registration order.
std::vector<std::string> LevelNames();
std::optional<SceneKind> KindOf(std::string_view name);
const char* KindName(SceneKind kind);

}  // namespace SceneRegistry

