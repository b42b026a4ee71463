#pragma once
// One flag for scene bindings; cleared on the first frame and read or set
// only by what the scene binds to it.
#include "engine/core/Component.h"

class CollectLevel : public eng::Component {
public:
    bool IsCollect = false;
    void Start() override { IsCollect = false; }
};
