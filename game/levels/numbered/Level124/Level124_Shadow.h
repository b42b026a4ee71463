#pragma once
// Keeps a ball's shadow just below and behind it, whatever the ball's spin.
#include "engine/core/Component.h"

class Level124_Shadow : public eng::Component {
public:
    void FixedUpdate() override;
};
