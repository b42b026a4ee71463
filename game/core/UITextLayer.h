#pragma once
// Puts a world text's renderer on the sorting layer "New Layer 4" once, then
// switches itself off.
#include "engine/core/Component.h"

class UITextLayer : public eng::Component {
public:
    void Start() override;
};
