/*
 * Turns clock readings into frame times: Tick stores each frame's start in last_, and
 * WaitBeforeNextFrame measures the next start against it.
 */
#include "engine/backend/sdl/FrameClock.h"

#include <cmath>

namespace eng {

float FrameClock::Tick(double now) {
    float dt = kOrdinaryFrameTime;
    if (!resume_) {
        const double elapsed = now - last_;
        // A clock that steps back or gives NaN counts as no time, so dt is never negative.
        if (!std::isfinite(elapsed) || elapsed < 0)
            dt = 0;
        else
            dt = elapsed > kMaxFrameTime ? kMaxFrameTime : static_cast<float>(elapsed);
    }
    resume_ = false;
    last_ = now;
    return dt;
}

double FrameClock::WaitBeforeNextFrame(double now, int framesPerSecond) const {
    if (resume_) return 0;
    const double period = 1.0 / (framesPerSecond > 0 ? framesPerSecond : 60);
    const double wait = last_ + period - now;
    return wait > 0 && wait <= period ? wait : 0;
}

}  // namespace eng
