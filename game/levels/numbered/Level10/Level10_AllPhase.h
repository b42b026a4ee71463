#pragma once
// The blender kitchen's controller. The level is won through its three
// reporting tasks (the poured jug, the orange slice and the decoration);
// the controller itself never reports, so a scene must not list it.
#include "engine/core/Ref.h"
#include "engine/core/Teardown.h"
#include "game/core/ItemGame.h"

class Level10_AllPhase : public ItemGame {
public:
    static inline eng::Ref<Level10_AllPhase> Instance;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance.get() == this) Instance.Reset();
    }

private:
    static inline const int teardown_ = eng::AtTeardown([] { Instance.Reset(); });
};
