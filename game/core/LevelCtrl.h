#pragma once
// The bridge through which level scripts built from scene components reach
// the current level.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"


class LevelCtrl : public eng::Component {
public:
    static inline eng::Ref<LevelCtrl> Instance;
    eng::Ref<eng::Camera> cam;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance.get() == this) Instance.Reset();
    }

    // Reports the level done without a task: wins when no listed task remains.
    void CompletedLevel();
    // The input gate of the touch bridge.
    bool PendingAction() const;
    bool VolumnSound() const;
    void UpdatePhaseHint();
    eng::Camera* GetCamera() const { return cam.get(); }
};
