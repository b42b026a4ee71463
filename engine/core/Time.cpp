/*
 * Defines the clock's storage and the accessors that reach it through W(), with setters that limit
 * what they store.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/detail/World.h"

namespace eng {

using detail::W;

namespace detail {
// Constant-initialised, so dynamic initialisers of other statics can already read it.
constinit Clock gClock;
}

double Time::timeAsDouble() { return W().clock.time; }
float Time::unscaledTime() { return static_cast<float>(W().clock.unscaledTime); }
double Time::unscaledTimeAsDouble() { return W().clock.unscaledTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(W().clock.unscaledTime); }
float Time::timeScale() { return W().clock.timeScale; }
// NaN also becomes 0: the comparison inside std::max fails and its first argument is returned.
void Time::SetTimeScale(float scale) { W().clock.timeScale = std::max(0.0f, scale); }
float Time::fixedDeltaTime() { return W().clock.fixedDeltaTime; }
void Time::SetFixedDeltaTime(float dt) {
    if (dt > 0) W().clock.fixedDeltaTime = dt;
}
int Time::maximumFixedStepsPerFrame() { return W().clock.maxFixedSteps; }
void Time::SetMaximumFixedStepsPerFrame(int steps) { W().clock.maxFixedSteps = std::max(1, steps); }
bool Time::inFixedTimeStep() { return W().clock.inFixed; }

}  // namespace eng
