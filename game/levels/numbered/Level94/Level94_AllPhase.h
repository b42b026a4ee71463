#pragma once
// The level's own controller: an empty placeholder (its first frame and its
// frames do nothing). The level runs on the scene component kit.
#include "engine/core/Component.h"

class Level94_AllPhase : public eng::Component {};
