#pragma once
// The bridge through which level scripts built from scene components reach
// the current level.
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/core/SceneInstance.h"

class LevelCtrl : public SceneInstance<LevelCtrl> {
public:
    eng::Ref<eng::Camera> cam;

    // Reports the level done without a task: wins when no listed task remains.
    void CompletedLevel();
    // The input gate of the touch bridge.
    bool PendingAction() const;
    bool VolumnSound() const;
    void UpdatePhaseHint();
    eng::Camera* GetCamera() const { return cam.get(); }
};
