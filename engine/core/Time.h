#pragma once
// The one clock. The runtime advances it once per frame by the frame time it
// is given (the real frame time on the desktop, a simulated step in tests).
//
//   deltaTime()            frame time scaled by timeScale; inside FixedUpdate
//                          and the physics step it is the fixed step length
//   unscaledDeltaTime()    frame time as given
//   time()                 scaled game time since the runtime started
//   unscaledTime()         unscaled time since the runtime started
//   realtimeSinceStartup() the same unscaled clock (there is no other source
//                          of real time: headless runs stay deterministic)
//   frameCount()           frames begun so far (1 during the first frame)
//   fixedDeltaTime()       fixed physics step, 0.02 s by default
//   maximumFixedStepsPerFrame()  cap on fixed steps run in one frame (8)
namespace eng {

namespace detail {
// The clock's state, advanced by the runtime. Per-frame scripts read it all
// the time, so the readers below are inline.
struct Clock {
    float deltaTime = 0, unscaledDeltaTime = 0;
    double time = 0, unscaledTime = 0;
    float timeScale = 1;
    int frameCount = 0;
    float fixedDeltaTime = 0.02f;
    int maxFixedSteps = 8;
    bool inFixed = false;
    double fixedAccumulator = 0;
};
extern Clock gClock;
}  // namespace detail

class Time {
public:
    static float deltaTime() { return detail::gClock.inFixed ? detail::gClock.fixedDeltaTime : detail::gClock.deltaTime; }
    static float unscaledDeltaTime() { return detail::gClock.unscaledDeltaTime; }
    static float time() { return static_cast<float>(detail::gClock.time); }
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float realtimeSinceStartup();
    static float timeScale();
    static void SetTimeScale(float scale);  // negative values are taken as 0
    static int frameCount() { return detail::gClock.frameCount; }
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float dt);  // values <= 0 are ignored
    static int maximumFixedStepsPerFrame();
    static void SetMaximumFixedStepsPerFrame(int steps);  // at least 1
    // True while the fixed steps of a frame run.
    static bool inFixedTimeStep();
};

}  // namespace eng
