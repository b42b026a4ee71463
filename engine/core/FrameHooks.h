#pragma once
// Points in the frame where engine subsystems plug in without the frame loop
// knowing them. The runtime calls every hook of a phase, in registration
// order, at that point of each frame.
#include <functional>

namespace eng {

enum class FramePhase {
    PhysicsStep,  // once per fixed step, after FixedUpdate; argument: the fixed step length
    Contacts,     // after each physics step: deliver the contacts it collected
    Input,        // once per frame before Update: read input and deliver pointer messages
    Tweens,       // after routines resumed after Update: delayed calls and tweens
    Commit,       // last thing in the frame, after destruction: persistent store commit
    Quit,         // once when the runtime shuts down
    Reset,        // when a runtime is torn down, after every object is gone:
                  // drop global state so the next runtime (the next test)
                  // starts clean
};

namespace FrameHooks {
using Hook = std::function<void(float dt)>;
int Add(FramePhase phase, Hook hook);  // returns an id for Remove
void Remove(int id);
void Run(FramePhase phase, float dt);
}  // namespace FrameHooks

}  // namespace eng
