/*
 * Steps the runtime by a constant dt, however long a frame really takes, until the frame count, a
 * quit request or a closed window ends the loop.
 */
#include "engine/backend/sdl/HeadlessRun.h"

#include "engine/backend/sdl/DesktopHost.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"

namespace eng {

HeadlessRunResult RunHeadless(DesktopHost& host, Runtime& runtime, long frames, double frameRate, bool capture) {
    HeadlessRunResult result;
    const float dt = static_cast<float>(1.0 / frameRate);
    for (; result.frames < frames && !Application::IsQuitRequested(); ++result.frames) {
        // Ctrl+C or a kill arrives as a closed window.
        if (!host.PumpEvents()) {
            // Returning here skips the capture, and the frame just begun is not counted.
            result.interrupted = true;
            return result;
        }
        runtime.Step(dt);
        host.StartSounds();
    }
    if (capture) host.Draw();
    return result;
}

}  // namespace eng
