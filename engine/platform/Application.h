#pragma once
// The application's life as the platform reports it: focus, pause and quit.
// The platform layer (window events on the desktop, the harness in tests)
// calls the setters; every interested part subscribes to the events, and the
// runtime fans them out to components. Only real changes are raised.
#include <string>

#include "engine/core/Event.h"

namespace eng {

class Application {
public:
    static bool IsFocused();
    static bool IsPaused();
    static bool IsQuitting();

    static void SetFocused(bool focused);  // raises focusChanged on a change
    static void SetPaused(bool paused);    // raises pauseChanged on a change

    // Asks the main loop to stop at the end of the frame.
    static void Quit();
    static bool IsQuitRequested();
    // Raised once by the main loop as it shuts down, before the store's
    // final commit. A new runtime starts a fresh life (focused, not paused,
    // not quitting); the settings below stay.
    static void NotifyQuitting();

    static inline Event<bool> focusChanged;
    static inline Event<bool> pauseChanged;
    static inline Event<> quitting;

    // -1 means the platform's default rate.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static const std::string& Identifier();
    static void SetIdentifier(std::string identifier);

    // Back to a freshly started application; listeners stay (tests).
    static void ResetState();
};

}  // namespace eng
