#pragma once
// The manicure's controller: the hand slides in 1 s after the start, and
// one step index says whose turn it is (0 wipe, 1 clipper, 2 file, 3 buff,
// 4 hardener, 5 polish, 6 glossy coat, 7 finished). Only the tool of the
// current step works; each moves the index on when its work is done.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/SceneInstance.h"

class Level30_AllPhase : public SceneInstance<Level30_AllPhase> {
public:
    eng::Ref<eng::Transform> trfHand;
    int Index = 0;

    static constexpr float kHandDelay = 1;
    static constexpr float kHandY = 8.33f;
    static constexpr float kHandTime = 1.5f;

    void Start() override;
    // Whether it is `step`'s turn.
    static bool Turn(int step) { return Instance && Instance->Index == step; }
    static void Next(int index) {
        if (Instance) Instance->Index = index;
    }
};
