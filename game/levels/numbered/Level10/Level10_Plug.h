#pragma once
// Marks the blender's plug in the scene; it has no behaviour.
#include "engine/core/Component.h"

class Level10_Plug : public eng::Component {};
