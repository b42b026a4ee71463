#pragma once
// A marker the suitcase scene leaves on its hint objects; it does nothing.
#include "engine/core/Component.h"

class Level1a_Trick : public eng::Component {};
