#pragma once
// The packing level's controller: every item is a task of its own, so the
// level wins through its task list and the controller has nothing to do.
#include "engine/core/Component.h"

class Level108_AllPhase : public eng::Component {
public:
    void Start() override {}
    void Update() override {}
};
