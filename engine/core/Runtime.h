#pragma once
// The runtime owns the clock, the scenes and every object, and runs frames.
//
// One frame, Step(dt):
//   1. the clock advances (frameCount, deltaTime, time)
//   2. pending scene loads are applied
//   3. the main-thread queue is drained
//   4. Start of every component that is ready for its first frame
//   5. the fixed steps due: per step, FixedUpdate of components, then the
//      PhysicsStep hooks, then the Contacts hooks
//   6. the Input hooks: content loads asked for in earlier frames finish,
//      then the frame's input state is applied and the collider route
//      delivers its pointer messages, then the UI event system
//   7. Start again for components enabled since step 4
//   8. Update
//   9. routines resumed after Update
//  10. delayed calls (Invoke, InvokeRepeating), then the Tweens hooks: the
//      tweens and the tween library's delayed calls, then the stand-in
//      services' answers
//  11. LateUpdate
//  12. end-of-frame routines
//  13. destruction of what was destroyed (due delayed destructions too)
//  14. the Commit hooks: the persistent store's commit, the audio sync,
//      then the content store's frame count
//
// The order within a phase is declared (HookOrder in FrameHooks.h), never
// the order in which modules happened to be first used, so a test behaves
// the same alone and in the whole suite. The Reset and Quit hooks each drop
// or save only their own module's state; they run in registration order.
//
// There is one runtime at a time. Creating it starts from a clean state;
// destroying it tears everything down (OnDisable and OnDestroy of every
// object), clears the clock, the queues and the loaded scenes, and runs the
// Reset hooks so other subsystems drop their global state. Without a
// runtime, engine calls work on an implicit one (a scene named "").
#include <string_view>

#include "engine/core/Scene.h"

namespace eng {

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* Current();

    // Runs one frame with frame time dt (seconds, negative taken as 0). Not
    // re-entrant: a Step from inside a frame is refused with a console line.
    void Step(float dt);
    bool InFrame() const;

    // Builds a scene now, replacing the active scene as a load does. For
    // tests and the program's start; refused (console line) inside a frame.
    Scene& BuildScene(std::string_view name, const SceneBuilder& builder);
    // Loads a registered scene now; inside a frame it is an ordinary
    // LoadScene. False for an unknown name.
    bool LoadSceneNow(std::string_view name);

    // Platform notices, fanned out to every awake component of an active
    // object in the loaded scenes.
    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool paused);
    // OnApplicationQuit on every component, then the Quit hooks. Once.
    void NotifyQuit();
};

}  // namespace eng
