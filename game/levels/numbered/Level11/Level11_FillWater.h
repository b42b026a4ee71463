#pragma once
// Marks the water in the kettle; it has no behaviour.
#include "engine/core/Component.h"

class Level11_FillWater : public eng::Component {};
