#pragma once
// Points in the frame where engine subsystems plug in without the frame loop
// knowing them. The runtime calls every hook of a phase at that point of each
// frame, in the order of their HookOrder (declared below, so it does not
// depend on which module happened to be used first in the process), and
// hooks of the same order in registration order.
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

// Where a hook stands within its phase; lower runs first.
enum class HookOrder : int {
    // Input: content loads asked for in an earlier frame finish first, so
    // what awaited them sees the frame's input like any other code.
    ContentLoads = 10,
    // Input: the frame's pointer, touch and key state is applied, then the
    // collider route delivers its pointer messages.
    PointerInput = 20,
    // Every hook added without an order: after the declared ones of its
    // phase (the UI event system, which reads the applied pointer state; the
    // tweens; the physics world; the Reset and Quit clean-ups).
    Default = 50,
    // Tweens: the stand-in services answer after the frame's tweens and
    // delayed calls.
    ServiceAnswers = 70,
    // Commit: the persistent store commits what the frame changed, then the
    // audio backend follows the sources, then the content store counts the
    // frame for the loads asked for in the next one.
    StoreCommit = 80,
    AudioSync = 85,
    ContentFrame = 90,
};

namespace FrameHooks {
using Hook = std::function<void(float dt)>;
int Add(FramePhase phase, Hook hook);  // HookOrder::Default; returns an id for Remove
int Add(FramePhase phase, HookOrder order, Hook hook);
void Remove(int id);
void Run(FramePhase phase, float dt);
}  // namespace FrameHooks

}  // namespace eng
