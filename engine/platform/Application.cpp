/*
 * Keeps the focus, pause and quit flags, together with the frame rate and identifier settings, in
 * one process-wide record created on first use. SetFocused and SetPaused ignore a repeated value,
 * and they store a new one before raising its event, so listeners that query the state see what
 * they were just told. Creating the record also registers the hook that starts a fresh life on
 * reset.
 */
#include "engine/platform/Application.h"

#include "engine/core/FrameHooks.h"

namespace eng {
namespace {

struct State {
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
    bool quitting = false;
    int targetFrameRate = -1;
    std::string identifier = "com.veltra.puzzle";
};

State& S() {
    static State s;
    // A new runtime starts a fresh application life: focused, running, not
    // quitting. The identifier and the frame rate are settings and stay.
    static const int resetHook = FrameHooks::Add(FramePhase::Reset, [](float) {
        auto& st = S();
        st.focused = true;
        st.paused = false;
        st.quitRequested = false;
        st.quitting = false;
    });
    (void)resetHook;
    return s;
}

}  // namespace

bool Application::IsFocused() { return S().focused; }
bool Application::IsPaused() { return S().paused; }
bool Application::IsQuitting() { return S().quitting; }

void Application::SetFocused(bool focused) {
    if (S().focused == focused) return;
    S().focused = focused;
    focusChanged(focused);
}

void Application::SetPaused(bool paused) {
    if (S().paused == paused) return;
    S().paused = paused;
    pauseChanged(paused);
}

// Only sets a flag to be polled; the quitting event and IsQuitting depend on NotifyQuitting alone.
void Application::Quit() { S().quitRequested = true; }
bool Application::IsQuitRequested() { return S().quitRequested; }

void Application::NotifyQuitting() {
    if (S().quitting) return;
    S().quitting = true;
    quitting();
}

int Application::TargetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { S().targetFrameRate = framesPerSecond; }

const std::string& Application::Identifier() { return S().identifier; }
void Application::SetIdentifier(std::string identifier) { S().identifier = std::move(identifier); }

// Replaces the settings too, unlike the reset hook, and raises no events even if focus or pause
// changes.
void Application::ResetState() { S() = State{}; }

}  // namespace eng
