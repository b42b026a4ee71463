#pragma once
// An empty component some scenes carry; it does nothing.
#include "engine/core/Component.h"

class NewBehaviourScript : public eng::Component {};
