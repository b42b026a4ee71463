#pragma once
// The one level-wide component of a scene built from the component kit: it
// carries the level camera and answers what the kit's components ask (may
// the player act now, is sound on, how to finish the level) by passing the
// questions on to the game core. A level with logic of its own derives from
// it and may replace the three answers.
//
// The kit's components consult only this controller's Instance; a scene
// without one leaves their input switched off.
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/core/SceneInstance.h"

class LevelControllerBase : public SceneInstance<LevelControllerBase> {
public:
    eng::Ref<eng::Camera> cam;

    eng::Camera* GetCamera() const { return cam.get(); }

    // Reports the level done without a task: the level is won when its task
    // list is already empty and nothing holds it.
    virtual void CompletedLevel();
    // True while a hold of the level or an open popup asks the player to wait.
    virtual bool PendingAction();
    virtual bool VolumnSound();
    void UpdatePhaseHint();

    // The controller's answer, and "wait" when the scene has none.
    static bool Waiting() { return !Instance || Instance->PendingAction(); }

    static void RegisterMethods(eng::MethodTable& m);
};
