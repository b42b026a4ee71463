#pragma once
// The butterfly's script: it keeps nothing and does nothing.
#include "engine/core/Component.h"

class Level38_Animation : public eng::Component {};
