#pragma once
// The controllers of the levels built from the scene component kit whose
// behaviour lies wholly in the kit: each is the scene's LevelControllerBase
// under its level's name. Level158 adds one operation of its own (Level158.h).
// Their levels' folders hold other scenes of the same numbers, so they live
// here.
#include "engine/core/Component.h"
#include "game/toolkit/components/LevelControllerBase.h"

class Level157 : public LevelControllerBase {};
class Level159 : public LevelControllerBase {};
class Level165 : public LevelControllerBase {};

// An empty placeholder beside Level165: its first frame and its frames do
// nothing.
class Level165_All : public eng::Component {};
