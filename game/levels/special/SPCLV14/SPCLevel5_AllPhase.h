#pragma once
// The controller object of the basin-and-knife special level (its steps
// are step-drag scripts that report to their own steps): it only publishes
// itself while it lives. It is no task of the level and does nothing else.
#include "game/core/SceneInstance.h"

class SPCLevel5_AllPhase : public SceneInstance<SPCLevel5_AllPhase> {};
