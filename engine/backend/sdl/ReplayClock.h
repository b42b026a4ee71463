#pragma once
// A game clock for replaying recorded input through the real window: each
// frame steps exactly kStep, and the loop holds the clock at the game times
// a control file names, so input sent to the window while the clock is held
// reaches the game in the frame it was recorded in, however long the frames
// take in real time.
//
// The control file holds one line, "SCENE SECONDS PRESSES": the frame of the
// scene SCENE (the last one built under that name) whose scene time (the
// time since the scene was built, counted in steps) reaches SECONDS does not
// start until the file names a later time; and no frame starts before the
// window has had PRESSES left-button events (presses and releases) since it
// opened, waiting at most kPressWait for them. SECONDS may be "inf" (run on).
// A missing or unreadable file holds nothing. While held, the clock writes
// "SCENE SECONDS" to the file named like the control file with ".held"
// added, so the replay knows when to send the input of that time.
//
// The desktop loop with it:
//
//   ReplayClock replay(path);
//   while (host->PumpEvents()) {
//       if (!replay.MayStep(host->mouseButtonEvents())) { sleep a little; continue; }
//       runtime.Step(ReplayClock::kStep);
//       ...
//   }
#include <chrono>
#include <cstdint>
#include <string>

#include "engine/core/Event.h"

namespace eng {

class Scene;

class ReplayClock {
public:
    static constexpr float kStep = 1.0f / 60.0f;
    static constexpr std::chrono::seconds kPressWait{5};

    explicit ReplayClock(std::string controlPath);
    ~ReplayClock();
    ReplayClock(const ReplayClock&) = delete;
    ReplayClock& operator=(const ReplayClock&) = delete;

    // Whether the next frame may start, the window having had `buttonEvents`
    // left-button events so far. Reads the control file.
    bool MayStep(long buttonEvents);

    const std::string& heldPath() const { return heldPath_; }

private:
    struct Hold {
        std::string scene;
        double seconds = -1;  // below 0: nothing named
        long presses = 0;
        bool operator==(const Hold&) const = default;
    };
    void ReadControl();
    void WriteHeld();

    std::string controlPath_, heldPath_;
    Hold hold_;
    bool heldWritten_ = false;
    std::chrono::steady_clock::time_point pressWaitSince_{};
    bool waitingForPresses_ = false;
    std::string scene_;     // the scene built last
    int sceneFrame_ = 0;    // the frame it was built in
    EventToken loaded_{};
};

}  // namespace eng
