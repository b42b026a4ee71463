#pragma once
// Real frame time for the desktop loop. The runtime steps by the time the
// previous frame took, except that a stall (a dragged window, a debugger, a
// slow disk) counts as at most kMaxFrameTime, and the first frame and the
// first frame after a return from the background count as one ordinary
// frame: time spent away is not simulated in one jump.
namespace eng {

class FrameClock {
public:
    static constexpr float kMaxFrameTime = 0.1f;
    static constexpr float kOrdinaryFrameTime = 1.0f / 60.0f;

    // The frame time of a frame that starts at `now` (seconds on any
    // steady clock).
    float Tick(double now);
    // The next Tick follows a time away.
    void Resume() { resume_ = true; }

    // Seconds to wait at `now` so frames start no faster than
    // `framesPerSecond` (60 when 0 or less); 0 when the frame is late.
    double WaitBeforeNextFrame(double now, int framesPerSecond) const;

private:
    double last_ = 0;
    bool resume_ = true;
};

}  // namespace eng
