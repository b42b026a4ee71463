#include "engine/backend/sdl/ReplayClock.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace eng {

ReplayClock::ReplayClock(std::string controlPath)
    : controlPath_(std::move(controlPath)), heldPath_(controlPath_ + ".held") {
    loaded_ = SceneManager::sceneLoaded().Subscribe([this](Scene& scene) {
        scene_ = scene.name();
        sceneFrame_ = Time::frameCount();
    });
}

ReplayClock::~ReplayClock() { SceneManager::sceneLoaded().Unsubscribe(loaded_); }

void ReplayClock::ReadControl() {
    std::ifstream in(controlPath_);
    std::string line;
    if (!in || !std::getline(in, line)) return;  // missing, or half written: the last one stands
    std::istringstream fields(line);
    Hold next;
    std::string seconds;
    if (!(fields >> next.scene >> seconds >> next.presses)) return;
    try {
        next.seconds = std::stod(seconds);
    } catch (...) {
        return;
    }
    if (next == hold_) return;
    hold_ = next;
    heldWritten_ = false;
    waitingForPresses_ = false;
}

void ReplayClock::WriteHeld() {
    if (heldWritten_) return;
    heldWritten_ = true;
    // Written whole and then renamed, so a reader never sees half a line.
    const std::string part = heldPath_ + ".part";
    {
        std::ofstream out(part, std::ios::trunc);
        out << hold_.scene << ' ' << hold_.seconds << '\n';
        if (!out) {
            Log::Error("Replay clock: cannot write " + part);
            return;
        }
    }
    if (std::rename(part.c_str(), heldPath_.c_str()) != 0) Log::Error("Replay clock: cannot write " + heldPath_);
}

bool ReplayClock::MayStep(long buttonEvents) {
    ReadControl();
    if (hold_.seconds < 0) return true;
    // The presses sent for the time just passed come before the next frame.
    if (buttonEvents < hold_.presses) {
        const auto now = std::chrono::steady_clock::now();
        if (!waitingForPresses_) {
            waitingForPresses_ = true;
            pressWaitSince_ = now;
        }
        if (now - pressWaitSince_ < kPressWait) return false;
        Log::Warning("Replay clock: the window had " + std::to_string(buttonEvents) + " of " +
                     std::to_string(hold_.presses) + " mouse button events; going on without the rest");
        hold_.presses = buttonEvents;
    }
    waitingForPresses_ = false;
    if (scene_ != hold_.scene) return true;
    // The next frame's scene time, as a script counting frames from the
    // scene's building sees it; half a step absorbs the rounding of the
    // recorded times.
    const double next = static_cast<double>(Time::frameCount() + 1 - sceneFrame_) * kStep;
    if (next < hold_.seconds - kStep / 2) return true;
    WriteHeld();
    return false;
}

}  // namespace eng
