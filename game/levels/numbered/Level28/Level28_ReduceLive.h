#pragma once
// The scene's own script: it does nothing on its first frame nor on any
// later one. The level is won through its toolkit items alone.
#include "engine/core/Component.h"

class Level28_ReduceLive : public eng::Component {
public:
    void Start() override {}
    void Update() override {}
};
