#pragma once
// Base of a level's controller: a task of the level that publishes itself
// in a static Instance while it lives, so the level's tool scripts reach it
// (the latest one to wake is published; it is withdrawn when destroyed and
// when the runtime is torn down).
//
//   class Level12_AllPhase : public LevelInstance<Level12_AllPhase> { ... };
//   if (Level12_AllPhase::Instance) Level12_AllPhase::Instance->OnKey();
#include "game/core/ItemGame.h"
#include "game/core/SceneInstance.h"

template <class T>
using LevelInstance = SceneInstance<T, ItemGame>;
